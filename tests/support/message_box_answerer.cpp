/*
 * Reads and answers the next modal QMessageBox from inside the event loop. AnswerNextBox queues a
 * first poll at zero delay, so it runs once the box's modal loop spins; each poll without an
 * active box queues the next, and the one that finds it fills `seen` and presses the wanted
 * button.
 */
#include "message_box_answerer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace zel::test {
namespace {

constexpr int kPollMs = 10;
// Polls 10 ms apart, 500 of them: after about five seconds with no box, polling stops and
// seen.seen stays false.
constexpr int kPolls = 500;

void Poll(SeenBox& seen, const QString& answer, int pollsLeft) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        if (pollsLeft > 0)
            QTimer::singleShot(kPollMs,
                               [&seen, answer, pollsLeft] { Poll(seen, answer, pollsLeft - 1); });
        return;
    }
    seen.seen = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        // Label height over line spacing, for instance 48 / 16 = 3 lines.
        seen.lines = label->sizeHint().height() / label->fontMetrics().lineSpacing();
        if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label))
            seen.spoken = read->text(QAccessible::Name);
    }
    for (QAbstractButton* button : box->buttons()) seen.buttons.append(button->text().remove('&'));
    if (answer.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
    for (QAbstractButton* button : box->buttons())
        if (button->text().remove('&') == answer) {
            button->click();
            return;
        }
    box->reject();  // no such button: close it anyway, the test will see why
}

}  // namespace

void AnswerNextBox(SeenBox& seen, const QString& answer) {
    QTimer::singleShot(0, [&seen, answer] { Poll(seen, answer, kPolls); });
}

}  // namespace zel::test
