/*
 * A plain text box that holds at most maxLength_ UTF-16 units. Typed keys, input-method commits
 * and pasted or dropped text are cut to Room before they are inserted. CutToLimit then runs after
 * every change and trims whatever still got past, from the end.
 */
#include "windows/kit/bounded_text_edit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

namespace zel {

namespace {

// The text a key press inserts into the box, or empty for a key that
// inserts nothing (Backspace, arrows, shortcuts).
QString InsertedByKey(const QKeyEvent& event) {
    // Return and Enter insert a newline, which counts as one unit.
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        return QStringLiteral("\n");
    }
    // Ctrl and Meta combinations are shortcuts, not typing.
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        return {};
    }
    const QString text = event.text();
    for (const QChar c : text) {
        // Keys whose text holds a control character, such as Backspace or Esc, insert nothing
        // counted here and go to the base class unchanged.
        if (c.category() == QChar::Other_Control) {
            return {};
        }
    }
    return text;
}

}  // namespace

BoundedTextEdit::BoundedTextEdit(int maxLength, QWidget* parent)
    : QPlainTextEdit(parent), maxLength_(maxLength) {
    connect(this, &QPlainTextEdit::textChanged, this, &BoundedTextEdit::CutToLimit);
}

qsizetype BoundedTextEdit::Room() const {
    // The document's count includes the paragraph separator after its last
    // block, which the text does not.
    const qsizetype length = document()->characterCount() - 1;
    const QTextCursor cursor = textCursor();
    const qsizetype selected = cursor.selectionEnd() - cursor.selectionStart();
    // The selection is counted as free, since inserting replaces it; with a limit of 10, a text of
    // 8 and 3 selected, the room is 10 − (8 − 3) = 5.
    return qMax<qsizetype>(0, maxLength_ - (length - selected));
}

QString BoundedTextEdit::Fitted(const QString& text) const {
    qsizetype room = Room();
    if (text.size() <= room) {
        return text;
    }
    // With a room of 5, where unit 5 is a high surrogate and unit 6 its low half, only 4 units are
    // kept.
    if (room > 0 && text.at(room - 1).isHighSurrogate() && text.at(room).isLowSurrogate()) {
        --room;  // no half of a character
    }
    return text.left(room);
}

void BoundedTextEdit::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText()) {
        return;
    }
    insertPlainText(Fitted(source->text()));
    ensureCursorVisible();
}

void BoundedTextEdit::keyPressEvent(QKeyEvent* event) {
    const QString inserted = InsertedByKey(*event);
    if (!inserted.isEmpty()) {
        const QString fitted = Fitted(inserted);
        // A key whose text fits goes to the base class for its usual handling. Only a key that had
        // to be trimmed is inserted here, and it is swallowed when nothing fits.
        if (fitted.size() < inserted.size()) {
            if (!fitted.isEmpty()) {
                insertPlainText(fitted);
            }
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void BoundedTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) {
        // The replacement range is passed on unchanged, so only the committed text shrinks.
        event->setCommitString(Fitted(event->commitString()), event->replacementStart(),
                               event->replacementLength());
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void BoundedTextEdit::CutToLimit() {
    const qsizetype length = document()->characterCount() - 1;
    if (length <= maxLength_) {
        return;
    }
    // The removal fires textChanged again, but the length is then within the limit, so the nested
    // call returns at once.
    QTextCursor cursor(document());
    cursor.setPosition(maxLength_);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

}  // namespace zel
