// What the shell and the windows take from the design module by name: the
// window names, the icons in the resource, and the captions as shown.
#include <algorithm>

#include <QIcon>
#include <QImage>
#include <QRawFont>
#include <QSvgRenderer>
#include <QtTest>

#include "per_body.h"
#include "window_test_support.h"
#include "windows/body_design.h"
#include "windows/icons.h"

using namespace zel;
using namespace zel::test;

// A data-driven QtTest class. Each slot ending in _data fills the rows that the slot of the same
// name, without the suffix, runs once each.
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
    void scriptFamilyChosen_data();
    void scriptFamilyChosen();
    void scriptFamiliesDrawTheirLetters_data();
    void scriptFamiliesDrawTheirLetters();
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
    // Each row is named by the body's display name, for example "Ceres".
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
        // The path is picked by the body's enum value, so the list of paths must follow BodyId's
        // order.
        const QString path = QString::fromLatin1(paths[static_cast<std::size_t>(body)]);
        QTest::newRow(qPrintable(BodyName(body))) << path << BodyIcon(body);
        // These QCOMPARE calls run while the rows are being built, so a path function that is
        // wrong fails the data step itself, before any row runs.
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
    // The check samples a grid with a step of size / 16. That is every pixel at 16 px, every
    // second pixel at 32 px and every sixteenth at 256 px, about 16 × 16 points each time.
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
    // A QIcon built straight from the file path serves as the reference image that Qt's SVG engine
    // draws.
    const QIcon svg(path);
    QCOMPARE(icon.availableSizes(), svg.availableSizes());
    // Each icon gets 3 scales × 9 sizes × 4 modes, which makes 108 comparisons, among them the 1.5
    // scale and sizes the windows never ask for.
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
                // Both images are converted to one format, so that two renderings with the same
                // pixels but different storage formats still compare equal.
                QVERIFY2(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                             drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                         qPrintable(row));
                QCOMPARE(shown.devicePixelRatio(), drawn.devicePixelRatio());
                // The request is deliberately not square (16 × 23 at size 16), so both icons must
                // fit it to the same actual size.
                QCOMPARE(icon.actualSize(QSize(size, size + 7), mode),
                         svg.actualSize(QSize(size, size + 7), mode));
            }
}

// Design fonts name only a family that is installed, Verdana first.
void BodyDesignTest::designFamilies_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("named");
    // Verdana is named alone even when it is listed last among the installed families. In the
    // third row, "DejaVu Sans Mono" does not count as DejaVu Sans, and where neither is installed
    // both names are kept.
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

// A script Verdana lacks is drawn in the family made for it where that is
// installed, else in the first installed family that has the script.
void BodyDesignTest::scriptFamilyChosen_data() {
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("havingTheScript");
    QTest::addColumn<QStringList>("chosen");
    const QStringList made{"Noto Sans Arabic UI", "Noto Naskh Arabic UI"};
    // Both made families are installed here, and the chosen one follows the order of `made`, not
    // the installed list, which has Noto Naskh first.
    QTest::newRow("the first made, installed")
        << made << QStringList{"DejaVu Sans", "Noto Naskh Arabic UI", "Noto Sans Arabic UI"}
        << QStringList{"DejaVu Sans", "Noto Naskh Arabic UI"} << QStringList{"Noto Sans Arabic UI"};
    // DejaVu Sans has the script, yet an installed made family still wins.
    QTest::newRow("the second made, installed")
        << made << QStringList{"DejaVu Sans", "Noto Naskh Arabic UI"} << QStringList{"DejaVu Sans"}
        << QStringList{"Noto Naskh Arabic UI"};
    QTest::newRow("none made, one has the script")
        << made << QStringList{"DejaVu Sans", "KacstOne"} << QStringList{"KacstOne", "DejaVu Sans"}
        << QStringList{"KacstOne"};
    QTest::newRow("none has it") << made << QStringList{"Liberation Sans"} << QStringList()
                                 << QStringList();
}

void BodyDesignTest::scriptFamilyChosen() {
    QFETCH(QStringList, made);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, havingTheScript);
    QFETCH(QStringList, chosen);
    // The flag records whether ChooseScriptFamily called for the list of families that have the
    // script.
    bool asked = false;
    const auto having = [&] {
        asked = true;
        return havingTheScript;
    };
    QCOMPARE(ChooseScriptFamily(made, installed, having), chosen);
    // Every font's letters are looked at only where no made family is
    // installed.
    QCOMPARE(asked, !std::any_of(made.begin(), made.end(), [&](const QString& family) {
                 return installed.contains(family);
             }));
}

// On this system (./build.sh installs the fonts), the family each language's
// script gets draws that script's letters itself, and the languages whose
// script Verdana has get none.
void BodyDesignTest::scriptFamiliesDrawTheirLetters_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("letters");
    // Each row holds sample characters that the family chosen for that language has to cover.
    QTest::newRow("ar") << "ar"
                        << QStringLiteral(
                               "\u0627\u0644\u062D\u0645\u0644 \u0645\u0644\u0641 "
                               "\u0643\u0627\u0646\u0648\u0646 \u060C\u061F");
    QTest::newRow("ja") << "ja"
                        << QStringLiteral(
                               "\u87F9\u5EA7 \u30D5\u30A1\u30A4\u30EB "
                               "\u3053\u3093\u306B\u3061\u306F\u3002\u300C\u300D");
    // Russian, German and English (the empty language) expect no script family at all.
    QTest::newRow("ru") << "ru" << QString();
    QTest::newRow("de") << "de" << QString();
    QTest::newRow("en") << "" << QString();
}

void BodyDesignTest::scriptFamiliesDrawTheirLetters() {
    QFETCH(QString, language);
    QFETCH(QString, letters);
    const QStringList families = ScriptFamiliesFor(language);
    // An empty string of letters means the language must get no family.
    if (letters.isEmpty()) {
        QCOMPARE(families, QStringList());
        return;
    }
    QCOMPARE(families.size(), 1);
    const QString family = families.front();
    // QFont silently falls back to another family when the named one is missing. Resolving a
    // QRawFont and comparing its family name catches that.
    const QRawFont raw = QRawFont::fromFont(QFont(family));
    QVERIFY2(raw.isValid(), qPrintable(family));
    QCOMPARE(raw.familyName(), family);
    // Every character is checked on its own, and a missing one is reported as a four-digit hex
    // code point.
    for (const QChar letter : letters)
        QVERIFY2(raw.supportsCharacter(letter),
                 qPrintable(QStringLiteral("%1 lacks U+%2")
                                .arg(family)
                                .arg(letter.unicode(), 4, 16, QLatin1Char('0'))));
}

void BodyDesignTest::shownCaptions_data() {
    QTest::addColumn<QString>("designed");
    QTest::addColumn<QString>("shown");
    // A doubled ampersand is shown as one, while runs of spaces stay untouched.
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

// QTEST_MAIN creates the application object that the pixmap, icon and font calls above need before
// any slot runs.
QTEST_MAIN(BodyDesignTest)
#include "body_design_test.moc"
