// Starting the program and opening a body window decode no image file: the
// icons they show come rendered with the program, and the standard icons of
// controls not on screen are loaded when first drawn. The first image file
// read makes Qt load its image-format plugins, and an SVG icon its
// icon-engine plugin; neither is in the process after the start.
//
// Offscreen, nothing asks for the window icon in the sizes a window system
// wants it in; under X, Qt hands the window manager the icon in several
// sizes as each window appears, and under Wayland the compositor may ask
// for it. The same check therefore runs again in copies of this test on an
// X server with a window manager and on a Wayland compositor.
#include <QFile>
#include <QPushButton>
#include <QtTest>

#include "running_application.h"
#include "test_desktop.h"

using namespace zel;
using namespace zel::test;

namespace {

// The Qt plugins of those kinds that the process has loaded.
QStringList ImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("(no /proc/self/maps)")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if ((path.contains(QLatin1String("/imageformats/")) ||
             path.contains(QLatin1String("/iconengines/"))) &&
            !found.contains(path))
            found.append(path);
    }
    return found;
}

// The check itself, as the copies on a display server run it alone.
constexpr char kCheck[] = "noImageIsDecoded";

}  // namespace

class StartupImagesTest final : public QObject {
    Q_OBJECT

private slots:
    void noImageIsDecoded();
    void noImageIsDecodedUnderX();
    void noImageIsDecodedUnderWayland();
};

void StartupImagesTest::noImageIsDecoded() {
    QuietOffscreenNotices();
    Application::ConfigureProcess();
    RunningApplication running;
    QVERIFY(running.Start());
    QVERIFY(QTest::qWaitForWindowExposed(running.hub()));
    QTest::qWait(50);
    QVERIFY2(ImagePlugins().isEmpty(), qPrintable(ImagePlugins().join(QLatin1Char(' '))));

    running.Control<QPushButton>(HubWindow::OptionButtonName(0))->click();
    QWidget* entry = running.Entry(BodyId::Ceres);
    QVERIFY(entry != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(entry->window()));
    QTest::qWait(50);
    QVERIFY2(ImagePlugins().isEmpty(), qPrintable(ImagePlugins().join(QLatin1Char(' '))));
}

void StartupImagesTest::noImageIsDecodedUnderX() {
    ZEL_CHECK(CheckCopyUnderX({QString::fromLatin1(kCheck)}));
}

void StartupImagesTest::noImageIsDecodedUnderWayland() {
    ZEL_CHECK(CheckCopyUnderWayland({QString::fromLatin1(kCheck)}));
}

QTEST_MAIN(StartupImagesTest)
#include "startup_images_test.moc"
