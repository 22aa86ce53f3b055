// Small builders shared by the windows: each makes one designed control
// with its objectName, font and twip geometry, so a window's construction
// reads like its design table.
#pragma once

#include <QString>

#include "windows/kit/design_types.h"

class QColor;
class QFont;
class QFrame;
class QLabel;
class QWidget;

namespace zel {

class LinkLabel;

// A label sized to its text at a designed position.
QLabel* AddSizedLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                      TwipPoint at);
// A label sized to its text where the design centres it: `designed`, the
// text as written (in English), sits at `at`, and `text` (the same in the
// user's language), longer or shorter, keeps its centre.
QLabel* AddCentredLabel(QWidget* parent, const QString& name, const QString& text,
                        const QString& designed, const QFont& font, TwipPoint at);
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

}  // namespace zel
