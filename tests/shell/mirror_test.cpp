// Every window mirrored for a language that reads right to left: each
// control stands where the English window has it, reflected in its parent
// (within a pixel), and the same size. Each window is built twice, left to
// right and right to left, and every visible control of the two compared.
//
// The row "right to left" keeps the English texts and turns only the
// direction, so every control, sized to its text or not, must reflect. The
// row of each language the program speaks that reads right to left compares
// the controls whose size the language leaves as designed (panels, buttons,
// fields, lists, wrapped texts): a label as wide as its text is as wide as
// the language's text, and a slow body's sign follows its placement line's
// text, however long that is in the language. Their height is the
// language's too: a menu bar of Arabic letters is higher, and what is below
// it lower, so the language's rows compare across alone.
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScrollArea>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

#include "running_application.h"
#include "shell/about/about_window.h"
#include "shell/exit_screen/exit_screen.h"
#include "shell/services/page_launcher.h"
#include "shell/services/translations.h"
#include "windows/body_design.h"
#include "windows/display_window.h"
#include "windows/kit/message_boxes.h"
#include "windows/kit/program_language.h"
#include "windows/kit/window_frame.h"

namespace zel {
namespace {

using test::FlushDeletes;
using test::RunningApplication;

// A control's place in its parent, and its parent's width.
struct Place {
    QRect rect;
    int parentWidth;
};
using Places = std::map<QString, Place>;

// A control's name within its window: the names (or classes and indices)
// of it and each of its parents up to the window.
QString PathOf(const QWidget& control, const QWidget& window) {
    QStringList parts;
    for (const QWidget* at = &control; at != &window && at != nullptr; at = at->parentWidget()) {
        QString part = at->objectName();
        if (part.isEmpty()) {
            const QWidget* parent = at->parentWidget();
            const int index = parent == nullptr
                                  ? 0
                                  : int(parent
                                            ->findChildren<QWidget*>(QString(),
                                                                     Qt::FindDirectChildrenOnly)
                                            .indexOf(at));
            part = QStringLiteral("%1#%2")
                       .arg(QLatin1String(at->metaObject()->className()))
                       .arg(index);
        }
        parts.prepend(part);
    }
    return parts.join(u'/');
}

// Every control of `window` on screen, by its name within the window.
Places PlacesIn(const QWidget& window) {
    Places places;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isWindow() || !control->isVisibleTo(&window)) continue;
        places[PathOf(*control, window)] = {control->geometry(), control->parentWidget()->width()};
    }
    return places;
}

// The sign labels that stand after their placement line's text.
QSet<QString> SignsAfterTheirLine() {
    QSet<QString> names;
    for (const BodyId body : kAllBodies) {
        const DisplayDesign& design = GetDisplayDesign(body);
        if (design.sign.top == design.placementLine.top)
            names.insert(QString::fromLatin1(design.signLabelName));
    }
    return names;
}

// A window built and looked at in one direction.
using Build = std::function<void(const std::function<void(const QString&, const QWidget&)>&)>;

}  // namespace

class MirrorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyWindowIsMirrored_data();
    void everyWindowIsMirrored();
    void englishStaysLeftToRight();
    void tabReadsTheHubsGridInItsDirection();

private:
    // The places of every window `build` shows, by the window's name.
    static std::map<QString, Places> Look(const Build& build);
};

void MirrorTest::initTestCase() {
    test::QuietOffscreenNotices();
    Application::ConfigureProcess();
}

void MirrorTest::cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

std::map<QString, Places> MirrorTest::Look(const Build& build) {
    std::map<QString, Places> windows;
    build([&](const QString& name, const QWidget& window) { windows[name] = PlacesIn(window); });
    return windows;
}

void MirrorTest::everyWindowIsMirrored_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("right to left") << QString();
    for (const QString& language : Translations::Available())
        if (ReadingDirection(language) == Qt::RightToLeft)
            QTest::newRow(qPrintable(language)) << language;
}

void MirrorTest::everyWindowIsMirrored() {
    QFETCH(QString, language);
    // Every window the program shows, each as it first shows.
    const Build build = [](const auto& look) {
        RunningApplication run;
        QVERIFY(run.Start());
        run.hub()->showNormal();
        QTRY_VERIFY(!run.hub()->isMaximized());
        look(QStringLiteral("the hub"), *run.hub());
        for (const BodyId body : kAllBodies) {
            run.Control<QPushButton>(HubWindow::OptionButtonName(static_cast<int>(body)))->click();
            QWidget* entry = run.Entry(body);
            QVERIFY(entry != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(entry));
            look(entry->objectName(), *FrameOf(entry));
            FrameOf(entry)->close();
            FlushDeletes();

            auto* display = new DisplayWindow(body, run.application, nullptr);
            display->SetSign(QStringLiteral("Sagittarius"));
            run.application.ShowBodyWindow(display);
            QVERIFY(QTest::qWaitForWindowExposed(display));
            look(display->objectName(), *FrameOf(display));
            FrameOf(display)->close();
            FlushDeletes();
        }
        test::RecordingUrlOpener urls;
        PageLauncher launcher(urls);
        {
            AboutWindow about(launcher);
            about.show();
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            look(about.objectName(), about);
        }
        test::RecordingMessageBoxes messages;
        {
            ExitScreen screen(launcher, messages, {}, 0);
            screen.show();
            QVERIFY(QTest::qWaitForWindowExposed(&screen));
            look(screen.objectName(), screen);
        }
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                look(QStringLiteral("a message box"), *box);
                box->done(0);
            }
        });
        QtMessageBoxes().AskYesNo(nullptr, QStringLiteral("Is this a question?"));
    };

    const std::map<QString, Places> english = Look(build);
    QVERIFY(!QTest::currentTestFailed());
    std::unique_ptr<Translations> translations;
    if (language.isEmpty())
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    else
        translations = std::make_unique<Translations>(QStringList{language});
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    const std::map<QString, Places> mirrored = Look(build);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(mirrored.size(), english.size());

    const QSet<QString> signs = SignsAfterTheirLine();
    QStringList wrong;
    int compared = 0;
    for (const auto& [window, places] : english) {
        const Places& other = mirrored.at(window);
        for (const auto& [control, place] : places) {
            const auto found = other.find(control);
            if (found == other.end()) {
                wrong << QStringLiteral("%1: %2 is not shown").arg(window, control);
                continue;
            }
            const Place& shown = found->second;
            // A control sized to its language's text, or placed after one,
            // is left to the direction-only row.
            if (!language.isEmpty() && (shown.rect.size() != place.rect.size() ||
                                        signs.contains(control.section(u'/', -1))))
                continue;
            ++compared;
            const int reflected = place.parentWidth - place.rect.x() - place.rect.width();
            if (shown.parentWidth != place.parentWidth || shown.rect.size() != place.rect.size() ||
                (language.isEmpty() && shown.rect.y() != place.rect.y()) ||
                std::abs(shown.rect.x() - reflected) > 1)
                wrong << QStringLiteral("%1: %2 at %3,%4 %5x%6 in %7, not at %8,%9 %10x%11 in %12")
                             .arg(window, control)
                             .arg(shown.rect.x())
                             .arg(shown.rect.y())
                             .arg(shown.rect.width())
                             .arg(shown.rect.height())
                             .arg(shown.parentWidth)
                             .arg(reflected)
                             .arg(place.rect.y())
                             .arg(place.rect.width())
                             .arg(place.rect.height())
                             .arg(place.parentWidth);
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    // Most controls keep their designed size in any language.
    QVERIFY2(compared > 100, qPrintable(QString::number(compared)));
}

// English, and every language that reads left to right, stays as designed:
// the direction is the language's, whatever was set before.
void MirrorTest::englishStaysLeftToRight() {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    for (const QString& language : Translations::Available()) {
        const Translations translations(QStringList{language});
        QCOMPARE(QGuiApplication::layoutDirection(), ReadingDirection(language));
    }
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(ReadingDirection(QStringLiteral("ar")), Qt::RightToLeft);
    QCOMPARE(ReadingDirection(QStringLiteral("de")), Qt::LeftToRight);
}

// Tab takes the option buttons in the same order both ways (Ceres, Sedna,
// Quaoar ...): as the grid reads, so from the right where it is mirrored.
void MirrorTest::tabReadsTheHubsGridInItsDirection() {
    struct Stop {
        QString name;
        QPoint at;  // in the hub
    };
    const auto tabOrder = [] {
        QList<Stop> stops;
        RunningApplication run;
        if (!run.Start()) return stops;
        QWidget* first = run.Control<QPushButton>(HubWindow::OptionButtonName(0));
        QWidget* at = first;
        do {
            if (qobject_cast<QPushButton*>(at) != nullptr && at->isVisible())
                stops.append({at->objectName(), at->mapTo(run.hub(), QPoint())});
            at = at->nextInFocusChain();
        } while (at != first && stops.size() < kBodyCount);
        return stops;
    };
    const QList<Stop> english = tabOrder();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QList<Stop> mirrored = tabOrder();
    QCOMPARE(mirrored.size(), kBodyCount);
    QCOMPARE(english.size(), kBodyCount);
    for (qsizetype i = 0; i < mirrored.size(); ++i) {
        QCOMPARE(mirrored[i].name, english[i].name);
        // Along a row: rightwards in English, leftwards mirrored.
        if (i > 0 && mirrored[i].at.y() == mirrored[i - 1].at.y()) {
            QVERIFY(english[i].at.x() > english[i - 1].at.x());
            QVERIFY(mirrored[i].at.x() < mirrored[i - 1].at.x());
        }
    }
}

}  // namespace zel

QTEST_MAIN(zel::MirrorTest)
#include "mirror_test.moc"
