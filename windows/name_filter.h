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
#pragma once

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

    QLineEdit& box_;
    // The box's text before the change being validated.
    QString before_;
    // The message of a refusal, until the box holds its outcome.
    mutable QString refusal_;
};

}  // namespace zel
