// The language of the program: which of the desktop's languages it takes,
// and what installing that language's translations does to its texts.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTest>

#include "engine/texts.h"
#include "shell/services/translations.h"

namespace zel {

class TranslationsTest final : public QObject {
    Q_OBJECT

private slots:
    void TheProgramSpeaksEachTranslatedLanguageBesideEnglish();
    void ChoosesTheFirstDesktopLanguageItSpeaks_data();
    void ChoosesTheFirstDesktopLanguageItSpeaks();
    void InstallsTheLanguageUntilDestroyed();
    void EnglishInstallsNothing();
    void QtsOwnTextsComeInTheSameLanguage();
};

void TranslationsTest::TheProgramSpeaksEachTranslatedLanguageBesideEnglish() {
    QCOMPARE(Translations::Available(), QStringList({"de", "es", "fr", "pt_BR"}));
}

void TranslationsTest::ChoosesTheFirstDesktopLanguageItSpeaks_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    // As QLocale::uiLanguages gives them: LANGUAGE's list first.
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("a country without a file of its own") << QStringList{"fr-CA"} << "fr";
    QTest::newRow("Portuguese of Portugal is not Brazil's") << QStringList{"pt-PT", "pt"} << "";
    QTest::newRow("an unspoken language, then Spanish") << QStringList{"ja-JP", "es-ES"} << "es";
    QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("German before English") << QStringList{"de-AT", "en-US"} << "de";
    QTest::newRow("the C locale") << QStringList{"C"} << "";
    QTest::newRow("none at all") << QStringList{} << "";
}

void TranslationsTest::ChoosesTheFirstDesktopLanguageItSpeaks() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    const QStringList spoken = {"de", "es", "fr", "pt_BR"};
    QStringList asked;
    const QString language = ChooseLanguage(uiLanguages, [&](const QString& candidate) {
        asked.append(candidate);
        return spoken.contains(candidate);
    });
    QCOMPARE(language, chosen);
    // An English desktop costs no look for a translation.
    if (!uiLanguages.isEmpty() && uiLanguages.front().startsWith(QLatin1String("en")))
        QVERIFY(asked.isEmpty());
}

void TranslationsTest::InstallsTheLanguageUntilDestroyed() {
    {
        const Translations german({"de-DE"});
        QCOMPARE(german.Language(), QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate(text_group::kSigns, "Gemini"),
                 QStringLiteral("Zwillinge"));
    }
    QCOMPARE(QCoreApplication::translate(text_group::kSigns, "Gemini"), QStringLiteral("Gemini"));
}

void TranslationsTest::EnglishInstallsNothing() {
    const Translations english({"en-US", "de-DE"});
    QVERIFY(english.Language().isEmpty());
    QCOMPARE(QCoreApplication::translate(text_group::kMonths, "March"), QStringLiteral("March"));
}

void TranslationsTest::QtsOwnTextsComeInTheSameLanguage() {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qtbase_es.qm")))
        QSKIP("Qt's Spanish translations (qt6-translations-l10n) are not installed");
    const Translations spanish({"es-ES"});
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sí"));
}

}  // namespace zel

QTEST_MAIN(zel::TranslationsTest)
#include "translations_test.moc"
