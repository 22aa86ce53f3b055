// The language of the program: which of the desktop's languages it takes,
// and what installing that language's translations does to its texts.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTest>
#include <utility>

#include "engine/texts.h"
#include "shell/services/translations.h"
#include "translation_files.h"
#include "windows/body_design.h"
#include "windows/kit/program_language.h"

namespace zel {

class TranslationsTest final : public QObject {
    Q_OBJECT

private slots:
    void TheProgramSpeaksEachTranslatedLanguageBesideEnglish();
    void ChoosesTheFirstDesktopLanguageItSpeaks_data();
    void ChoosesTheFirstDesktopLanguageItSpeaks();
    void TwoRegionsTranslationsServeOnlyTheirOwn();
    void InstallsTheLanguageUntilDestroyed();
    void SwissGermanIsGermanAsSwitzerlandWritesIt();
    void EnglishInstallsNothing();
    void ALanguageWithoutTranslationLeavesTheProgramEnglish();
    void QtsOwnTextsComeInTheSameLanguage();
    void QtsOwnTextsInSwissGermanHaveNoSharpS();
};

void TranslationsTest::TheProgramSpeaksEachTranslatedLanguageBesideEnglish() {
    QCOMPARE(Translations::Available(),
             QStringList({"ar", "de", "de_CH", "es", "fr", "it", "ja", "pl", "pt_BR", "ru", "tr"}));
}

void TranslationsTest::ChoosesTheFirstDesktopLanguageItSpeaks_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    // The lists QLocale::system().uiLanguages() gives for each setting, as
    // Qt 6.4 printed them.
    const auto row = [](const char* setting, const char* languages, const char* chosen) {
        QTest::newRow(setting) << QString::fromLatin1(languages).split(QStringLiteral(", "),
                                                                       Qt::SkipEmptyParts)
                               << QString::fromLatin1(chosen);
    };
    row("LANG=de_DE.UTF-8", "de-DE, de-Latn-DE, de", "de");
    row("LANG=de_AT.UTF-8", "de-AT, de-Latn-AT", "de");
    // Swiss German has a translation of its own; German of Liechtenstein,
    // which writes no sharp s either, is not told apart from German.
    row("LANG=de_CH.UTF-8", "de-CH, de-Latn-CH", "de_CH");
    row("LANGUAGE=de_CH:de", "de-CH, de-Latn-CH, de, de-Latn-DE, de-DE", "de_CH");
    row("LANGUAGE=de_CH:en", "de-CH, de-Latn-CH, en, en-Latn-US, en-US", "de_CH");
    row("LANGUAGE=de:de_CH", "de, de-Latn-DE, de-DE, de-CH, de-Latn-CH", "de");
    row("LANGUAGE=gsw:de_CH", "gsw, gsw-Latn-CH, gsw-CH, de-CH, de-Latn-CH", "de_CH");
    row("LANG=de_LI.UTF-8", "de-LI, de-Latn-LI", "de");
    row("LANG=pt_BR.UTF-8", "pt-BR, pt-Latn-BR, pt", "pt_BR");
    row("LANG=fr_CA.UTF-8", "fr-CA, fr-Latn-CA", "fr");
    row("LANG=es_MX.UTF-8", "es-MX, es-Latn-MX", "es");
    row("LANG=ja_JP.UTF-8", "ja-JP, ja-Jpan-JP, ja", "ja");
    row("LANG=ar_EG.UTF-8", "ar-EG, ar-Arab-EG, ar", "ar");
    // Arabic of any country: the one Arabic translation.
    row("LANG=ar_SA.UTF-8", "ar-SA, ar-Arab-SA", "ar");
    row("LANGUAGE=ar_SY:fr", "ar-SY, ar-Arab-SY, fr, fr-Latn-FR, fr-FR", "ar");
    // Portuguese of Portugal: the one Portuguese translation, Brazil's.
    row("LANG=pt_PT.UTF-8", "pt-PT, pt-Latn-PT", "pt_BR");
    row("LANGUAGE=pt", "pt, pt-Latn-BR, pt-BR", "pt_BR");
    row("LANGUAGE=pt_PT:pt", "pt-PT, pt-Latn-PT, pt, pt-Latn-BR, pt-BR", "pt_BR");
    row("LANG=pt.UTF-8", "pt-UTF, pt-Latn-BR, pt-BR, pt", "pt_BR");
    row("LANG=ru_RU.UTF-8", "ru-RU, ru-Cyrl-RU, ru", "ru");
    // Russian of another country: the one Russian translation.
    row("LANG=ru_UA.UTF-8", "ru-UA, ru-Cyrl-UA", "ru");
    row("LANGUAGE=uk:ru", "uk, uk-Cyrl-UA, uk-UA, ru, ru-Cyrl-RU, ru-RU", "ru");
    row("LANGUAGE=en_US:ru", "en-US, en-Latn-US, en, ru, ru-Cyrl-RU, ru-RU", "");
    // A language Qt does not know comes with a "C" after it.
    row("LANGUAGE=ht:fr", "ht, C, fr, fr-Latn-FR, fr-FR", "fr");
    row("LANGUAGE=li:de", "li, C, de, de-Latn-DE, de-DE", "de");
    row("LANGUAGE=csb:de", "csb, C, de, de-Latn-DE, de-DE", "de");
    row("LANGUAGE=gsw:de", "gsw, gsw-Latn-CH, gsw-CH, de, de-Latn-DE, de-DE", "de");
    row("LANGUAGE=ja:es", "ja, ja-Jpan-JP, ja-JP, es, es-Latn-ES, es-ES", "ja");
    row("LANGUAGE=ko:es", "ko, ko-Kore-KR, ko-KR, es, es-Latn-ES, es-ES", "es");
    // Sorani Kurdish, which the program does not speak: the desktop's next
    // language.
    row("LANGUAGE=ckb:ar", "ckb, ckb-Arab-IQ, ckb-IQ, ar, ar-Arab-EG, ar-EG", "ar");
    row("LANGUAGE=en_GB:de", "en-GB, en-Latn-GB, de, de-Latn-DE, de-DE", "");
    row("LANGUAGE=de_DE:en", "de-DE, de-Latn-DE, de, en, en-Latn-US, en-US", "de");
    row("LANGUAGE=fr_BE:nl", "fr-BE, fr-Latn-BE, nl, nl-Latn-NL, nl-NL", "fr");
    row("LANGUAGE=nl", "nl, nl-Latn-NL, nl-NL", "");
    row("LANG=C", "C", "");
    row("nothing set", "", "");
}

void TranslationsTest::ChoosesTheFirstDesktopLanguageItSpeaks() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    int looks = 0;
    const QString language = ChooseLanguage(uiLanguages, [&looks] {
        ++looks;
        return QStringList{"ar", "de", "de_CH", "es", "fr", "it", "ja", "pl", "pt_BR", "ru", "tr"};
    });
    QCOMPARE(language, chosen);
    QVERIFY(looks <= 1);
    // An English desktop costs no look for a translation.
    if (!uiLanguages.isEmpty() && uiLanguages.front().startsWith(QLatin1String("en")))
        QCOMPARE(looks, 0);
}

// Of two regions' translations, neither serves a third region.
void TranslationsTest::TwoRegionsTranslationsServeOnlyTheirOwn() {
    const auto both = [] { return QStringList{"pt_BR", "pt_PT"}; };
    QCOMPARE(ChooseLanguage({"pt-PT", "pt-Latn-PT"}, both), QStringLiteral("pt_PT"));
    QCOMPARE(ChooseLanguage({"pt-BR", "pt-Latn-BR", "pt"}, both), QStringLiteral("pt_BR"));
    QCOMPARE(ChooseLanguage({"pt-AO", "pt-Latn-AO"}, both), QString());
}

void TranslationsTest::InstallsTheLanguageUntilDestroyed() {
    {
        const Translations german({"de-DE"});
        QCOMPARE(german.Language(), QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate(text_group::kSigns, "Gemini"),
                 QStringLiteral("Zwillinge"));
        // The name box writes capitals as German does.
        QCOMPARE(ProgramLanguage(), QStringLiteral("de"));
    }
    QCOMPARE(QCoreApplication::translate(text_group::kSigns, "Gemini"), QStringLiteral("Gemini"));
    QCOMPARE(ProgramLanguage(), QString());
}

// The build makes Swiss German from the German translation: every text of
// it, as Switzerland writes it, without the sharp s and with guillemets.
void TranslationsTest::SwissGermanIsGermanAsSwitzerlandWritesIt() {
    QString error;
    const QList<test::TranslationMessage> german = test::ReadTranslationFile(
        test::TranslationFile(QStringLiteral("de")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!german.isEmpty());

    const Translations swiss({"de-CH", "de-Latn-CH"});
    QCOMPARE(swiss.Language(), QStringLiteral("de_CH"));
    QCOMPARE(ProgramLanguage(), QStringLiteral("de_CH"));
    QCOMPARE(QCoreApplication::translate(kBodyWindowTextGroup, kExitButtonCaption),
             QStringLiteral("&Schliessen"));
    // What Switzerland writes in place of what Germany writes.
    const std::pair<QString, QString> kSwissWriting[] = {
        {QStringLiteral("\u00DF"), QStringLiteral("ss")},      // sharp s
        {QStringLiteral("\u1E9E"), QStringLiteral("SS")},      // capital sharp s
        {QStringLiteral("\u201E"), QStringLiteral("\u00AB")},  // „ as «
        {QStringLiteral("\u201C"), QStringLiteral("\u00BB")},  // “ as »
        {QStringLiteral("\u201A"), QStringLiteral("\u2039")},  // ‚ as ‹
        {QStringLiteral("\u2018"), QStringLiteral("\u203A")},  // ‘ as ›
    };
    int written = 0;
    for (const test::TranslationMessage& message : german) {
        QString expected = message.translation;
        for (const auto& [theirs, ours] : kSwissWriting) expected.replace(theirs, ours);
        if (expected != message.translation) ++written;
        QCOMPARE(QCoreApplication::translate(message.group.toUtf8(), message.source.toUtf8()),
                 expected);
    }
    // The German translation has sharp s in a good many texts, and „Hilfe“.
    QVERIFY2(written > 10, qPrintable(QString::number(written)));
}

void TranslationsTest::EnglishInstallsNothing() {
    const Translations english({"en-US", "de-DE"});
    QVERIFY(english.Language().isEmpty());
    QCOMPARE(QCoreApplication::translate(text_group::kMonths, "March"), QStringLiteral("March"));
    QCOMPARE(ProgramLanguage(), QString());
}

// A desktop in a language the program does not speak gets the program in
// English, its name box A to Z, whatever that language's capitals.
void TranslationsTest::ALanguageWithoutTranslationLeavesTheProgramEnglish() {
    const Translations korean({"ko-KR"});
    QVERIFY(korean.Language().isEmpty());
    QCOMPARE(ProgramLanguage(), QString());
}

void TranslationsTest::QtsOwnTextsComeInTheSameLanguage() {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qtbase_es.qm")))
        QSKIP("Qt's Spanish translations (qt6-translations-l10n) are not installed");
    const Translations spanish({"es-ES"});
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sí"));
}

// Qt has no Swiss German: its German texts are written as Switzerland
// writes them.
void TranslationsTest::QtsOwnTextsInSwissGermanHaveNoSharpS() {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's German translations (qt6-translations-l10n) are not installed");
    // A body window's system menu: Close, Size and Maximize.
    const char* const texts[][2] = {{"QMdiSubWindow", "&Close"},
                                    {"QMdiSubWindow", "&Size"},
                                    {"QMdiSubWindow", "Ma&ximize"}};
    QStringList german;
    {
        const Translations translations({"de-DE"});
        for (const auto& [group, text] : texts) german << QCoreApplication::translate(group, text);
    }
    QVERIFY2(german.join(QString()).contains(QChar(0x00DF)), qPrintable(german.join(u' ')));
    const Translations swiss({"de-CH"});
    for (qsizetype i = 0; i < german.size(); ++i)
        QCOMPARE(QCoreApplication::translate(texts[i][0], texts[i][1]),
                 QString(german[i]).replace(QChar(0x00DF), QLatin1String("ss")));
}

}  // namespace zel

QTEST_MAIN(zel::TranslationsTest)
#include "translations_test.moc"
