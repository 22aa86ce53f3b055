// What the program reports to a screen reader, as the reports leave it:
// recorded where Qt hands them on to the screen reader's bridge, in a copy
// of this test on an X display of its own with a window manager and the
// accessibility bus (screen_reader.h), where Qt's accessibility is switched
// on as it is for a user with a screen reader. Checked:
//   - a list reports each change of its value, by every key that changes it
//     and by the mouse wheel, as the new value inserted at offset 0 and then
//     the old one removed after it, and nothing more: no item of its hidden
//     drop-down said to have the focus;
//   - a value picked from the open list is reported once, by the list
//     getting the focus back, after the item highlighted as it dropped down;
//   - while a menu or an open list is up, no control behind it is reported
//     focused and the window around it is not reported activated, as it
//     opens, as Left and Right go from menu to menu, or as it closes; the
//     control is reported focused once it has the keyboard back, and a
//     window that really becomes active, the exit screen, is reported so;
//     a report from inside the popup, from its list or its items, passes;
//   - a filled text field's selection, made as Tab enters it and let go as
//     the focus leaves, is not reported; a selection made in it is;
//   - the exit screen's check box, which opens a page and stays unchecked,
//     is reported once;
//   - the hub's welcome panel and each caption on it, shown again as a body
//     window closes, are reported shown and visible under new identities.
// (Orca's test, tests/desktop/screen_reader_test.cpp, hears what Orca makes
// of them; these are the reports themselves, which other screen readers
// read in their own ways.)
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <memory>
#include <vector>

#include "running_application.h"
#include "screen_reader.h"
#include "shell/exit_screen/exit_screen.h"
#include "test_desktop.h"
#include "windows/kit/window_frame.h"

namespace zel {

namespace {

// The argument that makes this executable the copy that records.
constexpr char kRecordArgument[] = "--record-reports";

// One report, as much of it as the checks need.
struct Report {
    QAccessible::Event type;
    QPointer<QObject> object;
    int child;
    int position;             // of a text inserted or removed
    QString text;             // inserted or removed
    bool activation;          // a change of state that includes being active
    bool visibility;          // a change of state that includes being visible
    bool checking;            // a change of state that includes being checked
    QAccessible::Id id;       // the identity the screen reader knows it by
    QPointer<QWidget> popup;  // the popup up as it was reported, if any

    QString Describe() const {
        QString what = QStringLiteral("0x%1 on %2")
                           .arg(int(type), 0, 16)
                           .arg(object ? object->objectName() + QLatin1Char('/') +
                                             QLatin1String(object->metaObject()->className())
                                       : QStringLiteral("<gone>"));
        if (child >= 0) what += QStringLiteral(" child %1").arg(child);
        if (!text.isEmpty()) what += QStringLiteral(" \"%1\" at %2").arg(text).arg(position);
        return what;
    }
};

std::vector<Report> reports;

void Record(QAccessibleEvent* event) {
    Report report{event->type(),
                  event->object(),
                  event->child(),
                  -1,
                  {},
                  false,
                  false,
                  false,
                  event->accessibleInterface() != nullptr
                      ? QAccessible::uniqueId(event->accessibleInterface())
                      : QAccessible::Id(0),
                  QApplication::activePopupWidget()};
    if (event->type() == QAccessible::TextInserted) {
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        report.position = inserted->changePosition();
        report.text = inserted->textInserted();
    } else if (event->type() == QAccessible::TextRemoved) {
        const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        report.position = removed->changePosition();
        report.text = removed->textRemoved();
    } else if (event->type() == QAccessible::StateChanged) {
        const auto* changed = static_cast<QAccessibleStateChangeEvent*>(event);
        report.activation = changed->changedStates().active;
        report.visibility = changed->changedStates().invisible;
        report.checking = changed->changedStates().checked;
    }
    reports.push_back(report);
}

bool IsWithin(const QObject* object, const QObject* ancestor) {
    for (; object != nullptr; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

QString Describe(const std::vector<Report>& list) {
    QStringList described;
    for (const Report& report : list) described << report.Describe();
    return described.join(QStringLiteral("; "));
}

// The reports since `from` that `keep` accepts.
template <typename Predicate>
std::vector<Report> Since(std::size_t from, Predicate keep) {
    std::vector<Report> kept;
    for (std::size_t index = from; index < reports.size(); ++index)
        if (keep(reports[index])) kept.push_back(reports[index]);
    return kept;
}

bool IsText(const Report& report) {
    return report.type == QAccessible::TextInserted || report.type == QAccessible::TextRemoved;
}

// Runs the event loop a little, for what Qt reports late.
void Settle() { QTest::qWait(200); }

}  // namespace

// ------------------------------------------------------- the recording copy

class ReportsCheck final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsReportEachChangeOfValue_data();
    void listsReportEachChangeOfValue();
    void aPickFromTheOpenListIsReportedOnce();
    void nothingBehindAMenuIsReported_data();
    void nothingBehindAMenuIsReported();
    void aWindowThatBecomesActiveIsReported();
    void reportsFromInsideAPopupPass();
    void aFieldsSelectionIsReportedOnlyWhileItHasTheFocus();
    void theExitScreensCheckBoxIsReportedOnce();
    void theWelcomePanelIsReportedVisibleAgain();

private:
    QComboBox* OpenList(const QString& name);

    std::unique_ptr<test::RunningApplication> run_;
};

void ReportsCheck::initTestCase() {
    // Qt's accessibility goes on once its bridge has found the bus.
    QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 30000),
             "Qt's accessibility did not go on");
    // Below the program's own handler, which hands on what it lets through.
    QAccessible::installUpdateHandler(Record);
    Application::ConfigureProcess();
}

void ReportsCheck::init() {
    run_ = std::make_unique<test::RunningApplication>();
    QVERIFY(run_->Start());
    QVERIFY(QTest::qWaitForWindowActive(run_->hub(), test::RunningApplication::kExposeTimeoutMs));
}

void ReportsCheck::cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    run_.reset();
    test::FlushDeletes();
}

QComboBox* ReportsCheck::OpenList(const QString& name) {
    const QString ceres = HubWindow::OptionButtonName(static_cast<int>(BodyId::Ceres));
    run_->Control<QPushButton>(ceres)->click();
    QWidget* entry = run_->Entry(BodyId::Ceres);
    if (entry == nullptr) return nullptr;
    auto* list = entry->findChild<QComboBox*>(name);
    list->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([list] { return list->hasFocus(); }) ? list : nullptr;
}

void ReportsCheck::listsReportEachChangeOfValue_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("from");       // the item picked first
    QTest::addColumn<QString>("keys");   // a key's name, "type <text>" or "wheel down"
    QTest::addColumn<QString>("value");  // the item picked afterwards
    QTest::newRow("cboMonth/Down") << "cboMonth" << 0 << "Down"
                                   << "February";
    QTest::newRow("cboMonth/Up") << "cboMonth" << 2 << "Up"
                                 << "February";
    QTest::newRow("cboMonth/Page Down") << "cboMonth" << 0 << "PgDown"
                                        << "February";
    QTest::newRow("cboMonth/Page Up") << "cboMonth" << 3 << "PgUp"
                                      << "March";
    QTest::newRow("cboMonth/End") << "cboMonth" << 0 << "End"
                                  << "December";
    QTest::newRow("cboMonth/Home") << "cboMonth" << 11 << "Home"
                                   << "January";
    QTest::newRow("cboMonth/typing") << "cboMonth" << 0 << "type j"
                                     << "June";
    QTest::newRow("cboMonth/wheel") << "cboMonth" << 4 << "wheel down"
                                    << "June";
    QTest::newRow("cboDate/typing") << "cboDate" << 0 << "type 2"
                                    << "2";
    QTest::newRow("cboDate/Down from 9 to 10") << "cboDate" << 8 << "Down"
                                               << "10";
    QTest::newRow("cboDate/Up from 10 to 9") << "cboDate" << 9 << "Up"
                                             << "9";
    QTest::newRow("cboYear/typing") << "cboYear" << 0 << "type 1"
                                    << "1931";
    QTest::newRow("cboYear/End") << "cboYear" << 0 << "End"
                                 << "2012";
}

// The new value at offset 0, then the old one after it: that order is what
// Orca needs to read the new value as selected text and let the old one go
// unsaid, and the offsets are where each text lies at that moment. Nothing
// else of the list is reported, and nothing of its hidden drop-down.
void ReportsCheck::listsReportEachChangeOfValue() {
    QFETCH(QString, list);
    QFETCH(int, from);
    QFETCH(QString, keys);
    QFETCH(QString, value);
    QComboBox* box = OpenList(list);
    QVERIFY(box != nullptr);
    box->setCurrentIndex(from);
    const QString old = box->currentText();
    Settle();
    const std::size_t start = reports.size();

    if (keys.startsWith(QLatin1String("type "))) {
        QTest::keyClicks(box, keys.mid(5));
    } else if (keys == QLatin1String("wheel down")) {
        const QPoint middle = box->rect().center();
        QWheelEvent wheel(middle, box->mapToGlobal(middle), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
    } else {
        QTest::keyClick(box, QKeySequence(keys)[0].key());
    }
    QCOMPARE(box->currentText(), value);
    Settle();

    const auto ofTheList = [box](const Report& report) {
        return report.object == box && IsText(report);
    };
    const std::vector<Report> text = Since(start, ofTheList);
    QVERIFY2(text.size() == 2, qPrintable(Describe(text)));
    QCOMPARE(text[0].type, QAccessible::TextInserted);
    QCOMPARE(text[0].text, value);
    QCOMPARE(text[0].position, 0);
    QCOMPARE(text[1].type, QAccessible::TextRemoved);
    QCOMPARE(text[1].text, old);
    QCOMPARE(text[1].position, int(value.size()));

    const std::vector<Report> dropDown = Since(start, [box](const Report& report) {
        return report.object != nullptr && IsWithin(report.object, box->view());
    });
    QVERIFY2(dropDown.empty(), qPrintable(Describe(dropDown)));
    QVERIFY(box->hasFocus());
}

// Dropped down, a list reports the item highlighted in it; picked, the item
// becomes the value, which a screen reader reads as the list gets the focus
// back: no text is reported besides, which would have it read twice.
void ReportsCheck::aPickFromTheOpenListIsReportedOnce() {
    QComboBox* box = OpenList(QStringLiteral("cboMonth"));
    QVERIFY(box != nullptr);
    Settle();
    std::size_t start = reports.size();
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(box->view()->isVisible());
    Settle();
    const std::vector<Report> opened = Since(start, [box](const Report& report) {
        return report.type == QAccessible::Focus && report.object == box->view();
    });
    QVERIFY2(!opened.empty() && opened.back().child == 0, qPrintable(Describe(opened)));

    QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Down);
    start = reports.size();
    QTest::keyClick(box->view(), Qt::Key_Return);
    QTRY_VERIFY(!box->view()->isVisible());
    QCOMPARE(box->currentText(), QStringLiteral("March"));
    Settle();
    const std::vector<Report> closed = Since(start, [box](const Report& report) {
        return report.object == box && (IsText(report) || report.type == QAccessible::Focus);
    });
    QVERIFY2(closed.size() == 1 && closed[0].type == QAccessible::Focus,
             qPrintable(Describe(closed)));

    // And the next change of value is reported as any other.
    start = reports.size();
    QTest::keyClick(box, Qt::Key_Down);
    const std::vector<Report> next = Since(start, [box](const Report& report) {
        return report.object == box && IsText(report);
    });
    QVERIFY2(next.size() == 2 && next[0].text == QLatin1String("April"),
             qPrintable(Describe(next)));
}

void ReportsCheck::nothingBehindAMenuIsReported_data() {
    QTest::addColumn<bool>("bodyWindow");  // in the Ceres entry window, or else in the hub
    QTest::addColumn<QString>("keys");     // "<letter>" with Alt, "click <menu>", "list", or a key
    QTest::addColumn<QString>("open");     // the popup open afterwards, or empty
    QTest::newRow("hub/Alt+F, Right") << false << "F Right"
                                      << "mnuHelp";
    QTest::newRow("hub/Alt+H, Right, Left") << false << "H Right Left"
                                            << "mnuHelp";
    QTest::newRow("hub/Alt+F, Esc, Esc") << false << "F Escape Escape"
                                         << "";
    QTest::newRow("hub/File clicked, Right") << false << "click mnuFile Right"
                                             << "mnuHelp";
    QTest::newRow("Ceres entry/Alt+F, Right") << true << "F Right"
                                              << "mnuHelp";
    QTest::newRow("Ceres entry/Alt+H, Right, Esc") << true << "H Right Escape"
                                                   << "";
    QTest::newRow("Ceres entry/Alt+F, Esc, Esc") << true << "F Escape Escape"
                                                 << "";
    QTest::newRow("Ceres entry/Help clicked, Left") << true << "click mnuHelp Left"
                                                    << "mnuFile";
    QTest::newRow("Ceres entry/the month list, Alt+Down, Return") << true << "list Return"
                                                                  << "";
}

// Popups come and go; the control behind stays focused in Qt's eyes, and
// its window active. Neither is reported while a popup is up, nor the
// window as it closes; the control is, once it has the keyboard back.
void ReportsCheck::nothingBehindAMenuIsReported() {
    QFETCH(bool, bodyWindow);
    QFETCH(QString, keys);
    QFETCH(QString, open);
    HubWindow* hub = run_->hub();
    QWidget* window = hub;
    if (bodyWindow) {
        QComboBox* month = OpenList(QStringLiteral("cboMonth"));
        QVERIFY(month != nullptr);
        window = run_->Entry(BodyId::Ceres);
        if (!keys.startsWith(QLatin1String("list"))) {
            window->findChild<QLineEdit*>(QStringLiteral("txtName"))->setFocus();
            QTRY_VERIFY(window->findChild<QLineEdit*>(QStringLiteral("txtName"))->hasFocus());
        }
    }
    QPointer<QWidget> focus = QApplication::focusWidget();
    QVERIFY(focus);
    Settle();
    const std::size_t start = reports.size();

    bool popupSeen = false;
    QStringList steps = keys.split(QLatin1Char(' '));
    if (steps.constFirst() == QLatin1String("click")) {
        // A menu dropped down by the mouse: the menu bar has no keyboard.
        auto* bar = window->findChild<QMenuBar*>();
        const QAction* item = window->findChild<QMenu*>(steps.at(1))->menuAction();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(const_cast<QAction*>(item)).center());
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        steps = steps.mid(2);
    }
    for (const QString& key : steps) {
        if (key == QLatin1String("list")) {
            QTest::keyClick(focus, Qt::Key_Down, Qt::AltModifier);
        } else if (key.size() == 1) {
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key(key.at(0).unicode()),
                            Qt::AltModifier);
        } else {
            QTest::keyClick(QGuiApplication::focusWindow(), QKeySequence(key)[0].key());
        }
        popupSeen = popupSeen || QApplication::activePopupWidget() != nullptr;
        Settle();
    }
    QVERIFY2(popupSeen, "no popup came up");
    const QWidget* popup = QApplication::activePopupWidget();
    QCOMPARE(popup != nullptr ? popup->objectName() : QString(), open);

    // The hub was active all along. (The popups' own activation, which the
    // bridge passes over, is Qt's.)
    const std::vector<Report> activations = Since(start, [hub](const Report& report) {
        return report.activation && report.object == hub;
    });
    QVERIFY2(activations.empty(), qPrintable(Describe(activations)));
    // While a popup was up, the focus was reported only within it; the
    // control behind, only once no popup was left.
    const std::vector<Report> focused = Since(start, [](const Report& report) {
        return report.type == QAccessible::Focus;
    });
    QVERIFY(!focused.empty());
    for (const Report& report : focused) {
        QVERIFY2(report.popup.isNull() || IsWithin(report.object, report.popup),
                 qPrintable(Describe(focused)));
        QVERIFY2(report.object != focus || report.popup.isNull(), qPrintable(Describe(focused)));
    }
    if (open.isEmpty()) {
        QTRY_COMPARE(QApplication::focusWidget(), focus.data());
        QVERIFY2(focused.back().object == focus.data(), qPrintable(Describe(focused)));
    }
}

// The exit screen is a window of its own, which becomes active as the hub
// closes: that is reported.
void ReportsCheck::aWindowThatBecomesActiveIsReported() {
    Settle();
    const std::size_t start = reports.size();
    run_->hub()->close();
    ExitScreen* screen = run_->application.ExitScreenWindow();
    QVERIFY(screen != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(screen, test::RunningApplication::kExposeTimeoutMs));
    Settle();
    const std::vector<Report> activated = Since(start, [screen](const Report& report) {
        return report.activation && report.object == screen;
    });
    const std::vector<Report> all = Since(start, [](const Report&) { return true; });
    QVERIFY2(!activated.empty(), qPrintable(Describe(all)));
}

// While the month list is open, what its drop-down reports of itself goes to
// the screen reader: the list view inside it, and the items as Down moves
// through them. What the list behind it reports of having the focus does
// not.
void ReportsCheck::reportsFromInsideAPopupPass() {
    QComboBox* month = OpenList(QStringLiteral("cboMonth"));
    QVERIFY(month != nullptr);
    QTest::keyClick(month, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QWidget* popup = QApplication::activePopupWidget();
    QAbstractItemView* view = month->view();
    QVERIFY(view != popup && IsWithin(view, popup));
    Settle();
    std::size_t start = reports.size();
    QAccessibleEvent fromInside(view, QAccessible::Focus);
    QAccessible::updateAccessibility(&fromInside);
    QAccessibleEvent fromBehind(month, QAccessible::Focus);
    QAccessible::updateAccessibility(&fromBehind);
    std::vector<Report> passed = Since(start, [](const Report&) { return true; });
    QCOMPARE(passed.size(), std::size_t(1));
    QCOMPARE(passed.front().object.data(), view);

    start = reports.size();
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Down);
    Settle();
    passed = Since(start, [popup](const Report& report) {
        return report.type == QAccessible::Focus && report.object != popup &&
               IsWithin(report.object, popup);
    });
    QVERIFY2(!passed.empty(),
             qPrintable(Describe(Since(start, [](const Report&) { return true; }))));
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
}

// Tab into a filled name box selects its text, and Tab out lets it go: as
// the field gets the focus, and as it loses it, which is not news, and Orca
// read the field twice on the way in and said "unselected" on the way out.
// Shift+Home within the field selects, and that is reported.
void ReportsCheck::aFieldsSelectionIsReportedOnlyWhileItHasTheFocus() {
    QComboBox* date = OpenList(QStringLiteral("cboDate"));
    QVERIFY(date != nullptr);
    auto* name = run_->Entry(BodyId::Ceres)->findChild<QLineEdit*>(QStringLiteral("txtName"));
    QVERIFY(name != nullptr);
    name->setText(QStringLiteral("ANN LEE"));
    Settle();
    const auto selections = [name](std::size_t from) {
        return Since(from, [name](const Report& report) {
            return report.type == QAccessible::TextSelectionChanged && report.object == name;
        });
    };
    std::size_t start = reports.size();
    QTest::keyClick(date, Qt::Key_Backtab);
    QTRY_VERIFY(name->hasFocus());
    Settle();
    QCOMPARE(name->selectedText(), name->text());
    QVERIFY2(selections(start).empty(),
             qPrintable(Describe(Since(start, [](const Report&) { return true; }))));
    const std::vector<Report> focused = Since(start, [name](const Report& report) {
        return report.type == QAccessible::Focus && report.object == name;
    });
    QCOMPARE(focused.size(), std::size_t(1));

    start = reports.size();
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClick(name, Qt::Key_Home, Qt::ShiftModifier);
    Settle();
    QVERIFY2(!selections(start).empty(),
             qPrintable(Describe(Since(start, [](const Report&) { return true; }))));

    start = reports.size();
    QTest::keyClick(name, Qt::Key_Tab);
    QTRY_VERIFY(date->hasFocus());
    Settle();
    QVERIFY(!name->hasSelectedText());
    QVERIFY2(selections(start).empty(),
             qPrintable(Describe(Since(start, [](const Report&) { return true; }))));
}

// Space on the exit screen's check box opens the home page and leaves the
// box unchecked: reported once (Orca said "not checked" twice when the box
// was checked and at once unchecked).
void ReportsCheck::theExitScreensCheckBoxIsReportedOnce() {
    run_->hub()->close();
    ExitScreen* screen = run_->application.ExitScreenWindow();
    QVERIFY(screen != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(screen, test::RunningApplication::kExposeTimeoutMs));
    auto* check = screen->findChild<QWidget*>(QStringLiteral("Check1"));
    QVERIFY(check != nullptr);
    check->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(check->hasFocus());
    Settle();
    const std::size_t start = reports.size();
    QTest::keyClick(check, Qt::Key_Space);
    Settle();
    const std::vector<Report> checking = Since(start, [check](const Report& report) {
        return report.checking && report.object == check;
    });
    QCOMPARE(checking.size(), std::size_t(1));
    QVERIFY(!QAccessible::queryAccessibleInterface(check)->state().checked);
}

// Qt reports the welcome panel shown again as "showing" but not as
// "visible", and Orca, having learnt while a body window was open that it was
// neither, passed over the welcome and the list of bodies from then on. As
// the body window closes, the panel and each caption on it are reported
// shown and visible, by identities they had not had while hidden.
void ReportsCheck::theWelcomePanelIsReportedVisibleAgain() {
    QWidget* panel = run_->Control(QStringLiteral("picMain"));
    QVERIFY(panel != nullptr);
    QList<QWidget*> parts{panel};
    parts += panel->findChildren<QWidget*>();
    QVERIFY(parts.size() > 1);
    QHash<QWidget*, QAccessible::Id> before;
    for (QWidget* part : parts)
        before.insert(part, QAccessible::uniqueId(QAccessible::queryAccessibleInterface(part)));
    run_->Control<QPushButton>(HubWindow::OptionButtonName(static_cast<int>(BodyId::Ceres)))
        ->click();
    QWidget* entry = run_->Entry(BodyId::Ceres);
    QVERIFY(entry != nullptr);
    QVERIFY(panel->isHidden());
    Settle();
    const std::size_t start = reports.size();
    FrameOf(entry)->close();
    Settle();
    QVERIFY(panel->isVisible());
    const std::vector<Report> all = Since(start, [](const Report&) { return true; });
    for (QWidget* part : parts) {
        const QAccessible::Id id = QAccessible::uniqueId(
            QAccessible::queryAccessibleInterface(part));
        QVERIFY2(!before.values().contains(id), qPrintable(part->objectName()));
        const auto reported = [&all, part, id](bool visibility) {
            return std::any_of(all.cbegin(), all.cend(), [=](const Report& report) {
                return report.object == part && report.id == id &&
                       (visibility ? report.visibility : report.type == QAccessible::ObjectShow);
            });
        };
        QVERIFY2(reported(false), qPrintable(part->objectName() + ": " + Describe(all)));
        QVERIFY2(reported(true), qPrintable(part->objectName() + ": " + Describe(all)));
        QVERIFY(!QAccessible::queryAccessibleInterface(part)->state().invisible);
    }
}

// ------------------------------------------------------------ the test run

class AccessibleReportsTest final : public QObject {
    Q_OBJECT

private slots:
    void reportsUnderX();
};

void AccessibleReportsTest::reportsUnderX() {
    test::XDesktop desktop(QSize(1366, 768));
    if (!desktop.Missing().isEmpty()) QSKIP(qPrintable(desktop.Missing()));
    QVERIFY2(desktop.Started(), qPrintable(desktop.Problem()));
    test::AccessibilityBus bus(desktop.Display());
    if (!bus.Missing().isEmpty()) QSKIP(qPrintable(bus.Missing()));
    QVERIFY2(bus.Started(), qPrintable(bus.Problem()));

    QProcessEnvironment environment = desktop.Environment(QStringLiteral("QT_QPA_PLATFORM"),
                                                          QStringLiteral("xcb"));
    const QHash<QString, QString> variables = bus.ProgramEnvironment();
    for (auto variable = variables.cbegin(); variable != variables.cend(); ++variable)
        environment.insert(variable.key(), variable.value());
    QString problem;
    QVERIFY2(test::RunCopyOfThisTest({QString::fromLatin1(kRecordArgument)}, environment,
                                     test::kCopyTimeoutMs, &problem),
             qPrintable(problem));
}

}  // namespace zel

int main(int argc, char** argv) {
    std::vector<char*> arguments;
    bool record = false;
    for (int index = 0; index < argc; ++index) {
        if (qstrcmp(argv[index], zel::kRecordArgument) == 0)
            record = true;
        else
            arguments.push_back(argv[index]);
    }
    int count = static_cast<int>(arguments.size());
    if (record) {
        QApplication application(count, arguments.data());
        zel::ReportsCheck test;
        return QTest::qExec(&test, count, arguments.data());
    }
    QCoreApplication application(count, arguments.data());
    zel::AccessibleReportsTest test;
    return QTest::qExec(&test, count, arguments.data());
}

#include "accessible_reports_test.moc"
