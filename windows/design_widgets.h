// Small builders shared by the windows: each makes one designed control
// with its objectName, font and twip geometry, so a window's construction
// reads like its design table.
#pragma once

#include <QString>

#include "design_types.h"

class QColor;
class QFont;
class QFrame;
class QLabel;
class QMenuBar;
class QWidget;

namespace zel {

class LinkLabel;
class WindowHost;

// A label sized to its text at a designed position.
QLabel* AddSizedLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                      TwipPoint at);
// A word-wrapping label filling a designed rectangle.
QLabel* AddTextBlock(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                     const TwipRect& rect, Qt::Alignment alignment);
// The widget fills its background with `colour`, whatever the desktop's.
void SetBackground(QWidget* widget, const QColor& colour);
// The widget's text (a label's, a panel's children's) in `colour`.
void SetTextColour(QWidget* widget, const QColor& colour);
// A control that paints its own face: every background role in `face` and
// every text role in `text`, whatever the desktop's.
void SetFaceColours(QWidget* widget, const QColor& face, const QColor& text);

// A borderless panel.
QFrame* AddPanel(QWidget* parent, const QString& name, const TwipRect& rect);
// A word-wrapping link label filling a designed rectangle.
LinkLabel* AddLink(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                   const TwipRect& rect, Qt::Alignment alignment);

// Enter presses whichever push button of `window` has the focus, as Space
// does. Outside a dialog a Qt button takes Enter only as a default button,
// and a default button looks different, here on faces the design fixes; so
// the window's buttons are watched for Enter instead. Call it once the
// window's buttons exist.
void PressFocusedButtonOnEnter(QWidget& window);

// What the hub's and every body window's menu bar have after the File
// menu: the Help menu, "&Donate", and "Make Money &Online", which is part of
// the design but switched off for good. Each item runs under the guard
// (guard.h): a page or the about window that fails to open is let go.
struct HelpMenuDesign {
    // The Help menu's mnuUpdate, whose access key differs between windows.
    const char* updateCaption;
    // "mkmoney" in the hub, "mnuMakeMoneyOnline" in the body windows.
    const char* makeMoneyName;
};
void AddHelpAndDonateMenus(QMenuBar& menuBar, QWidget& window, WindowHost& host,
                           const HelpMenuDesign& design);

}  // namespace zel
