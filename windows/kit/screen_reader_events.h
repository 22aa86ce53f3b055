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
// And one that is not news: a text field selects its text as Tab enters it,
// before its focus is reported, and lets it go as the focus leaves; Orca
// read a filled field twice on the way in, and said "unselected" on the way
// out. Only a change of selection in the field that has the focus, and is
// reported to have it, goes on.
// From the call on, such reports are held back; every other report goes on
// to the screen reader as Qt made it. A window's activation is reported
// each time it changes, and the focus as soon as no popup is up.
#pragma once

#include <QString>

class QMenuBar;
class QWidget;

namespace zel {

void KeepScreenReaderReportsTrue();

// Tells a screen reader that `widget`, hidden a while, is shown again with
// what it holds. As a widget is shown, Qt reports that it is "showing" again
// but never that it is "visible" again, and a screen reader that learnt,
// while it was hidden, that it was neither, keeps it invisible: Orca's flat
// review passed over the hub's welcome panel and its list of bodies for the
// rest of the run once a body window had opened and closed. So the widget
// and every widget it shows are reported visible again, and are given new
// identities on the accessibility bus, which a screen reader knows nothing
// of yet and asks about afresh. Call it after the widget has been shown.
// Nothing happens while no screen reader listens (QAccessible::isActive).
void ReportShownAgain(QWidget& widget);

// Names each menu of `menuBar` by its caption on the bar, without its
// access-key mark, as a screen reader names it when the menu drops down
// with its first item. Unnamed, Orca said only the item: Alt+F said "Exit",
// not which menu it was in.
void NameMenusByTheirCaptions(QMenuBar& menuBar);

// `text` as a screen reader is to read it, where it shows on more than one
// line: a line that ends without a mark of punctuation ends with a full
// stop. A screen reader reads a line break as a blank, and ran a heading
// into the paragraph below it ("Placed in Virgo A sensible...") where a
// reader sees a pause. Every line break becomes one blank.
QString WithSentenceBreaks(const QString& text);

}  // namespace zel
