/*
 * Paints a push button from its palette alone: a face fill, an edge from PaintEdge, and the
 * caption drawn by the style. Edge and TextRoom give out the edge colour and the widest caption
 * room, for other code to match.
 */
#include "windows/kit/flat_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "windows/kit/design_types.h"
#include "windows/kit/flat_painting.h"

namespace zel {
namespace {

constexpr int kFocusEdgeWidth = 2;

}  // namespace

FlatButton::FlatButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

QColor FlatButton::Edge() const {
    return palette().color(QPalette::Button).darker(kFaceEdgeDarkness);
}

QRect FlatButton::TextRoom() const {
    // For a 75x23 button this gives a 71x19 room.
    return rect().adjusted(kFocusEdgeWidth, kFocusEdgeWidth, -kFocusEdgeWidth, -kFocusEdgeWidth);
}

void FlatButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    // State_On makes a checked button look pressed as well.
    const bool pressed = option.state & (QStyle::State_Sunken | QStyle::State_On);
    const bool focused = option.state & QStyle::State_HasFocus;
    const QColor edge = Edge();
    const QColor text = palette().color(QPalette::ButtonText);

    QPainter painter(this);
    painter.fillRect(rect(), pressed ? edge : palette().color(QPalette::Button));
    const int edgeWidth = focused ? kFocusEdgeWidth : kFlatEdgeWidth;
    PaintEdge(painter, rect(), focused ? text : edge, edgeWidth);

    QStyleOptionButton label = option;
    // Unfocused, the caption gets the thinner edge's inset, a little wider than TextRoom.
    label.rect = rect().adjusted(edgeWidth, edgeWidth, -edgeWidth, -edgeWidth);
    if (pressed)
        label.rect.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                             style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    style()->drawItemText(&painter, label.rect, AccessKeyTextFlags(*this), option.palette,
                          isEnabled(), option.text, QPalette::ButtonText);
}

}  // namespace zel
