// Answers a real modal QMessageBox from the test: what it showed is read,
// then one of its buttons is pressed.
#pragma once

#include <QString>
#include <QStringList>

namespace zel::test {

// What a real modal box showed before it was answered.
struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QString spoken;       // the text as a screen reader reads it
    int icon = 0;         // QMessageBox::Icon
    QStringList buttons;  // their texts, without access-key marks
    int lines = 0;        // the lines its text takes on screen
};

// Arranges for the next modal QMessageBox to be read into `seen` and closed
// by pressing the button with text `answer` (or Esc when `answer` is empty).
// Call it before the call that opens the box; check `seen` after that call
// returns.
void AnswerNextBox(SeenBox& seen, const QString& answer);

}  // namespace zel::test
