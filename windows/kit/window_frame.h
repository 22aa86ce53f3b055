// A body window lives inside the hub as the widget of an MDI subwindow, or
// on its own (in tests, or before the hub has taken it). Hiding, showing and
// closing it means doing so to whichever of the two frames it.
#pragma once

class QWidget;

namespace zel {

// The window's QMdiSubWindow if it has one, otherwise the window itself.
QWidget* FrameOf(QWidget* window);

// Shows the window's frame again and makes it the active one.
void ShowFrame(QWidget* window);

// Fixes the size of the window's QMdiSubWindow, if it has one, to what the
// window inside it needs now: it can be neither sized nor left larger or
// smaller than its window.
void FixFrameSize(QWidget* window);

}  // namespace zel
