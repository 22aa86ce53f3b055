// The engine's texts are written in English, where they are defined, and
// shown in the user's language by the windows. The engine knows nothing of
// translation: ZEL_TEXT only marks a text for the translation tools (which
// read it as Qt's QT_TRANSLATE_NOOP), and stands for the text itself. Its
// first argument names the group of texts the translators see it in, one
// of those below; a window translates the text in the same group.
//
// The engine's interface stays English: lookups and comparisons use these
// texts as they are written, never a translation.
#pragma once

#define ZEL_TEXT(group, text) text

namespace zel::text_group {

// Each body's window texts, its paragraphs and the shared default paragraph.
inline constexpr char kCatalogue[] = "Catalogue";
// "Aries" ... "Pisces".
inline constexpr char kSigns[] = "Signs";
// "January" ... "December".
inline constexpr char kMonths[] = "Months";
// What validation says about the birth data and the name box.
inline constexpr char kValidation[] = "Validation";
// The bodies' names, "Ceres" ... "Vesta", where a window names a body alone.
inline constexpr char kBodies[] = "Bodies";

}  // namespace zel::text_group
