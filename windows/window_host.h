// What a body window needs from the application around it. Declared here and
// implemented by the shell, so the body windows know nothing of the hub.
#pragma once

#include "windows/kit/web_page.h"

class QWidget;

namespace zel {

class MessageBoxes;

class WindowHost {
public:
    virtual ~WindowHost() = default;

    // Shows or hides the hub's home panel `picMain`.
    virtual void SetHomePanelVisible(bool visible) = 0;
    // Hides the exit screen, creating it first if it does not exist yet.
    virtual void HideExitScreen() = 0;
    // Shows the about window modally over `parent`; returns when it closes.
    virtual void ShowAbout(QWidget* parent) = 0;
    // Opens a page in the user's browser without waiting; reports nothing,
    // and lets a failure to open it go (it is logged).
    virtual void OpenWebPage(WebPage page) = 0;
    // Puts a new body window into the hub's child area as a fixed-size child
    // with a close box only, deleted when closed, at the top of the child
    // area, centred on the width the hub is arranged on and within the part
    // of the child area in view, and shows it (HubWindow::ShowBodyWindow).
    virtual void ShowBodyWindow(QWidget* window) = 0;
    virtual MessageBoxes& Messages() = 0;
};

}  // namespace zel
