// The guard most handlers run under: a step that throws is abandoned, the
// caller goes on, no message box appears, and the log says what failed and
// where.
#include <QAction>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>
#include <functional>
#include <stdexcept>

#include "fake_host.h"
#include "windows/help_menus.h"
#include "windows/kit/guard.h"

using namespace zel;

using Step = std::function<void()>;
Q_DECLARE_METATYPE(Step)

class GuardTest : public QObject {
    Q_OBJECT

private slots:
    void aFailedStepIsLoggedWithItsPlace_data();
    void aFailedStepIsLoggedWithItsPlace();
    void aFailedMenuItemIsLoggedByName();
};

void GuardTest::aFailedStepIsLoggedWithItsPlace_data() {
    QTest::addColumn<Step>("failure");
    QTest::addColumn<QString>("what");
    QTest::newRow("std::exception")
        << Step([] { throw std::runtime_error("no browser on this desktop"); })
        << "no browser on this desktop";
    QTest::newRow("anything else")
        << Step([] { throw 42; }) << "an exception that is no std::exception";
}

void GuardTest::aFailedStepIsLoggedWithItsPlace() {
    QFETCH(Step, failure);
    QFETCH(QString, what);

    // The log names the place of the call: the line below.
    const auto expectWarningFrom = [&](int line) {
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^Ignored a failure at \\S*guard_test\\.cpp:%1 in "
                                              ".*aFailedStepIsLoggedWithItsPlace.*: %2$")
                                   .arg(line)
                                   .arg(QRegularExpression::escape(what))));
    };
    bool abandoned = true;
    expectWarningFrom(__LINE__ + 1);
    RunIgnoringFailures([&] {
        failure();
        abandoned = false;
    });
    QVERIFY(abandoned);
}

// The items of a menu share one place in the source; the log names the item.
void GuardTest::aFailedMenuItemIsLoggedByName() {
    FakeHost host;
    host.afterOpenWebPage = [](WebPage) { throw std::runtime_error("xdg-open is missing"); };
    QWidget window;
    QMenuBar menuBar(&window);
    AddHelpAndDonateMenus(menuBar, window, host,
                          {.updateCaption = "&Update", .makeMoneyName = "mkmoney"});
    auto* online = menuBar.findChild<QAction*>(QStringLiteral("mnuOnline"));
    QVERIFY(online);

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "^Ignored a failure of mnuOnline at \\S*help_menus\\.cpp:\\d+ "
                             "in .*: xdg-open is missing$")));
    online->trigger();
    QCOMPARE(host.openedPages, QStringList{"help-web-page"});
    QVERIFY(host.messages.shown.isEmpty());
}

QTEST_MAIN(GuardTest)
#include "guard_test.moc"
