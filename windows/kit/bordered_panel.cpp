/*
 * A QFrame with no frame shape that paints its own face and edge. SetColour stores the colour in
 * the palette's Window role, and the paint code reads it back from there. The static painter lets
 * other widgets share the same look.
 */
#include "windows/kit/bordered_panel.h"

#include <QPainter>

#include "windows/kit/design_types.h"
#include "windows/kit/flat_painting.h"

namespace zel {

BorderedPanel::BorderedPanel(QWidget* parent) : QFrame(parent) { setFrameShape(QFrame::NoFrame); }

void BorderedPanel::SetColour(const QColor& colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
}

// The edge is derived from the face, so a new SetColour changes both together.
void BorderedPanel::PaintFaceAndEdge(QPainter& painter, const QWidget& widget) {
    const QColor face = widget.palette().color(QPalette::Window);
    painter.fillRect(widget.rect(), face);
    PaintEdge(painter, widget.rect(), face.darker(kFaceEdgeDarkness));
}

void BorderedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintFaceAndEdge(painter, *this);
}

}  // namespace zel
