// A user's way through one body program inside an MDI area, as the hub
// shows it: open the body, get a reading, go back, get another, exit, and
// the hub discarding what is left. Also the entry window with real message
// boxes.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "design_oracle.h"
#include "engine/catalogue.h"
#include "message_box_answerer.h"
#include "window_test_support.h"
#include "windows/display_window.h"
#include "windows/kit/message_boxes.h"

using namespace zel;
using namespace zel::test;

namespace {

QWidget* ActiveWindowIn(QMdiArea* area) {
    QMdiSubWindow* active = area->activeSubWindow();
    return active ? active->widget() : nullptr;
}

QString Paragraph(BodyId body, const char* sign) {
    return QString::fromStdString(ComposeReading(body, sign).descriptionText);
}

}  // namespace

class BodyProgramTest : public QObject {
    Q_OBJECT

private slots:
    void readingsBackAndExit();
    void reopenedBodyStartsAfresh();
    void refusalInARealMessageBox();
    void accessKeysOpenTheBodyWindowsMenus();
};

void BodyProgramTest::readingsBackAndExit() {
    FakeHost host(FakeHost::Frames::Mdi);
    QMdiArea* area = host.area();
    host.SetHomePanelVisible(false);  // as the hub does when it opens a body
    EntryWindow* entry = OpenEntry(host, BodyId::Eris);
    QVERIFY(entry);
    QPointer<EntryWindow> entryAlive = entry;

    // Type a name, pick 4 June 1922 and press Enter on the find button.
    QTRY_COMPARE(QApplication::focusWidget(), Child(entry, "txtName"));
    QTest::keyClicks(QApplication::focusWidget(), "anna");
    QCOMPARE(Child<QLineEdit>(entry, "txtName")->text(), QStringLiteral("ANNA"));
    QVERIFY(Pick(Child<QComboBox>(entry, "cboDate"), "4"));
    QVERIFY(Pick(Child<QComboBox>(entry, "cboMonth"), "June"));
    QVERIFY(Pick(Child<QComboBox>(entry, "cboYear"), "1922"));
    for (int i = 0; i < 4; ++i) PressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Child(entry, "cmdNext"));
    PressKey(Qt::Key_Return);

    QPointer<QWidget> first = ActiveWindowIn(area);
    QVERIFY(first);
    QCOMPARE(first->objectName(), QStringLiteral("frmErisAstrologyDisplay"));
    QCOMPARE(Child<QLabel>(first, "lblXenaSign")->text(), QStringLiteral("Aries"));
    QVERIFY(Child<QLabel>(first, "lblSignDesc")->text().startsWith("This signifies chaos"));
    QVERIFY(!Frame(entry)->isVisible());
    QCOMPARE(host.homePanelVisible, std::optional<bool>(false));
    QCOMPARE(area->subWindowList().size(), 2);  // the entry window is hidden, not gone

    // Back with the keyboard: Tab to Back, Enter.
    QTRY_COMPARE(QApplication::focusWidget(), Child(first, "cmdExit"));
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Return);
    QTRY_VERIFY(first.isNull());
    QTRY_COMPARE(ActiveWindowIn(area), entry);
    QCOMPARE(Child<QLineEdit>(entry, "txtName")->text(), QStringLiteral("ANNA"));
    QCOMPARE(Child<QComboBox>(entry, "cboMonth")->currentText(), QStringLiteral("June"));
    QCOMPARE(host.homePanelVisible, std::optional<bool>(false));

    // A second reading shows only its own paragraph.
    QVERIFY(Pick(Child<QComboBox>(entry, "cboDate"), "1"));
    QVERIFY(Pick(Child<QComboBox>(entry, "cboMonth"), "January"));
    QVERIFY(Pick(Child<QComboBox>(entry, "cboYear"), "1900"));
    QTest::mouseClick(Child(entry, "cmdNext"), Qt::LeftButton);
    QPointer<QWidget> second = ActiveWindowIn(area);
    QVERIFY(second);
    QCOMPARE(second->objectName(), QStringLiteral("frmErisAstrologyDisplay"));
    QCOMPARE(Child<QLabel>(second, "lblXenaSign")->text(), QStringLiteral("Pisces"));
    QCOMPARE(Child<QLabel>(second, "lblSignDesc")->text(), Paragraph(BodyId::Eris, "Pisces"));
    QVERIFY(!Child<QLabel>(second, "lblSignDesc")->text().contains("chaos"));

    // Esc exits: the home panel comes back, the entry window stays hidden.
    QTRY_COMPARE(QApplication::focusWidget(), Child(second, "cmdExit"));
    PressKey(Qt::Key_Escape);
    QTRY_VERIFY(second.isNull());
    QCOMPARE(host.homePanelVisible, std::optional<bool>(true));
    QVERIFY(entryAlive);
    QVERIFY(!Frame(entry)->isVisible());

    // The hub discards every body window when the user opens a body again.
    host.SetHomePanelVisible(false);
    area->closeAllSubWindows();
    QTRY_VERIFY(entryAlive.isNull());
    QTRY_VERIFY(area->subWindowList().isEmpty());
    QCOMPARE(host.homePanelVisible, std::optional<bool>(true));
}

// Every opening of a body creates its windows anew: no name, first picks.
void BodyProgramTest::reopenedBodyStartsAfresh() {
    FakeHost host(FakeHost::Frames::Mdi);
    EntryWindow* entry = OpenEntry(host, BodyId::Quaoar);
    QVERIFY(entry);
    QVERIFY(FillIn(entry, "ZOE", "31", "December", "1968"));
    QPointer<QWidget> frame = Frame(entry);
    frame->close();
    QTRY_VERIFY(frame.isNull());

    EntryWindow* again = OpenEntry(host, BodyId::Quaoar);
    QVERIFY(again);
    QCOMPARE(Child<QLineEdit>(again, "txtName")->text(), QString());
    QCOMPARE(Child<QComboBox>(again, "cboDate")->currentText(), QStringLiteral("1"));
    QCOMPARE(Child<QComboBox>(again, "cboMonth")->currentText(), QStringLiteral("January"));
    QCOMPARE(Child<QComboBox>(again, "cboYear")->currentText(), QStringLiteral("1946"));
    QCOMPARE(Child<QComboBox>(again, "cboYear")->count(), 2016 - 1946 + 1);
}

// The refusal reaches the user in a real modal box with the application's
// title, the information icon and one OK button; then the name box has the
// focus.
void BodyProgramTest::refusalInARealMessageBox() {
    FakeHost host(FakeHost::Frames::Mdi);
    QtMessageBoxes realBoxes;
    host.UseMessageBoxes(realBoxes);
    EntryWindow* entry = OpenEntry(host, BodyId::Juno);
    QVERIFY(entry);
    Child(entry, "cmdNext")->setFocus();

    SeenBox seen;
    AnswerNextBox(seen, QStringLiteral("OK"));
    QTest::mouseClick(Child(entry, "cmdNext"), Qt::LeftButton);

    QVERIFY(seen.seen);
    QCOMPARE(seen.text, QStringLiteral("Please Enter Your Name"));
    QCOMPARE(seen.title, QString::fromUtf8(oracle::kApplicationTitle));
    QCOMPARE(seen.icon, int(QMessageBox::Information));
    QCOMPARE(seen.buttons, QStringList{"OK"});
    // Offscreen has no window manager to give the activation back after
    // the box closes; do what it would do.
    QCOMPARE(entry->window()->focusWidget(), Child(entry, "txtName"));
    entry->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(entry->window()));
    QTRY_COMPARE(QApplication::focusWidget(), Child(entry, "txtName"));
    QVERIFY(entry->isVisible());
}

// The hub has a menu bar of its own in the same top-level window, with the
// same access keys. While the focus is in a body window, Alt+F, Alt+H and
// Alt+D are that window's, every time.
void BodyProgramTest::accessKeysOpenTheBodyWindowsMenus() {
    FakeHost host(FakeHost::Frames::Mdi);
    auto* hubMenuBar = new QMenuBar(host.area());
    QMenu* hubFile = hubMenuBar->addMenu(QStringLiteral("&File"));
    hubFile->addAction(QStringLiteral("Hub item"));
    QMenu* hubHelp = hubMenuBar->addMenu(QStringLiteral("&Help"));
    hubHelp->addAction(QStringLiteral("Hub help"));
    QAction* hubDonate = hubMenuBar->addAction(QStringLiteral("&Donate"));
    QSignalSpy hubDonations(hubDonate, &QAction::triggered);
    hubMenuBar->show();

    EntryWindow* entry = OpenEntry(host, BodyId::Sedna);
    QVERIFY(entry);
    QWindow* window = entry->window()->windowHandle();
    QTRY_COMPARE(QApplication::focusWidget(), Child(entry, "txtName"));

    for (const char* menu : {"mnuFile", "mnuHelp", "mnuFile", "mnuHelp"}) {
        const Qt::Key key = menu == QLatin1String("mnuFile") ? Qt::Key_F : Qt::Key_H;
        QTest::keyClick(window, key, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), Child(entry, menu));
        QApplication::activePopupWidget()->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(!hubFile->isVisible() && !hubHelp->isVisible());
    }
    QTest::keyClick(window, Qt::Key_D, Qt::AltModifier);
    QTest::keyClick(window, Qt::Key_D, Qt::AltModifier);
    QCOMPARE(host.openedPages, (QStringList{"donate", "donate"}));
    QCOMPARE(hubDonations.count(), 0);
    // No access key became a character of the name.
    QCOMPARE(Child<QLineEdit>(entry, "txtName")->text(), QString());
    QVERIFY(host.messages.shown.isEmpty());

    // The same in the display window.
    QVERIFY(FillIn(entry, "SAM", "1", "January", "1990"));
    QTest::mouseClick(Child(entry, "cmdNext"), Qt::LeftButton);
    QWidget* display = ActiveWindowIn(host.area());
    QVERIFY(display);
    QTRY_COMPARE(QApplication::focusWidget(), Child(display, "cmdExit"));
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), Child(display, "mnuFile"));
        QApplication::activePopupWidget()->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(!hubFile->isVisible());
    }
}

QTEST_MAIN(BodyProgramTest)
#include "body_program_test.moc"
