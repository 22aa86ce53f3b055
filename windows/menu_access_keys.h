// A body window's menu bar shares its top-level window with the hub's menu
// bar, and both use Alt+F, Alt+H and Alt+D. Qt treats two equal shortcuts as
// ambiguous and hands the key to each menu bar in turn, so Alt+F would open
// the hub's File menu every other time. While the focus is inside a body
// window, its own menu bar is the one meant: the window claims those keys
// (by accepting the ShortcutOverride event) and opens its own menu.
#pragma once

class QKeyEvent;
class QMenuBar;

namespace zel {

// For Alt with the access key of an enabled item of `menuBar`: opens that
// menu (or triggers the item) and returns true. Otherwise returns false.
bool OpenMenuByAccessKey(QMenuBar& menuBar, const QKeyEvent& event);

}  // namespace zel
