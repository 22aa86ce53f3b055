#include "windows/kit/text_field_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QLineEdit>

#include <cmath>

namespace zel {
namespace {

// Named as any control is (its accessible name or the label whose buddy it
// is), its value and text the field's text.
class TextFieldAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextFieldAccessible(QLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Field()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        state.passwordEdit = Field()->echoMode() != QLineEdit::Normal;
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value && Field()->echoMode() == QLineEdit::Normal)
            return Field()->text();
        return QAccessibleWidget::text(kind);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override {
        if (Field()->echoMode() != QLineEdit::Normal) return {};
        return Field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Field()->text().size()); }
    // The one run of the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
    int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = index < selectionCount() ? Field()->selectionStart() : 0;
        *endOffset = index < selectionCount() ? Field()->selectionEnd() : 0;
    }
    void addSelection(int startOffset, int endOffset) override {
        Field()->setSelection(startOffset, endOffset - startOffset);
    }
    void setSelection(int, int startOffset, int endOffset) override {
        addSelection(startOffset, endOffset);
    }
    void removeSelection(int) override { Field()->deselect(); }
    void scrollToSubstring(int startIndex, int endIndex) override {
        Field()->setCursorPosition(endIndex);
        Field()->setCursorPosition(startIndex);
    }

    // On the screen, measured from the caret, the one place in the text a
    // line edit tells: however far the text has scrolled, each character
    // lies as far from the caret as the text between them is wide. (Qt
    // reports a rectangle a few pixels wider than the caret on either side:
    // its middle is the caret.)
    QRect characterRect(int offset) const override {
        const QString text = Field()->text();
        if (offset < 0 || offset >= text.size() || Field()->echoMode() != QLineEdit::Normal)
            return {};
        const QFontMetricsF metrics(Field()->font());
        const QRect caret = Field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const qreal left = QRectF(caret).center().x() +
                           metrics.horizontalAdvance(text.left(offset)) -
                           metrics.horizontalAdvance(text.left(Field()->cursorPosition()));
        const QRect local(static_cast<int>(std::lround(left)), caret.y(),
                          static_cast<int>(std::ceil(metrics.horizontalAdvance(text.at(offset)))),
                          caret.height());
        return {Field()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
    }

private:
    QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* MakeTextFieldAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(QLineEdit::staticMetaObject.className()))
        return new TextFieldAccessible(static_cast<QLineEdit*>(object));
    return nullptr;
}

}  // namespace

void ReadTextFieldsWhole() {
    static const bool installed = [] {
        QAccessible::installFactory(MakeTextFieldAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace zel
