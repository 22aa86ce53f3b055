#include "windows/kit/window_frame.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace zel {

QWidget* FrameOf(QWidget* window) {
    if (auto* subWindow = qobject_cast<QMdiSubWindow*>(window->parentWidget())) return subWindow;
    return window;
}

void ShowFrame(QWidget* window) {
    window->show();
    QWidget* frame = FrameOf(window);
    frame->show();
    auto* subWindow = qobject_cast<QMdiSubWindow*>(frame);
    if (subWindow && subWindow->mdiArea()) {
        subWindow->mdiArea()->setActiveSubWindow(subWindow);
    } else {
        frame->raise();
        frame->activateWindow();
    }
}

}  // namespace zel
