#include "shell/services/translations.h"

#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "windows/kit/design_types.h"

namespace zel {
namespace {

// Where the build puts the program's translations: zelorion_<language>.qm.
constexpr char kFolder[] = ":/translations";
constexpr char kPrefix[] = "zelorion_";

QString FileOf(const QString& language) {
    return QStringLiteral("%1/%2%3.qm")
        .arg(QLatin1String(kFolder), QLatin1String(kPrefix), language);
}

// Swiss German writes no sharp s ("ss", "SS") and quotes with guillemets.
// The program's own Swiss German translation is written so by the build
// (translations/swiss_german.cmake); Qt has none, and its German texts
// ("Schließen" in a body window's system menu) are written so here, as
// they are asked for.
class SwissGermanTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        text.replace(QChar(0x00DF), QLatin1String("ss"));
        text.replace(QChar(0x1E9E), QLatin1String("SS"));
        text.replace(QChar(0x201E), QChar(0x00AB));  // „ as «
        text.replace(QChar(0x201C), QChar(0x00BB));  // “ as »
        text.replace(QChar(0x201A), QChar(0x2039));  // ‚ as ‹
        text.replace(QChar(0x2018), QChar(0x203A));  // ‘ as ›
        return text;
    }
};

}  // namespace

QStringList Translations::Available() {
    QStringList languages;
    const QStringList files = QDir(QLatin1String(kFolder))
                                  .entryList({QLatin1String(kPrefix) + QLatin1String("*.qm")},
                                             QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages.append(file.mid(int(sizeof kPrefix) - 1).chopped(3));
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages,
                       const std::function<QStringList()>& available) {
    std::optional<QStringList> spoken;
    for (const QString& uiLanguage : uiLanguages) {
        // "pt-Latn-BR" as a file names it: "pt_BR", then "pt".
        const QStringList parts = QString(uiLanguage).split(QLatin1Char('-'));
        const QString& language = parts.front();
        // Qt writes a language it does not know as "C" after it: the next
        // one may be known.
        if (language == QLatin1String("C") || language.isEmpty()) continue;
        if (language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) return {};
        if (!spoken) spoken = available();
        QStringList candidates = {parts.join(QLatin1Char('_'))};
        if (parts.size() > 2) candidates.append(language + QLatin1Char('_') + parts.back());
        candidates.append(language);
        for (const QString& candidate : candidates)
            if (spoken->contains(candidate)) return candidate;
        // A language translated for one region alone serves every region of
        // it, as one translation of Spanish serves Mexico.
        QStringList regions;
        for (const QString& each : *spoken)
            if (each.startsWith(language + QLatin1Char('_'))) regions.append(each);
        if (regions.size() == 1) return regions.front();
    }
    return {};
}

Translations::Translations(const QStringList& uiLanguages)
    : language_(ChooseLanguage(uiLanguages, &Translations::Available)) {
    if (language_.isEmpty()) return;
    program_ = std::make_unique<QTranslator>();
    if (!program_->load(FileOf(language_))) {
        program_.reset();
        language_.clear();
        return;
    }
    QCoreApplication::installTranslator(program_.get());
    SetProgramLanguageAndFonts(language_);
    // Qt's own texts, where the system has them (Debian's
    // qt6-translations-l10n); the program's texts do without. For a
    // language of a region that Qt has no file of, the language's
    // ("qtbase_de" for "de_CH").
    if (language_ == QLatin1String("de_CH"))
        qt_ = std::make_unique<SwissGermanTranslator>();
    else
        qt_ = std::make_unique<QTranslator>();
    if (qt_->load(QStringLiteral("qtbase_") + language_,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt_.get());
    else
        qt_.reset();
}

Translations::~Translations() {
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    if (program_) {
        QCoreApplication::removeTranslator(program_.get());
        SetProgramLanguageAndFonts(QString());
    }
}

}  // namespace zel
