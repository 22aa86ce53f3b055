// Texts on one line in rooms of the design's size, whatever the language and
// the font: a caption, a button's text or a one-line label that the design's
// font does not fit into the room its control gives it (a translation longer
// than the English, or a stand-in for Verdana that runs wider) is drawn a
// little smaller, a quarter point at a time, never below the smallest size
// the designs use (kSmallPoints). One that does not fit even at that size
// has its letters set closer, a percent of their width at a time, where no
// more than kTightestSpacing makes it fit (Swiss German's "Schliessen" on
// the narrow Exit buttons, in DejaVu Sans); where not even that does, it
// stays as it is at the smallest size. A text that fits keeps the design's
// font, as every English text does.
//
// The room: a label's contents, a flat button's inside its focus edge, a
// push button's and a check box's inside the style's margins, a group box's
// caption along its top edge. A label that wraps fits when its lines, as
// wide as its contents, lie within it (a reading that needs more lines
// makes its panel taller, see windows/display_window.h).
//
// Every text the program's style draws (a label's, a button's), wrapped or
// not, is drawn in lines at most as high as Verdana's at the font's size
// (LinePitch): the designs give a text the height of its lines in Verdana,
// and stand-ins such as Noto Sans or URW Gothic keep more room above their
// capitals for marks that Latin text seldom has, which would push a text's
// last line out of its room. DejaVu Sans has Verdana's pitch at every size
// the designs use, and Qt draws it as ever.
#pragma once

class QFont;
class QPainter;
class QRect;
class QString;
class QWidget;

namespace zel {

// The steps a font is made smaller by.
inline constexpr double kFitStep = 0.25;

// The closest the letters of a text that does not fit at the smallest size
// are set, as a percentage of their width (QFont::PercentageSpacing): a few
// percent that a reader does not notice.
inline constexpr int kTightestSpacing = 96;

// A control whose font was made smaller holds its designed size, in points,
// in this property, for the tests to report.
inline constexpr char kDesignedPointsProperty[] = "zelDesignedPoints";

// Fits the control's text into its room as above. Call it once the control
// has its text, its font and its size.
void FitTextToRoom(QWidget& control);

// Verdana's line spacing, in ems.
inline constexpr double kVerdanaLineSpacing = (2059.0 + 430.0) / 2048.0;

// The height in pixels of a line of text in `font`, from one line to the
// next: its own line spacing, or Verdana's at its size where that is less.
int LinePitch(const QFont& font);

// The rectangle a plain text takes in `room` with QPainter::drawText's
// `flags` (alignment, Qt::TextWordWrap, Qt::TextShowMnemonic ...), drawn in
// lines of LinePitch(): as Qt measures it where the font's own line spacing
// is no more than that.
QRect TextRect(const QFont& font, const QRect& room, int flags, const QString& text);
// Draws it there with the painter's pen, in `font`: as QPainter::drawText
// does where the font's line spacing is no more than LinePitch().
void DrawText(QPainter& painter, const QFont& font, const QRect& room, int flags,
              const QString& text);

}  // namespace zel
