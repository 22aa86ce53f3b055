// Access keys (Alt with the letter after the "&" of a caption) are shortcuts
// of the top-level window, and Qt knows nothing of the windows inside it. A
// body window's menu bar and buttons share the hub's top-level window with
// the hub's own, and both use Alt+F, Alt+H, Alt+D and Alt+E. Qt takes two
// shortcuts for one key as ambiguous and then only moves the focus from one
// to the other: Alt+E in a body window would first go to the hub's Exit and,
// pressed again, close the hub.
//
// So a window that holds the focus claims its own keys before Qt looks for
// shortcuts (by accepting the ShortcutOverride event), and the key press
// that follows, which its controls let pass to it, does what the key is for:
//   - drops down the menu of its menu bar that has the key, with the
//     keyboard on that bar as Qt's own access keys leave it, or chooses the
//     item on the bar itself;
//   - presses the one button of its own that has the key, as a click would,
//     taking the focus to it;
//   - where two or more of its own buttons have the key, moves the focus to
//     the next of them at each press and presses none, as Qt does.
// Alt pressed and released alone goes to the menu bar of the window that
// has the focus, never to the hub's around it.
//
// Claiming does nothing else. Qt may ask about one key press twice: while a
// screen reader listens, Qt hands each key to it before any control sees
// it, delivers a copy once the screen reader lets it pass, and asks about
// the copy again. The key press arrives once either way, but late, after
// keys typed later that one of Qt's own shortcuts took at once: the hub's
// menus, dropped down that way, were closed again by the late Alt key. So
// the hub claims its keys in the same way.
#pragma once

class QEvent;
class QKeyEvent;
class QMenuBar;
class QObject;
class QWidget;

namespace zel {

// For a ShortcutOverride or a key press that reached `window`: deals with it
// as above and returns true (the event is accepted), or returns false when
// the key is none of the window's own.
bool HandleAccessKey(QWidget& window, QMenuBar* menuBar, QEvent& event);

// Whether the key is a candidate access key: Alt with a character. A
// control that would take the key as typing lets it pass to its window.
bool IsAccessKeyPress(const QKeyEvent& event);

// A menu bar that has the keyboard (after Alt alone, or Esc from one of its
// menus) takes Alt with a letter as a letter that highlights its item, and
// Donate's key only highlighted Donate. The bar lets such keys go on to
// `menuBar`'s window instead, where they do what they do everywhere else.
void PassAccessKeysOn(QMenuBar& menuBar);

// A menu bar takes Alt pressed and released with no key between for a wish
// to highlight it, and it learns of the press from the ShortcutOverride
// question. When a screen reader listens, the copy of an Alt press comes
// in late, after the key that followed it, and can fall just before the
// real release of Alt: a menu bar took the two for Alt alone and took the
// focus, and the key's own copy then opened the hub's menu instead of a
// body window's, went to the hub's Exit, or chose nothing. While `owner`
// lives, the question about a copy of Alt, which Qt asks as it delivers the
// copy, is answered before any menu bar hears it.
void KeepRepeatedAltFromMenuBars(QObject& owner);

}  // namespace zel
