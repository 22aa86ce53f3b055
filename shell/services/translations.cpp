#include "shell/services/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace zel {
namespace {

// Where the build puts the program's translations: zelorion_<language>.qm.
constexpr char kFolder[] = ":/translations";
constexpr char kPrefix[] = "zelorion_";

QString FileOf(const QString& language) {
    return QStringLiteral("%1/%2%3.qm")
        .arg(QLatin1String(kFolder), QLatin1String(kPrefix), language);
}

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
                       const std::function<bool(const QString&)>& speaks) {
    for (const QString& uiLanguage : uiLanguages) {
        // "pt-BR" as a file names it, "pt_BR"; then the language alone, "pt".
        const QString full = QString(uiLanguage).replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = full.section(QLatin1Char('_'), 0, 0);
        if (language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ||
            language == QLatin1String("C"))
            return {};
        for (const QString& candidate : {full, language})
            if (speaks(candidate)) return candidate;
    }
    return {};
}

Translations::Translations(const QStringList& uiLanguages)
    : language_(ChooseLanguage(uiLanguages, [](const QString& language) {
          return QFile::exists(FileOf(language));
      })) {
    if (language_.isEmpty()) return;
    program_ = std::make_unique<QTranslator>();
    if (!program_->load(FileOf(language_))) {
        program_.reset();
        language_.clear();
        return;
    }
    QCoreApplication::installTranslator(program_.get());
    // Qt's own texts, where the system has them (Debian's
    // qt6-translations-l10n); the program's texts do without.
    qt_ = std::make_unique<QTranslator>();
    if (qt_->load(QStringLiteral("qtbase_") + language_,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt_.get());
    else
        qt_.reset();
}

Translations::~Translations() {
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    if (program_) QCoreApplication::removeTranslator(program_.get());
}

}  // namespace zel
