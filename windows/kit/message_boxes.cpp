#include "windows/kit/message_boxes.h"

#include <QLabel>
#include <QMessageBox>

#include "windows/kit/app_identity.h"
#include "windows/kit/screen_reader_events.h"

namespace zel {

namespace {

// A text of more than one line is read with a pause where its lines break
// (WithSentenceBreaks); it shows as it is.
void ReadWithPauses(QMessageBox& box, const QString& text) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QString spoken = WithSentenceBreaks(text);
    if (label != nullptr && spoken != text) label->setAccessibleName(spoken);
}

}  // namespace

void QtMessageBoxes::Show(QWidget* parent, Icon icon, const QString& text) {
    QMessageBox box(icon == Icon::Error ? QMessageBox::Critical : QMessageBox::Information,
                    QString::fromUtf8(kApplicationTitle), text, QMessageBox::Ok, parent);
    ReadWithPauses(box, text);
    box.exec();
}

bool QtMessageBoxes::AskYesNo(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, QString::fromUtf8(kApplicationTitle), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    ReadWithPauses(box, text);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace zel
