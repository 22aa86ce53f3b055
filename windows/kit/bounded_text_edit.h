// A multi-line text box that holds at most maxLength() characters (UTF-16
// code units, line breaks included), as QLineEdit::setMaxLength does for a
// one-line box. Text that would go past the limit is cut before it is
// inserted, however it comes: typed, pasted, dropped or committed by an
// input method. A paste of many megabytes therefore costs no more than one
// of the limit's size: QPlainTextEdit would lay the whole text out first.
// Text that arrives any other way (set from code, brought back by Undo) is
// cut to the limit afterwards.
#pragma once

#include <QPlainTextEdit>

namespace zel {

class BoundedTextEdit final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit BoundedTextEdit(int maxLength, QWidget* parent = nullptr);

    int maxLength() const { return maxLength_; }

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // How many characters can still go in, in place of the selection.
    qsizetype Room() const;
    // The front of `text` that fits, cut after a whole character.
    QString Fitted(const QString& text) const;
    void CutToLimit();

    int maxLength_;
};

}  // namespace zel
