/*
 * Paints a push button flat instead of through the style's own button look: a face in the button
 * colour, or in the edge colour while pressed, an edge around it and the label centred inside that
 * edge. The edge is one pixel of the button colour darkened, or two pixels in the text colour
 * while the button has the focus. The label is still drawn by the style's drawItemText, so
 * access-key underlining and disabled text follow the style's rules.
 */
#include "flat_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "design_types.h"

namespace zel {
namespace {

constexpr int kEdgeWidth = 1;
constexpr int kFocusEdgeWidth = 2;

// Top and bottom strips span the full width, and the side strips only fill the gap between them,
// so no corner is painted twice; for a 100×30 rect and width 2, the rows are 0–1 and 28–29, and
// the sides run from y 2 for 26 pixels.
void FillEdge(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
    painter.fillRect(rect.left(), rect.top(), rect.width(), width, colour);
    painter.fillRect(rect.left(), rect.bottom() - width + 1, rect.width(), width, colour);
    painter.fillRect(rect.left(), rect.top() + width, width, rect.height() - 2 * width, colour);
    painter.fillRect(rect.right() - width + 1, rect.top() + width, width,
                     rect.height() - 2 * width, colour);
}

}  // namespace

FlatButton::FlatButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

QColor FlatButton::Edge() const { return palette().color(QPalette::Button).darker(kFaceEdgeDarkness); }

void FlatButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    // State_On counts as pressed, so a checked checkable button keeps the pressed face.
    const bool pressed = option.state & (QStyle::State_Sunken | QStyle::State_On);
    const bool focused = option.state & QStyle::State_HasFocus;
    const QColor edge = Edge();
    const QColor text = palette().color(QPalette::ButtonText);

    QPainter painter(this);
    painter.fillRect(rect(), pressed ? edge : palette().color(QPalette::Button));
    const int edgeWidth = focused ? kFocusEdgeWidth : kEdgeWidth;
    FillEdge(painter, rect(), edgeWidth, focused ? text : edge);

    QStyleOptionButton label = option;
    // The label is inset by the current edge width, so the thicker focus edge never overlaps the
    // text.
    label.rect = rect().adjusted(edgeWidth, edgeWidth, -edgeWidth, -edgeWidth);
    if (pressed)
        label.rect.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                             style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    // When the style hides access-key underlines, TextHideMnemonic drops the underline but still
    // keeps the "&" out of the drawn text.
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    style()->drawItemText(&painter, label.rect, flags, option.palette, isEnabled(), option.text,
                          QPalette::ButtonText);
}

}  // namespace zel
