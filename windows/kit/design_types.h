// The vocabulary every window design is written in: positions and sizes in
// twips (relative to the enclosing container, exactly as designed), colours
// as #RRGGBB or the desktop's button face, and fonts as points, bold and
// underline. The designs themselves are tables of these, each beside its
// window: windows/body_design.h, shell/hub/hub_design.h,
// shell/about/about_design.h and shell/exit_screen/exit_screen_design.h.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <functional>
#include <string_view>

#include "windows/kit/twips.h"

namespace zel {

// Texts of the engine (catalogue, body names) are UTF-8.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct TwipPoint {
    int left;
    int top;
    QPoint ToPixels() const { return PxPoint(left, top); }
};

struct TwipSize {
    int width;
    int height;
    QSize ToPixels() const { return PxSize(width, height); }
};

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
    QRect ToPixels() const { return PxRect(left, top, width, height); }
};

// Whether `r`, placed relative to a container of `width` x `height`, lies
// wholly inside it.
constexpr bool Inside(const TwipRect& r, int width, int height) {
    return r.left >= 0 && r.top >= 0 && r.left + r.width <= width && r.top + r.height <= height;
}

// Whether two rectangles of one container share any area.
constexpr bool Overlap(const TwipRect& a, const TwipRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// ------------------------------------------------------------------ colours

// A designed colour: an exact #RRGGBB, or the desktop's button face.
struct DesignColour {
    enum class Kind { Rgb, DesktopButtonFace };
    Kind kind;
    QRgb rgb;

    // The colour on screen, with the button face taken from `palette`.
    QColor Resolve(const QPalette& palette) const;
    // The colour as a style-sheet value.
    QString StyleValue() const;
};
constexpr DesignColour Rgb(QRgb rgb) { return {DesignColour::Kind::Rgb, rgb}; }
// Whatever face the desktop gives its buttons.
inline constexpr DesignColour kDesktopButtonFace{DesignColour::Kind::DesktopButtonFace, 0};
// The fixed grey face of the hub's and the about window's buttons.
inline constexpr DesignColour kGreyButtonFace = Rgb(0xC0C0C0);

// Colours come in pairs. The designs give buttons a face of their own and
// leave their text to the desktop, whose default was black: on the fixed
// face the text stays black whatever the desktop's colours.
inline constexpr DesignColour kButtonText = Rgb(0x000000);

// The body windows' flat buttons and result panels have a 1px edge of their
// face darkened by this much, in QColor::darker's terms.
inline constexpr int kFaceEdgeDarkness = 150;

// How far apart two colours are for the eye: the ratio of their relative
// luminances (each plus 0.05), from 1 (the same) to 21 (black and white).
double ContrastRatio(const QColor& first, const QColor& second);
// Text that reads easily: at least this ratio to its background.
inline constexpr double kReadableContrast = 4.5;

// The text colour of a link label with the design's `text` colour on the
// design's `background`. Where the background is the desktop's button face,
// the design's colour stays only while it reads on this desktop's face (blue
// on a light desktop); on a dark face the link takes the desktop's button
// text, since the desktop chose the background.
QColor LinkTextColour(const DesignColour& text, const DesignColour& background,
                      const QPalette& palette);

// -------------------------------------------------------------------- fonts

// The point sizes the designs use more than once.
inline constexpr double kSmallPoints = 8.25;
inline constexpr double kLargePoints = 9.0;
inline constexpr double kLargerPoints = 9.75;

struct FontDesign {
    double points;
    bool bold = false;
    bool underline = false;
};

// The families every design font names: Verdana where it is installed,
// else DejaVu Sans, which is close to it in shape and width, else both, for
// fontconfig to find a stand-in. Only an installed family is named: a font
// that names a missing one makes every request for it search fontconfig's
// fallbacks. Asked of the font database once, after the application object
// exists.
QStringList ChooseDesignFamilies(const QStringList& installed);

// The families made for a script that Verdana lacks, best first: the
// language's letters are drawn in the first of them installed, named before
// the design's, and the design's font draws what it lacks (Latin letters
// beside Arabic); a family that has Latin letters too (Noto Sans CJK JP)
// draws the whole text alone, as the language's desktop draws it. A script
// Verdana has (Latin, Cyrillic, Greek) gets none.
// (A family that draws a script has lines as high as its marks need: Noto
// Sans Arabic's are half as high again as Verdana's, Noto Sans CJK JP's a
// fifth; the program's style draws wrapped text at Verdana's pitch.)
// Where none of them is installed, the first installed family that has the
// script stands in, so a script is never left to fontconfig's guess.
QStringList ScriptFamiliesFor(const QString& language);
// `havingTheScript` is asked only where no made family is installed: it
// has Qt look at every installed font's letters.
QStringList ChooseScriptFamily(const QStringList& made, const QStringList& installed,
                               const std::function<QStringList()>& havingTheScript);

// The design's families in the program's language (ProgramLanguage): the
// family for its script, where it needs one, then the design's where that
// family lacks Latin letters.
const QStringList& DesignFamilies();

// Sets the program's language (SetProgramLanguage), and the application's
// font (menus, message boxes), where the program gave it the design's
// families, to the design's families in that language.
void SetProgramLanguageAndFonts(const QString& language);

QFont DesignFont(double points, bool bold, bool underline = false);
inline QFont DesignFont(const FontDesign& font) {
    return DesignFont(font.points, font.bold, font.underline);
}

// ------------------------------------------------------------------- texts

// A caption as designed ("&&" for a literal ampersand, "&" before an access
// key) turned into the text a label shows: "&&" becomes "&".
QString ShownCaption(const QString& designed);

}  // namespace zel
