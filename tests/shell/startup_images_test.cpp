// Starting the program and opening a body window decode no image file: the
// icons they show come rendered with the program, and the standard icons of
// controls not on screen are loaded when first drawn. The first image file
// read makes Qt load its image-format plugins, and an SVG icon its
// icon-engine plugin; neither is in the process after the start.
#include <QFile>
#include <QPushButton>
#include <QtTest>

#include "running_application.h"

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

}  // namespace

class StartupImagesTest final : public QObject {
    Q_OBJECT

private slots:
    void noImageIsDecoded();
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

QTEST_MAIN(StartupImagesTest)
#include "startup_images_test.moc"
