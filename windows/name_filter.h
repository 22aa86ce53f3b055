// The filter of the entry windows' name box: letters only, as capitals,
// with its message for anything else.
//
// The English program keeps the design's rule, the engine's FilterNameKey:
// A to Z are the letters, and every other character is refused. A
// translated program takes the letters of every script: a name its people
// carry may come from anywhere (René in Germany, Müller in Brazil). A
// letter is what Unicode calls one, with the accents and vowel signs that
// follow it, composed with it where Unicode has one letter for the two. It
// goes in as the capital the program's language writes (ProgramLanguage,
// through ICU): Turkish writes i as dotted capital I and dotless i as I, a
// Greek final sigma is a capital sigma, and a letter of a script without
// capitals (Arabic, Japanese) stays as it is. Digits, punctuation, symbols,
// emoji, marks of direction and controls are refused, with the message in
// the language.
//
// Sharp s goes in as the capital sharp s (U+1E9E), which German spelling
// allows in names written in capitals, rather than as "SS": one letter stays
// one letter, so a name takes the room in the box that it takes as typed, a
// key puts in one letter, and Weiss and Weiss with sharp s stay two names.
// DejaVu Sans draws it; where a design font lacks it, Qt draws it from one
// that has it. Swiss German writes no sharp s at all: in a Swiss German
// program it goes in as "SS", as Switzerland writes it in capitals (WEISS),
// two letters.
//
// The box holds at most kLongestName letters as a reader counts them: a
// letter with its accents is one, however many characters (UTF-16 code
// units) it takes. What would go beyond is left out, a whole letter at a
// time, without a message, as a box that is full takes no more.
//
// Typed text (keys and what an input method composes) goes through
// FilterName before it reaches the box (EntryWindow). Everything else the
// user puts into the box, however it gets there (pasted with Shift+Insert,
// the middle mouse button or the context menu, dropped), passes the box's
// validator, a NameFilter: the one place every change of the box's text
// goes through. It runs the same filter over what the change inserted and
// leaves the rest of the text alone; typed text reaches it filtered and
// fitted already. Text the program itself sets (setText) is not the user's
// and passes unfiltered, only cut to the box's length.
//
// A change that the filter alters, or cuts to the box's length, is refused
// whole, and what the filter let through of it goes in right after, from
// the event loop, as a change of its own at the same place. The box's undo history stays as it was:
// Undo takes back the paste. (A validator that altered the text in place
// would have the box empty its undo history.)
#pragma once

#include <QList>
#include <QString>
#include <QValidator>

#include "engine/validation.h"

class QLineEdit;

namespace zel {

// How many letters `text` holds as a reader counts them: a letter and the
// marks that follow it are one (grapheme clusters).
qsizetype LettersIn(const QString& text);

// The first `count` letters of `text`, as LettersIn counts them.
QString FirstLetters(const QString& text, qsizetype count);

// What of `text` the name box takes (capitals and blanks) in a program in
// `language` (as ProgramLanguage names it; empty for English), and the
// message, in the program's language, for what it refuses, or an empty one.
// What the filter takes, it takes again as it is. `before` is the box's text
// before the place `text` goes in: where it ends in a letter, the marks
// `text` begins with are that letter's, as a vowel sign or a shadda that
// an Arabic keyboard types with a key of its own after the letter.
struct FilteredName {
    QString accepted;
    QString message;
};
FilteredName FilterName(const QString& text, const QString& language,
                        const QString& before = QString());

class NameFilter final : public QValidator {
    Q_OBJECT
public:
    // Becomes the validator of `box`, and is owned by it, and bounds the
    // box's length. It writes names in the program's language as it is when
    // it is made.
    explicit NameFilter(QLineEdit& box);

    // What of `text` the box takes where it is typed, at the cursor or in
    // place of the selection: FilterName in the program's language.
    FilteredName Filter(const QString& text) const;

    // As much of `accepted` (what Filter took) as the box has room for in
    // place of its selection, whole letters only.
    QString Fit(const QString& accepted) const;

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
    const QString language_;
    // The box's text before the change being validated.
    QString before_;
    // The message of a refusal, until the box holds its outcome.
    mutable QString refusal_;
    // The filter's outcome of each change refused since InsertFiltered ran.
    mutable QList<FilteredName> refused_;
};

}  // namespace zel
