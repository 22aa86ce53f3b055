// A desktop without a browser: no xdg-open on PATH and no BROWSER (ctest
// runs this test with PATH set to an empty folder and BROWSER unset). Every
// page goes through the real launcher and the real DesktopUrlOpener, that is
// QDesktopServices::openUrl; each one does nothing visible, shows no message
// and the program carries on.
//
// The offscreen platform hands no URL to the desktop at all. Where Xvfb is
// installed, the same pages are also opened by a child copy of this test on
// the xcb platform, whose URL service looks for xdg-open and a browser on
// PATH: once with an empty PATH, and once, to show that the search really
// happens, with a stand-in xdg-open that writes down what it is given.
#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "running_application.h"
#include "shell/services/page_launcher.h"

namespace zel {

using test::RecordingMessageBoxes;
using test::RecordingProcessEnd;

namespace {

constexpr WebPage kAllPages[] = {
    WebPage::HomePage,     WebPage::HelpWebPage, WebPage::DownloadWebPage,   WebPage::Donate,
    WebPage::FullyBranded, WebPage::CoBrand,     WebPage::StarloomSoftwares, WebPage::ReferAFriend,
};

// The argument that makes this executable the child that opens the pages.
constexpr char kOpenPagesArgument[] = "--open-every-page";
// What the child prints when the hub was still there after the last page and
// no message box had appeared.
constexpr char kCarriedOn[] = "carried on";

QString PageName(WebPage page) { return FromUtf8(PageKey(page)); }

QList<QWidget*> VisibleWindows() {
    QList<QWidget*> visible;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            visible << window;
        }
    }
    return visible;
}

// The child: starts the application with the real URL opener, opens every
// page, lets the events run and says whether it carried on.
int OpenEveryPage(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    Application::ConfigureProcess();
    DesktopUrlOpener urls;
    RecordingMessageBoxes messages;
    RecordingProcessEnd processEnd;
    Application application({urls, messages, processEnd});
    application.StartApplication();
    if (application.Hub() == nullptr || !QTest::qWaitForWindowExposed(application.Hub())) {
        return 1;
    }
    for (WebPage page : kAllPages) {
        application.OpenWebPage(page);
        QCoreApplication::processEvents();
    }
    QTest::qWait(200);  // time for anything the pages set off to show itself
    if (application.Hub() != nullptr && application.Hub()->isVisible() &&
        messages.shown.isEmpty() && processEnd.ends == 0 &&
        QApplication::activeModalWidget() == nullptr) {
        std::printf("%s\n", kCarriedOn);
    }
    return 0;
}

}  // namespace

class NoBrowserTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyPageDoesNothingVisible_data();
    void everyPageDoesNothingVisible();
    void everyPageOnX11_data();
    void everyPageOnX11();

private:
    DesktopUrlOpener urls_;
    RecordingMessageBoxes messages_;
    RecordingProcessEnd processEnd_;
    std::unique_ptr<Application> application_;
};

void NoBrowserTest::initTestCase() {
    test::QuietOffscreenNotices();
    Application::ConfigureProcess();
    // The desktop this test is about; ctest sets it up.
    QVERIFY2(QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty(),
             "xdg-open is on PATH");
    QVERIFY2(!qEnvironmentVariableIsSet("BROWSER"), "BROWSER is set");
}

void NoBrowserTest::init() {
    messages_.shown.clear();
    application_ = std::make_unique<Application>(Application::Services{urls_, messages_,
                                                                       processEnd_});
    application_->StartApplication();
    QVERIFY(application_->Hub() != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(application_->Hub()));
}

void NoBrowserTest::cleanup() {
    application_.reset();
    test::FlushDeletes();
}

void NoBrowserTest::everyPageDoesNothingVisible_data() {
    QTest::addColumn<WebPage>("page");
    for (WebPage page : kAllPages) {
        QTest::newRow(qPrintable(PageName(page))) << page;
    }
}

void NoBrowserTest::everyPageDoesNothingVisible() {
    QFETCH(WebPage, page);
    const QList<QWidget*> before = VisibleWindows();

    application_->OpenWebPage(page);
    QCoreApplication::processEvents();

    QCOMPARE(VisibleWindows(), before);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(messages_.shown.isEmpty());
    QCOMPARE(processEnd_.ends, 0);
    // And the hub still does its work: a body opens.
    application_->Hub()->findChild<QPushButton*>(HubWindow::OptionButtonName(0))->click();
    QVERIFY(application_->Hub()->FindEntryWindow(BodyId::Ceres) != nullptr);
}

void NoBrowserTest::everyPageOnX11_data() {
    QTest::addColumn<bool>("standInXdgOpen");
    QTest::newRow("no browser") << false;
    QTest::newRow("stand-in xdg-open, showing that PATH is searched") << true;
}

void NoBrowserTest::everyPageOnX11() {
    QFETCH(bool, standInXdgOpen);
    // Looked for where the machine keeps it, PATH being empty here.
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"),
                                                        {QStringLiteral("/usr/bin")});
    if (xvfb.isEmpty()) {
        QSKIP("Xvfb is not installed");
    }
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("path")));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("runtime")));
    QVERIFY(QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString opened = home.filePath(QStringLiteral("opened.txt"));
    if (standInXdgOpen) {
        QFile script(home.filePath(QStringLiteral("path/xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(opened) + "'\n");
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
    }

    // An X server of our own on a free display, which it names on stdout.
    QProcess server;
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1024x768x24")});
    QVERIFY(server.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine() || server.state() != QProcess::Running, 15000);
    const QByteArray display = server.readLine().trimmed();
    QVERIFY2(!display.isEmpty(), "Xvfb named no display");

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"),
                       QStringLiteral(":") + QString::fromLatin1(display));
    environment.insert(QStringLiteral("PATH"), home.filePath(QStringLiteral("path")));
    // Folders of its own: the lock of this test's own application, in the
    // runtime and cache folders ctest gave it, would keep the child out.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.remove(QStringLiteral("BROWSER"));
    environment.remove(QStringLiteral("DEFAULT_BROWSER"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kOpenPagesArgument)});
    const bool finished = child.waitForFinished(60000);
    server.kill();
    server.waitForFinished();
    QVERIFY(finished);
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray(kCarriedOn));

    if (!standInXdgOpen) {
        QVERIFY(!QFile::exists(opened));
        return;
    }
    QStringList expected;
    for (WebPage page : kAllPages) {
        expected << PageUrl(page);
    }
    const auto openedUrls = [&opened] {
        QFile file(opened);
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                   : QStringList();
    };
    // xdg-open runs detached and may still be writing.
    QTRY_COMPARE_WITH_TIMEOUT(openedUrls().size(), expected.size(), 15000);
    QStringList urls = openedUrls();
    urls.sort();
    expected.sort();
    QCOMPARE(urls, expected);
}

}  // namespace zel

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], zel::kOpenPagesArgument) == 0) {
        return zel::OpenEveryPage(argc, argv);
    }
    QApplication application(argc, argv);
    zel::NoBrowserTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "no_browser_test.moc"
