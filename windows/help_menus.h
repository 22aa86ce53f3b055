// The menus every window of the program has after its File menu.
#pragma once

class QMenuBar;
class QWidget;

namespace zel {

class WindowHost;

// What the hub's and every body window's menu bar have after the File
// menu: the Help menu, "&Donate", and "Make Money &Online", which is part of
// the design but switched off for good. Each item runs under the guard
// (windows/kit/guard.h): a page or the about window that fails to open is let go.
// Their names and captions are in windows/menu_design.h.
struct HelpMenuDesign {
    // The Help menu's mnuUpdate, whose access key differs between windows.
    const char* updateCaption;
    // "mkmoney" in the hub, "mnuMakeMoneyOnline" in the body windows.
    const char* makeMoneyName;
};
void AddHelpAndDonateMenus(QMenuBar& menuBar, QWidget& window, WindowHost& host,
                           const HelpMenuDesign& design);

}  // namespace zel
