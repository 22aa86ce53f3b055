// Small builders shared by the body windows: each makes one designed control
// with its objectName, font and twip geometry, so a window's construction
// reads like its design table.
#pragma once

#include <QString>
#include <string_view>

#include "body_design.h"

class QFont;
class QFrame;
class QLabel;
class QMenuBar;
class QWidget;

namespace zel {

class LinkLabel;
class WindowHost;

// Catalogue texts are UTF-8.
QString FromUtf8(std::string_view text);

// A plain-text label with the given font, not yet placed.
QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font);
// A label sized to its text at a designed position.
QLabel* AddSizedLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                      TwipPoint at);
// A word-wrapping label filling a designed rectangle.
QLabel* AddTextBlock(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                     const TwipRect& rect, Qt::Alignment alignment);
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

// What every body window's menu bar has after its File menu: the Help menu
// (its update item captioned `updateCaption`), "&Donate", and "Make Money
// &Online", which is part of the design but switched off for good.
void AddHelpAndDonateMenus(QMenuBar& menuBar, QWidget& window, WindowHost& host,
                           const QString& updateCaption);

}  // namespace zel
