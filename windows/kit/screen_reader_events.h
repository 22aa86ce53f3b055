// What Qt tells a screen reader, kept to what the user has before them.
// While a menu or an open list is up, Qt reports two things that are not so:
//   - the control behind the popup has the focus: switching from one menu
//     of a menu bar to the next with Left or Right gives the focus back to
//     that control for a moment, and Qt reports it after the new menu's
//     item, so that Orca named the control instead of the item;
//   - the window around the popup has just become active, as the popup
//     opens and again as it closes, though it never stopped being the active
//     window. Orca takes that for a new window: it named the hub's frame
//     after every menu and open list of a body window, and, since it then
//     thought the frame had the focus, said nothing of what the keys did
//     next in the body window.
// From the call on, such reports are held back; every other report goes on
// to the screen reader as Qt made it. A window's activation is reported
// each time it changes, and the focus as soon as no popup is up.
#pragma once

namespace zel {

void KeepScreenReaderReportsTrue();

}  // namespace zel
