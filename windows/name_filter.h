// The filter of the entry windows' name box: letters only, as capitals,
// through the engine's FilterNameKey, with its message for anything else.
// The letters are A to Z and, in a translated program, the letters of the
// user's language beyond them, which its translation lists: German's
// umlauts and sharp s, French's accented letters and ligatures, and so on.
// English has A to Z alone.
//
// German's sharp s goes in as the capital sharp s (U+1E9E), which German
// spelling allows in names written in capitals, rather than as "SS": one
// character stays one character, so a name takes the room in the box (and
// of its longest length, kLongestName) that it takes as typed, a key puts
// in one letter, and Weiss and Weiss with sharp s stay two names. DejaVu
// Sans draws it; where a design font lacks it, Qt draws it from one that
// has it.
//
// Typed text (keys and what an input method composes) goes through
// FilterName before it reaches the box (EntryWindow). Everything else the
// user puts into the box, however it gets there (pasted with Shift+Insert,
// the middle mouse button or the context menu, dropped), passes the box's
// validator, a NameFilter: the one place every change of the box's text
// goes through. It runs the same filter over what the change inserted and
// leaves the rest of the text alone; typed text reaches it filtered already.
// Text the program itself sets (setText) is not the user's and passes as it
// is.
//
// A change that the filter alters is refused whole, and what the filter
// let through of it goes in right after, from the event loop, as a change
// of its own at the same place. The box's undo history stays as it was:
// Undo takes back the paste. (A validator that altered the text in place
// would have the box empty its undo history.)
#pragma once

#include <span>
#include <vector>

#include <QList>
#include <QString>
#include <QValidator>

#include "engine/validation.h"

class QLineEdit;

namespace zel {

// The letters beyond A to Z that `listed` names (the translation of the
// catalogue's kLettersBeyondAToZ), each once, as its capital with its small
// letter: a letter listed small stands for its capital. Anything but
// letters is left out, and so are A to Z and a letter that Unicode writes
// otherwise in composed text (a compatibility character such as the
// Angstrom sign), which would never stay in the box as it is.
std::vector<NameLetter> LettersOf(const QString& listed);

// The letters of the user's language beyond A to Z, as its translation
// lists them: none in English, or where the translation lists none.
std::vector<NameLetter> LanguageLetters();

// What of `text` the name box takes (capitals and blanks), with the given
// letters beyond A to Z, and the message, in the user's language, for what
// it refuses, or an empty one. With letters beyond A to Z, a letter written
// as a base letter and combining accents (as some systems paste "u" and a
// combining diaeresis) counts as the one letter they make. What the filter
// takes, it takes again as it is.
struct FilteredName {
    QString accepted;
    QString message;
};
FilteredName FilterName(const QString& text, std::span<const NameLetter> letters);

class NameFilter final : public QValidator {
    Q_OBJECT
public:
    // Becomes the validator of `box`, and is owned by it. It takes the
    // letters of the user's language as they are when it is made.
    explicit NameFilter(QLineEdit& box);

    // What of `text` the box takes: FilterName with the language's letters.
    FilteredName Filter(const QString& text) const;

    State validate(QString& text, int& cursor) const override;

signals:
    // Something the user put in was refused: emitted once per change, once
    // the box holds what the filter let through.
    void Refused(const QString& message);

private:
    void OnTextChanged(const QString& text);
    // Puts in what the filter let through of the changes it refused.
    void InsertFiltered();

    QLineEdit& box_;
    const std::vector<NameLetter> letters_ = LanguageLetters();
    // The box's text before the change being validated.
    QString before_;
    // The message of a refusal, until the box holds its outcome.
    mutable QString refusal_;
    // The filter's outcome of each change refused since InsertFiltered ran.
    mutable QList<FilteredName> refused_;
};

}  // namespace zel
