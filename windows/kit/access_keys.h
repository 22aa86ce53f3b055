// Access keys (Alt with the letter after the "&" of a caption) are shortcuts
// of the top-level window, and Qt knows nothing of the windows inside it. A
// body window's menu bar and buttons share the hub's top-level window with
// the hub's own, and both use Alt+F, Alt+H, Alt+D and Alt+E. Qt takes two
// shortcuts for one key as ambiguous and then only moves the focus from one
// to the other: Alt+E in a body window would first go to the hub's Exit and,
// pressed again, close the hub.
//
// So a window that holds the focus claims its own keys before Qt looks for
// shortcuts (by accepting the ShortcutOverride event), and:
//   - drops down the menu of its menu bar that has the key, or chooses the
//     item on the bar itself;
//   - presses the one button of its own that has the key, as a click would,
//     taking the focus to it;
//   - where two or more of its own buttons have the key, moves the focus to
//     the next of them at each press and presses none, as Qt does.
#pragma once

class QEvent;
class QMenuBar;
class QWidget;

namespace zel {

// For a ShortcutOverride event that reached `window`: deals with it as above
// and returns true (the event is accepted), or returns false when the key is
// none of the window's own.
bool ClaimAccessKey(QWidget& window, QMenuBar* menuBar, QEvent& event);

}  // namespace zel
