// What the self-painting controls draw alike: the edge around a flat face,
// and the text flags of a caption with an access key.
#pragma once

class QColor;
class QPainter;
class QRect;
class QWidget;

namespace zel {

// A flat control's edge, in pixels.
inline constexpr int kFlatEdgeWidth = 1;

// An edge `width` pixels wide along the inside of `rect`, filled as a style
// sheet's border is: at any scale it covers the same device pixels, where a
// rectangle drawn with a pen lands a device pixel off at twice the scale.
void PaintEdge(QPainter& painter, const QRect& rect, const QColor& colour,
               int width = kFlatEdgeWidth);

// Centred text whose "&" marks an access key, underlined where the desktop
// underlines access keys.
int AccessKeyTextFlags(const QWidget& widget);

}  // namespace zel
