/*
 * Finds, sizes and shows a body window's frame: the QMdiSubWindow that is its parent widget, where
 * there is one, otherwise the window itself, looked up afresh on each call.
 */
#include "windows/kit/window_frame.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace zel {

QWidget* FrameOf(QWidget* window) {
    if (auto* subWindow = qobject_cast<QMdiSubWindow*>(window->parentWidget())) return subWindow;
    return window;
}

void FixFrameSize(QWidget* window) {
    auto* subWindow = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (subWindow == nullptr) return;
    // Lifting the earlier fixed size first lets adjustSize grow or shrink the subwindow to its
    // window's new size hint.
    subWindow->setMinimumSize(0, 0);
    subWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    subWindow->adjustSize();
    subWindow->setFixedSize(subWindow->size());
}

void ShowFrame(QWidget* window) {
    window->show();
    QWidget* frame = FrameOf(window);
    frame->show();
    auto* subWindow = qobject_cast<QMdiSubWindow*>(frame);
    // A subwindow inside an area is activated by the area; anything else is raised as a top-level
    // window.
    if (subWindow && subWindow->mdiArea()) {
        subWindow->mdiArea()->setActiveSubWindow(subWindow);
    } else {
        frame->raise();
        frame->activateWindow();
    }
}

}  // namespace zel
