// Windows of a fixed design on screens smaller than the design: a window
// that would stand beyond the screen's edges, with the part beyond them out
// of reach (the 741-pixel exit screen on a 640 x 480 screen, or a window on
// a small screen at twice the scale), is made as large as the screen's free
// area allows instead, and its design scrolls inside it. The controls keep
// their designed sizes and places on a page of the design's size, of which
// a scroll area shows a part, scrolled to each control the focus reaches.
// Where the screen is large enough, nothing changes: the window is the page,
// at the design's size, centred on the screen.
//
// Scrolled, not scaled: Qt's widgets have no scale of their own short of the
// whole program's, and the designs' small text would grow smaller still.
#pragma once

#include <QSize>

class QScreen;
class QWidget;

namespace zel {

// Fixes the size of `window`, places it on `screen`, and returns the widget
// its controls go on: the window itself, at `design` size, where the window
// and the frame the window system gives it fit the free area of `screen`;
// otherwise a page of `design` size in a frameless scroll area that fills
// the window, which is as large as that area leaves room for. The window
// lies at the centre of the free area, as far as its frame stays within it:
// one that does not fit lies with its frame's left and top edges on the
// area's. (Where the window system lets a program place its windows: not
// under Wayland, which ignores this.)
//
// The frame is known once the window is made, as it is shown, or, under X,
// once it is on screen; until then it is taken to be the frame around the
// program's other windows on screen, which the window manager gives alike.
// So the size and place are settled again each time the window is shown,
// and, while it is shown, each time the screen's size or free area changes
// (a smaller resolution chosen, a panel added) or the window moves to
// another screen: a window that no longer fits gets the scroll area then,
// its controls moved onto the page as they are, and one that fits again
// loses it. A null `screen` is one large enough.
QWidget* FitOnScreen(QWidget& window, QSize design, const QScreen* screen);

}  // namespace zel
