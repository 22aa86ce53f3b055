// The about window: its design, its two links and the ways it closes.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "design_oracle.h"
#include "recording_seams.h"
#include "screen_fit_checks.h"
#include "shell/about/about_window.h"
#include "test_desktop.h"
#include "windows/kit/app_identity.h"

namespace oracle = zel::test::oracle;

namespace zel {

using test::RecordingUrlOpener;

namespace {

constexpr char kDescriptionStart[] =
    "Zelorion is a collection of programs which relate the placement of asteroids in signs on "
    "the general personality of an individual. This consists of different asteroids like "
    "Chiron, Juno, Vesta, Eros & Ceres. ";

template <typename T = QWidget>
T* Child(QWidget* window, const char* name) {
    return window->findChild<T*>(QLatin1String(name));
}

// Runs `step` once the dialog is up, then exec()s it; a dialog still open
// after the step is closed by force so that a failing test cannot hang.
struct ModalRun {
    bool forced = false;
    int result = -1;

    template <typename Step>
    void Exec(AboutWindow& dialog, Step step) {
        QTimer::singleShot(0, &dialog, [&dialog, step] {
            if (QTest::qWaitForWindowActive(&dialog)) {
                step();
            }
        });
        QTimer::singleShot(5000, &dialog, [this, &dialog] {
            if (dialog.isVisible()) {
                forced = true;
                dialog.done(QDialog::Rejected);
            }
        });
        result = dialog.exec();
    }
};

}  // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void design();
    void liesWhollyOnTheScreen();
    void refittedAsTheFreeAreaChanges_data();
    void refittedAsTheFreeAreaChanges();
    void refittedAsTheFreeAreaChangesUnderX();
    void textsFitTheirLabels_data();
    void textsFitTheirLabels();
    void linksOpenPagesAndLeaveItOpen();
    void closes_data();
    void closes();
};

void AboutWindowTest::design() {
    RecordingUrlOpener opener;
    PageLauncher launcher(opener);
    AboutWindow about(launcher);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.windowTitle(), QString::fromUtf8(oracle::kApplicationCaption));
    QVERIFY(!about.windowIcon().isNull());
    QVERIFY(about.isModal());
    QCOMPARE(about.size(), QSize(454, 258));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QCOMPARE(about.palette().color(about.backgroundRole()), QColor(QRgb(0x000000)));

    QVERIFY(!Child<QLabel>(&about, "Picture1")->pixmap().isNull());
    QCOMPARE(Child<QLabel>(&about, "Label2")->text(),
             QString::fromUtf8(oracle::kApplicationCaption));
    const QString description = Child<QLabel>(&about, "Label1")->text();
    QVERIFY2(description.startsWith(QLatin1String(kDescriptionStart)), qPrintable(description));
    const QString notice = description.mid(qsizetype(sizeof kDescriptionStart) - 1);
    QVERIFY(notice.endsWith(u'.'));
    QVERIFY(!notice.chopped(1).contains(u'.'));  // one sentence
    QCOMPARE(Child<QLabel>(&about, "Label3")->text(),
             QStringLiteral("Home Business Opportunity. Start your own Internet business and "
                            "make money online. Get this software fully branded for your "
                            "website. "));

    for (const char* name : {"lblHomePage", "lblCoBrand"}) {
        auto* link = Child<QLabel>(&about, name);
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(link->foregroundRole()), QColor(QRgb(0x00FFFF)));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(Child<QLabel>(&about, "lblHomePage")->text(),
             QStringLiteral("Click here to visit Starloom"));
    QCOMPARE(Child<QLabel>(&about, "lblCoBrand")->text(),
             QStringLiteral("Click here for more details."));
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        auto* label = Child<QLabel>(&about, name);
        QCOMPARE(label->palette().color(label->foregroundRole()), QColor(QRgb(0xFFFFFF)));
    }

    auto* line = Child(&about, "Line1");
    QCOMPARE(line->height(), 2);
    QVERIFY(line->width() >= about.width());
    QCOMPARE(line->grab().toImage().pixelColor(line->width() / 2, 0), QColor(QRgb(0xE0E0E0)));

    auto* ok = Child<QPushButton>(&about, "cmdOK");
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QVERIFY(ok->isDefault());
    QVERIFY(ok->font().bold());
}

// Verdana is rarely installed and its stand-in is wider: the texts must
// still fit the designed rectangles, or the window shows them cut off.
// As designed where the screen is large enough for it; scrolled, with its
// left and top edges on the screen, where the screen is smaller (the same
// test on a 400 x 240 screen, tests/shell/CMakeLists.txt).
void AboutWindowTest::liesWhollyOnTheScreen() {
    RecordingUrlOpener opener;
    PageLauncher launcher(opener);
    AboutWindow about(launcher);
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    ZEL_CHECK(test::LiesWhollyOnTheScreen(about, QSize(454, 258)));
}

// Shown, and then the screen's free area changes under it and back: fitted
// again each time, its frame from a real window manager within the area.
// Checked under X, by refittedAsTheFreeAreaChangesUnderX.
// On a screen of this size, under X: openbox keeps each panel to half the
// screen, and a free area at the screen's corner smaller than the window
// needs a screen less than twice its size.
constexpr QSize kFreeAreaScreen(800, 480);

void AboutWindowTest::refittedAsTheFreeAreaChanges_data() {
    QTest::addColumn<QRect>("small");
    QTest::addColumn<bool>("openSmall");
    QTest::newRow("shown, then 400x240 at the screen's corner") << QRect(0, 0, 400, 240) << false;
    QTest::newRow("shown, then panels on every side") << QRect(200, 100, 400, 240) << false;
    QTest::newRow("opened at the screen's corner, framed") << QRect(0, 0, 400, 240) << true;
    QTest::newRow("opened between panels, framed") << QRect(100, 120, 400, 240) << true;
}

void AboutWindowTest::refittedAsTheFreeAreaChanges() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP(
            "needs an X server and a window manager: run by "
            "refittedAsTheFreeAreaChangesUnderX");
    QFETCH(QRect, small);
    QFETCH(bool, openSmall);
    RecordingUrlOpener opener;
    PageLauncher launcher(opener);
    AboutWindow about(launcher);
    ZEL_CHECK(test::RefittedAsTheFreeAreaChanges(about, QSize(454, 258), small, openSmall, [&] {
        about.show();
        return QTest::qWaitForWindowActive(&about);
    }));
}

void AboutWindowTest::refittedAsTheFreeAreaChangesUnderX() {
    ZEL_CHECK(test::CheckCopyUnderX({QStringLiteral("refittedAsTheFreeAreaChanges")},
                                    kFreeAreaScreen));
}

void AboutWindowTest::textsFitTheirLabels_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label1", "Label2", "Label3", "lblHomePage", "lblCoBrand"}) {
        QTest::newRow(name) << name;
    }
}

void AboutWindowTest::textsFitTheirLabels() {
    QFETCH(QString, name);
    RecordingUrlOpener opener;
    PageLauncher launcher(opener);
    AboutWindow about(launcher);
    auto* label = about.findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                         : label->sizeHint().height();
    QVERIFY2(
        needed <= label->height() + 2,
        qPrintable(
            QStringLiteral("%1 needs %2 px, has %3").arg(name).arg(needed).arg(label->height())));
    if (!label->wordWrap()) {
        QVERIFY(label->sizeHint().width() <= label->width());
    }
}

void AboutWindowTest::linksOpenPagesAndLeaveItOpen() {
    RecordingUrlOpener opener;
    PageLauncher launcher(opener);
    AboutWindow about(launcher);

    bool openAfterLinks = false;
    bool modalAfterLinks = false;
    ModalRun run;
    run.Exec(about, [&] {
        for (const char* name : {"lblHomePage", "lblCoBrand", "lblHomePage"}) {
            QTest::mouseClick(Child(&about, name), Qt::LeftButton);
        }
        openAfterLinks = about.isVisible();
        modalAfterLinks = QApplication::activeModalWidget() == &about;
        Child<QPushButton>(&about, "cmdOK")->click();
    });

    QVERIFY(!run.forced);
    QVERIFY(openAfterLinks);
    QVERIFY(modalAfterLinks);
    QCOMPARE(opener.opened, QStringList({PageUrl(WebPage::HomePage), PageUrl(WebPage::FullyBranded),
                                         PageUrl(WebPage::HomePage)}));
}

void AboutWindowTest::closes_data() {
    QTest::addColumn<int>("key");  // 0: the window's close command
    QTest::addColumn<int>("modifiers");

    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier);
    QTest::newRow("Space on OK") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("close box") << 0 << int(Qt::NoModifier);
}

void AboutWindowTest::closes() {
    QFETCH(int, key);
    QFETCH(int, modifiers);

    RecordingUrlOpener opener;
    PageLauncher launcher(opener);
    QWidget owner;
    owner.show();
    QPointer<AboutWindow> about = new AboutWindow(launcher, &owner);
    about->setAttribute(Qt::WA_DeleteOnClose);

    ModalRun run;
    run.Exec(*about, [&] {
        if (key == 0) {
            about->close();
            return;
        }
        // Straight after opening: the keys go wherever the focus is.
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) {
            return;
        }
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });

    QVERIFY(!run.forced);
    QTRY_VERIFY(about.isNull());
    QVERIFY(opener.opened.isEmpty());
}

}  // namespace zel

QTEST_MAIN(zel::AboutWindowTest)
#include "about_window_test.moc"
