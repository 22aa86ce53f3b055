// The objectNames of every window as the running program gives them: each
// name at most once in its window, and each one the window's design lists.
// The designs prove at compile time that their lists hold no name twice;
// this holds the windows to their lists, so that a name given in the code
// and not in the design is found as well.
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include "running_application.h"
#include "shell/about/about_design.h"
#include "shell/about/about_window.h"
#include "shell/exit_screen/exit_screen.h"
#include "shell/exit_screen/exit_screen_design.h"
#include "shell/hub/hub_design.h"
#include "windows/body_design.h"

namespace zel {

using test::FlushDeletes;
using test::RunningApplication;

namespace {

// The names a window and the controls and menu items in it give, but what
// Qt names itself ("qt_...", layouts) and, in the hub, the body windows in
// its child area.
QStringList GivenNames(QWidget* window) {
    QStringList names{window->objectName()};
    const QWidget* childArea = window->findChild<QMdiArea*>();
    for (const QObject* object : window->findChildren<QObject*>()) {
        const QString name = object->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
            qobject_cast<const QLayout*>(object) != nullptr)
            continue;
        const auto* widget = qobject_cast<const QWidget*>(object);
        const QObject* owner = widget != nullptr ? widget : object->parent();
        const auto* ownerWidget = qobject_cast<const QWidget*>(owner);
        if (childArea != nullptr && ownerWidget != nullptr && ownerWidget != childArea &&
            childArea->isAncestorOf(ownerWidget))
            continue;
        names << name;
    }
    return names;
}

template <std::size_t N>
QStringList Listed(const std::array<ObjectName, N>& names) {
    QStringList listed;
    for (const ObjectName name : names) listed << FromUtf8(name);
    return listed;
}

}  // namespace

class ObjectNamesTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void EveryNameIsListedAndGivenOnce_data();
    void EveryNameIsListedAndGivenOnce();
};

void ObjectNamesTest::initTestCase() {
    test::QuietOffscreenNotices();
    Application::ConfigureProcess();
}

void ObjectNamesTest::cleanup() { FlushDeletes(); }

void ObjectNamesTest::EveryNameIsListedAndGivenOnce_data() {
    QTest::addColumn<QString>("window");  // "hub", "about", "exit screen" or a body window
    QTest::addColumn<BodyId>("body");
    QTest::newRow("hub") << "hub" << BodyId::Ceres;
    for (const BodyId body : kAllBodies) {
        const QString name = FromUtf8(BodyText(body));
        QTest::newRow(qPrintable(name + QStringLiteral(" entry"))) << "entry" << body;
        QTest::newRow(qPrintable(name + QStringLiteral(" display"))) << "display" << body;
    }
    QTest::newRow("about") << "about" << BodyId::Ceres;
    QTest::newRow("exit screen") << "exit screen" << BodyId::Ceres;
}

void ObjectNamesTest::EveryNameIsListedAndGivenOnce() {
    QFETCH(QString, window);
    QFETCH(BodyId, body);

    RunningApplication run;
    QVERIFY(run.Start());
    test::RecordingUrlOpener aboutUrls;
    PageLauncher aboutPages(aboutUrls);
    std::unique_ptr<AboutWindow> about;
    QWidget* shown = run.hub();
    QStringList listed = Listed(hub_design::HubNames());
    QStringList arrays = Listed(hub_design::kControlArrays);
    if (window == QLatin1String("entry") || window == QLatin1String("display")) {
        run.Control<QPushButton>(HubWindow::OptionButtonName(static_cast<int>(body)))->click();
        QWidget* entry = run.Entry(body);
        QVERIFY(entry != nullptr);
        shown = entry;
        listed = Listed(EntryControlNames(GetEntryDesign(body))) << EntryWindowName(body);
        if (window == QLatin1String("display")) {
            entry->findChild<QLineEdit*>(QStringLiteral("txtName"))
                ->setText(QStringLiteral("ANNA"));
            entry->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
            shown = run.Display(body);
            listed = Listed(DisplayControlNames(GetDisplayDesign(body))) << DisplayWindowName(body);
            // A slow body's display window has no epithet.
            if (!GetDisplayDesign(body).epithet)
                listed.removeAll(QString::fromLatin1(kDisplayEpithetName));
        }
        arrays.clear();
    } else if (window == QLatin1String("about")) {
        about = std::make_unique<AboutWindow>(aboutPages);
        shown = about.get();
        listed = Listed(about_design::AboutNames());
        arrays.clear();
    } else if (window == QLatin1String("exit screen")) {
        run.hub()->close();
        shown = run.application.ExitScreenWindow();
        listed = Listed(exit_screen_design::ExitScreenNames());
        arrays.clear();
    }
    QVERIFY(shown != nullptr);

    const QStringList given = GivenNames(shown);
    QStringList twice;
    QStringList unlisted;
    for (const QString& name : given) {
        if (given.count(name) > 1 && !twice.contains(name)) twice << name;
        const bool inArray = std::any_of(arrays.cbegin(), arrays.cend(),
                                         [&](const QString& prefix) {
                                             return name.startsWith(prefix);
                                         });
        if (!listed.contains(name) && !inArray) unlisted << name;
    }
    QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("given twice: ") + twice.join(u' ')));
    QVERIFY2(unlisted.isEmpty(),
             qPrintable(QStringLiteral("not in the design's list: ") + unlisted.join(u' ')));
    // And the window gives every name its design lists.
    for (const QString& name : listed)
        QVERIFY2(given.contains(name), qPrintable(QStringLiteral("not given: ") + name));
}

}  // namespace zel

QTEST_MAIN(zel::ObjectNamesTest)
#include "object_names_test.moc"
