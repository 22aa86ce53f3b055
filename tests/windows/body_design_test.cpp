// What the shell and the windows take from the design module by name: the
// window names, the icons in the resource, and the captions as shown.
#include <QIcon>
#include <QImage>
#include <QSvgRenderer>
#include <QtTest>

#include "per_body.h"
#include "window_test_support.h"
#include "windows/body_design.h"
#include "windows/icons.h"

using namespace zel;
using namespace zel::test;

class BodyDesignTest : public QObject {
    Q_OBJECT

private slots:
    void windowNames_data();
    void windowNames();
    void icons_data();
    void icons();
    void iconsAreTheSvgAtEveryScale_data();
    void iconsAreTheSvgAtEveryScale();
    void designFamilies_data();
    void designFamilies();
    void shownCaptions_data();
    void shownCaptions();
};

void BodyDesignTest::windowNames_data() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("display");
    struct Names {
        BodyId body;
        const char* entry;
        const char* display;
    };
    constexpr auto names = PerBody<Names>({
        {BodyId::Ceres, "frmCeresAstrologyMain", "frmCeresAstrologyDisplay"},
        {BodyId::Eris, "frmErisAstrologyMain", "frmErisAstrologyDisplay"},
        {BodyId::Juno, "frmJunoAstrologyMain", "frmJunoAstrologyDisplay"},
        {BodyId::Quaoar, "frmQuaoarAstrologyMain", "frmQuaoarAstrologyDisplay"},
        {BodyId::Sedna, "frmSednaAstrologyMain", "frmSednaAstrologyDisplay"},
        {BodyId::Vesta, "frmVestaAstrologyMain", "frmVestaAstrologyDisplay"},
    });
    for (const Names& row : names)
        QTest::newRow(qPrintable(BodyName(row.body))) << row.body << row.entry << row.display;
}

void BodyDesignTest::windowNames() {
    QFETCH(BodyId, body);
    QFETCH(QString, entry);
    QFETCH(QString, display);
    QCOMPARE(EntryWindowName(body), entry);
    QCOMPARE(DisplayWindowName(body), display);
}

// Each icon is in the resource under the path the shell uses, is a valid
// SVG, and draws something at the sizes a desktop asks for.
void BodyDesignTest::icons_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QIcon>("icon");
    QTest::newRow("application") << ":/icons/zelorion.svg" << ApplicationIcon();
    constexpr auto paths = PerBody<const char*>({":/icons/ceres.svg", ":/icons/eris.svg",
                                                 ":/icons/juno.svg", ":/icons/quaoar.svg",
                                                 ":/icons/sedna.svg", ":/icons/vesta.svg"});
    for (BodyId body : kAllBodies) {
        const QString path = QString::fromLatin1(paths[static_cast<std::size_t>(body)]);
        QTest::newRow(qPrintable(BodyName(body))) << path << BodyIcon(body);
        QCOMPARE(BodyIconPath(body), path);
    }
    QCOMPARE(ApplicationIconPath(), QStringLiteral(":/icons/zelorion.svg"));
}

void BodyDesignTest::icons() {
    QFETCH(QString, path);
    QFETCH(QIcon, icon);

    QVERIFY(QFile::exists(path));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QVERIFY(!icon.isNull());
    for (int size : {16, 32, 256}) {
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // Not blank: opaque pixels of more than one colour.
        QSet<QRgb> colours;
        for (int y = 0; y < size; y += qMax(1, size / 16))
            for (int x = 0; x < size; x += qMax(1, size / 16))
                if (qAlpha(image.pixel(x, y)) == 255) colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() >= 2, qPrintable(QStringLiteral("%1 at %2").arg(path).arg(size)));
    }
}

// The icons carry some sizes rendered at build time. Whatever is asked of
// them, rendered or not, they answer with exactly the pixels Qt's own SVG
// icon engine draws from the file: at 100 % and 200 % scale, in every mode,
// at the sizes the windows use and at others.
void BodyDesignTest::iconsAreTheSvgAtEveryScale_data() { icons_data(); }

void BodyDesignTest::iconsAreTheSvgAtEveryScale() {
    QFETCH(QString, path);
    QFETCH(QIcon, icon);
    const QIcon svg(path);
    QCOMPARE(icon.availableSizes(), svg.availableSizes());
    for (const qreal scale : {1.0, 1.5, 2.0})
        for (const int size : {16, 18, 24, 32, 36, 48, 64, 128, 200})
            for (const QIcon::Mode mode :
                 {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                const QString row = QStringLiteral("%1 at %2 px, scale %3, mode %4")
                                        .arg(path)
                                        .arg(size)
                                        .arg(scale)
                                        .arg(mode);
                const QPixmap shown = icon.pixmap(QSize(size, size), scale, mode);
                const QPixmap drawn = svg.pixmap(QSize(size, size), scale, mode);
                QVERIFY2(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                             drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                         qPrintable(row));
                QCOMPARE(shown.devicePixelRatio(), drawn.devicePixelRatio());
                QCOMPARE(icon.actualSize(QSize(size, size + 7), mode),
                         svg.actualSize(QSize(size, size + 7), mode));
            }
}

// Design fonts name only a family that is installed, Verdana first.
void BodyDesignTest::designFamilies_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("named");
    QTest::newRow("Verdana and DejaVu Sans")
        << QStringList{"Arial", "DejaVu Sans", "Verdana"} << QStringList{"Verdana"};
    QTest::newRow("Verdana alone") << QStringList{"Verdana"} << QStringList{"Verdana"};
    QTest::newRow("DejaVu Sans alone")
        << QStringList{"DejaVu Sans Mono", "DejaVu Sans"} << QStringList{"DejaVu Sans"};
    QTest::newRow("neither") << QStringList{"Liberation Sans", "DejaVu Sans Mono"}
                             << QStringList{"Verdana", "DejaVu Sans"};
}

void BodyDesignTest::designFamilies() {
    QFETCH(QStringList, installed);
    QFETCH(QStringList, named);
    QCOMPARE(ChooseDesignFamilies(installed), named);
}

void BodyDesignTest::shownCaptions_data() {
    QTest::addColumn<QString>("designed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("doubled ampersand") << "name &&  link"
                                       << "name &  link";
    QTest::newRow("two doubled ampersands") << "a && b && c"
                                            << "a & b & c";
    QTest::newRow("no ampersand") << "Visit Starloom Now"
                                  << "Visit Starloom Now";
    QTest::newRow("spaces kept") << "site.  Increase"
                                 << "site.  Increase";
}

void BodyDesignTest::shownCaptions() {
    QFETCH(QString, designed);
    QFETCH(QString, shown);
    QCOMPARE(ShownCaption(designed), shown);
}

QTEST_MAIN(BodyDesignTest)
#include "body_design_test.moc"
