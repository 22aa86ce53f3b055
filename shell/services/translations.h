// The program in the desktop's language. Every text a user meets is written
// in English where it is defined and marked for translation there; a window
// translates it where it shows it. The translations are built into the
// program, one file per language (translations/ in the sources); Qt's own
// texts (OK, Yes, No, a text box's context menu) come from Qt's translation
// files beside Qt, where the system has them.
//
// The language is the first of the desktop's languages (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, in that order, as QLocale::uiLanguages gives them) that
// the program speaks, whatever stands before it. A language the program has
// one region's translation of is spoken in every region of it: Portuguese
// of Portugal gets Brazilian Portuguese. English is one of the languages: a
// desktop that puts English before a language the program also speaks gets
// the program as designed, in English. A desktop whose languages the program
// does not speak gets English too.
#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

class QTranslator;

namespace zel {

class Translations {
public:
    // Installs the translations of the first language of `uiLanguages` that
    // the program speaks (see above) into the application, and makes it the
    // program's language (ProgramLanguage), until the object is destroyed;
    // installs none for English.
    explicit Translations(const QStringList& uiLanguages);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language installed, as its translation file names it ("de",
    // "pt_BR"); empty for English.
    const QString& Language() const { return language_; }

    // The languages the program speaks beyond English, as their files name
    // them, in alphabetical order.
    static QStringList Available();

private:
    QString language_;
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qt_;
};

// The language Translations would choose for `uiLanguages`, where
// `available` lists the languages the program speaks (as Available() names
// them); empty for English. An English desktop asks nothing.
QString ChooseLanguage(const QStringList& uiLanguages,
                       const std::function<QStringList()>& available);

}  // namespace zel
