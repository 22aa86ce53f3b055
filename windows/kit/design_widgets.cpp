/*
 * Builds the designed controls a window is made of. Each builder creates the control as a child of
 * `parent`, which owns it, and gives it its objectName and font. It places the control at pixels
 * turned from twips by the placement helpers; text blocks and links are placed first and then
 * fitted by FitTextToRoom. The colour setters only rewrite palette roles. The Enter filter is one
 * object, owned by the window and shared by all of its buttons.
 */
#include "windows/kit/design_widgets.h"

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "windows/kit/link_label.h"
#include "windows/kit/placement.h"
#include "windows/kit/text_fit.h"

namespace zel {
namespace {

// A plain-text label with the given font, not yet placed.
QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text, so a caption holding "<" or "&" is shown as written and never taken for rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

}  // namespace

void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a child widget does not paint its Window role, and the desktop's background
    // shows through.
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void SetFaceColours(QWidget* widget, const QColor& face, const QColor& text) {
    QPalette palette = widget->palette();
    // Each kind of control paints its face from a different role, so all three get the same
    // colour.
    for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Window, QPalette::Base})
        palette.setColor(role, face);
    for (const QPalette::ColorRole role :
         {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        palette.setColor(role, text);
    widget->setPalette(palette);
}

QLabel* AddSizedLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                      TwipPoint at) {
    QLabel* label = AddLabel(parent, name, text, font);
    // Sized to its text before it is placed, so the placement keeps that size.
    label->adjustSize();
    PlaceAt(*label, at.ToPixels());
    return label;
}

QLabel* AddCentredLabel(QWidget* parent, const QString& name, const QString& text,
                        const QString& designed, const QFont& font, TwipPoint at) {
    QLabel* label = AddSizedLabel(parent, name, text, font, at);
    const QFontMetrics metrics = label->fontMetrics();
    // The designed width is 100 px and the translation's is 80 px, so the shift is 10 px to the
    // right and both centres match; a longer translation gives a negative shift.
    const int shift = (metrics.size(0, designed).width() - metrics.size(0, text).width()) / 2;
    PlaceAt(*label, Designed(*label).topLeft() + QPoint(shift, 0));
    return label;
}

QLabel* AddTextBlock(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                     const TwipRect& rect, Qt::Alignment alignment) {
    QLabel* label = AddLabel(parent, name, text, font);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    // Placed before FitTextToRoom runs, so the fitting works against the designed rectangle.
    Place(*label, rect.ToPixels());
    FitTextToRoom(*label);
    return label;
}

QFrame* AddPanel(QWidget* parent, const QString& name, const TwipRect& rect) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::NoFrame);
    Place(*panel, rect.ToPixels());
    return panel;
}

LinkLabel* AddLink(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                   const TwipRect& rect, Qt::Alignment alignment) {
    auto* link = new LinkLabel(text, parent);
    link->setObjectName(name);
    link->setFont(font);
    link->setAlignment(alignment);
    link->setWordWrap(true);
    Place(*link, rect.ToPixels());
    FitTextToRoom(*link);
    return link;
}

namespace {

// Presses the button it watches when Enter or Return reaches it, which only
// happens while the button has the focus.
class EnterPressesButton final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Keypad Enter carries KeypadModifier, which is masked out; Shift+Return or Ctrl+Return
        // goes on to the button untouched.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // The cast holds only because the filter is installed on push buttons alone.
        static_cast<QPushButton*>(watched)->click();
        // Consumed, so the key neither reaches the button nor travels on to the window.
        return true;
    }
};

}  // namespace

void PressFocusedButtonOnEnter(QWidget& window) {
    // Parented to the window, so it lives as long as the window does.
    auto* filter = new EnterPressesButton(&window);
    // Only the buttons that exist now are watched.
    for (QPushButton* button : window.findChildren<QPushButton*>())
        button->installEventFilter(filter);
}

}  // namespace zel
