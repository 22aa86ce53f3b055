// The filter of the entry windows' name box: letters only, as capitals,
// through the engine's FilterNameKey, with its message for anything else.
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

#include <QList>
#include <QString>
#include <QValidator>

class QLineEdit;

namespace zel {

// What of `text` the name box takes (capitals and blanks), and the message
// for what it refuses, or an empty one.
struct FilteredName {
    QString accepted;
    QString message;
};
FilteredName FilterName(const QString& text);

class NameFilter final : public QValidator {
    Q_OBJECT
public:
    // Becomes the validator of `box`, and is owned by it.
    explicit NameFilter(QLineEdit& box);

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
    // The box's text before the change being validated.
    QString before_;
    // The message of a refusal, until the box holds its outcome.
    mutable QString refusal_;
    // The filter's outcome of each change refused since InsertFiltered ran.
    mutable QList<FilteredName> refused_;
};

}  // namespace zel
