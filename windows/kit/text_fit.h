// Texts on one line in rooms of the design's size, whatever the language and
// the font: a caption, a button's text or a one-line label that the design's
// font does not fit into the room its control gives it (a translation longer
// than the English, or a stand-in for Verdana that runs wider) is drawn a
// little smaller, a quarter point at a time, never below the smallest size
// the designs use (kSmallPoints). A text that fits keeps the design's font,
// as every English text does.
//
// The room: a one-line label's contents, a flat button's inside its focus
// edge, a push button's and a check box's inside the style's margins, a
// group box's caption along its top edge. A label that wraps is left as it
// is: its text takes lines, not width (a reading that needs more lines makes
// its panel taller, see windows/display_window.h).
#pragma once

class QWidget;

namespace zel {

// The steps a font is made smaller by.
inline constexpr double kFitStep = 0.25;

// A control whose font was made smaller holds its designed size, in points,
// in this property, for the tests to report.
inline constexpr char kDesignedPointsProperty[] = "zelDesignedPoints";

// Fits the control's text into its room as above. Call it once the control
// has its text, its font and its size.
void FitTextToRoom(QWidget& control);

}  // namespace zel
