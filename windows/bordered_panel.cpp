/*
 * A QFrame that draws no Qt frame and paints its own face in its palette's Window colour with a
 * one-pixel edge darkened by kFaceEdgeDarkness. PaintFaceAndEdge takes any widget, so others can
 * be painted the same way.
 */
#include "bordered_panel.h"

#include <QPainter>

#include "design_types.h"

namespace zel {
namespace {

constexpr int kEdgeWidth = 1;

}  // namespace

BorderedPanel::BorderedPanel(QWidget* parent) : QFrame(parent) { setFrameShape(QFrame::NoFrame); }

void BorderedPanel::SetColour(const QColor& colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
}

void BorderedPanel::PaintFaceAndEdge(QPainter& painter, const QWidget& widget) {
    const QColor face = widget.palette().color(QPalette::Window);
    painter.fillRect(widget.rect(), face);
    painter.setPen(QPen(face.darker(kFaceEdgeDarkness), kEdgeWidth));
    painter.setBrush(Qt::NoBrush);
    // A 1-pixel pen outlines one pixel beyond a rect's size: for a width of 100, the adjusted
    // width 99 puts the edge at x 0 and 99, inside the widget.
    painter.drawRect(widget.rect().adjusted(0, 0, -kEdgeWidth, -kEdgeWidth));
}

void BorderedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintFaceAndEdge(painter, *this);
}

}  // namespace zel
