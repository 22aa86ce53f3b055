// The real message boxes: caption, icon, buttons and the answer they give.
#include <QMessageBox>
#include <QtTest>

#include "design_oracle.h"
#include "message_box_answerer.h"
#include "window_test_support.h"
#include "windows/kit/message_boxes.h"

// Registered so that MessageBoxes::Icon can serve as a data column for QFETCH.
Q_DECLARE_METATYPE(zel::MessageBoxes::Icon)

using namespace zel;
using namespace zel::test;

class MessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void show_data();
    void show();
    void askYesNo_data();
    void askYesNo();
};

void MessageBoxesTest::show_data() {
    QTest::addColumn<MessageBoxes::Icon>("icon");
    // The expected QMessageBox icon is kept as an int, the form in which the seen box reports it.
    QTest::addColumn<int>("expectedIcon");
    QTest::newRow("information") << MessageBoxes::Icon::Information
                                 << int(QMessageBox::Information);
    QTest::newRow("error") << MessageBoxes::Icon::Error << int(QMessageBox::Critical);
}

void MessageBoxesTest::show() {
    QFETCH(MessageBoxes::Icon, icon);
    QFETCH(int, expectedIcon);

    // Here the box gets a shown, active parent; askYesNo passes none.
    QWidget parent;
    parent.show();
    QVERIFY(QTest::qWaitForWindowActive(&parent));
    QtMessageBoxes boxes;
    SeenBox seen;
    // The answer is arranged before Show runs, and seen then holds what the box displayed and read
    // aloud.
    AnswerNextBox(seen, QStringLiteral("OK"));
    boxes.Show(&parent, icon, QStringLiteral("Please Enter only Letters"));

    QVERIFY(seen.seen);
    QCOMPARE(seen.title, QString::fromUtf8(oracle::kApplicationTitle));
    QCOMPARE(seen.text, QStringLiteral("Please Enter only Letters"));
    // A one-line text is spoken exactly as it is shown.
    QCOMPARE(seen.spoken, seen.text);
    QCOMPARE(seen.icon, expectedIcon);
    QCOMPARE(seen.buttons, QStringList{"OK"});
}

void MessageBoxesTest::askYesNo_data() {
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes") << "Yes" << true;
    QTest::newRow("No") << "No" << false;
    // An empty press stands for Esc, which must count as No.
    QTest::newRow("Esc") << "" << false;
}

void MessageBoxesTest::askYesNo() {
    QFETCH(QString, press);
    QFETCH(bool, answer);

    QtMessageBoxes boxes;
    SeenBox seen;
    AnswerNextBox(seen, press);
    // The carriage return splits the question into the two lines the spoken text joins.
    const QString question = QStringLiteral(
        "There maybe an update to this software available\rDo you want to check for an update?");
    // With a null parent the box has no owner window, unlike in show().
    const bool result = boxes.AskYesNo(nullptr, question);

    QVERIFY(seen.seen);
    QCOMPARE(result, answer);
    QCOMPARE(seen.title, QString::fromUtf8(oracle::kApplicationTitle));
    QCOMPARE(seen.text, question);
    // Its two lines, read with a pause between them.
    QCOMPARE(seen.spoken, QStringLiteral("There maybe an update to this software available. Do "
                                         "you want to check for an update?"));
    QCOMPARE(seen.icon, int(QMessageBox::Information));
    // Exactly two buttons, Yes and No, in any order.
    QCOMPARE(seen.buttons.size(), 2);
    QVERIFY(seen.buttons.contains("Yes") && seen.buttons.contains("No"));
}

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
