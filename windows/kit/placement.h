// Where a control stands in its parent. The designs measure every place from
// the parent's left edge, as a left-to-right reader's eye runs; in a program
// that reads right to left the design is mirrored here, and nowhere else: a
// control stands as far from its parent's right edge as the design puts it
// from the left, and keeps that place while the parent is resized. A program
// that reads left to right places controls exactly as designed, at no cost.
#pragma once

#include <QRect>

#include "windows/kit/twips.h"

class QWidget;

namespace zel {

// Places `control` at `designed` (pixels, measured from its parent's left
// edge), mirrored in its parent where the control reads right to left. A
// control that something else moves after that (the user dragging a window
// frame) stays where it was moved.
void Place(QWidget& control, const QRect& designed);
inline void Place(QWidget& control, int left, int top, int width, int height) {
    Place(control, QRect(left, top, width, height));
}

// The place of `control` as designed, measured from its parent's left edge
// whichever way the program reads: what Place was last given, or, for a
// control never placed, its geometry.
QRect Designed(const QWidget& control);

// `control` moved or sized as designed, keeping the rest of its designed
// place: a control that reads right to left keeps its right edge.
void PlaceAt(QWidget& control, const QPoint& designedTopLeft);
void Resize(QWidget& control, const QSize& size);

}  // namespace zel
