// The language the program speaks, for what its translation cannot say by
// itself: how the language writes a name in capitals (Turkish writes i as a
// dotted capital I, German writes most names as English does), which way it
// reads (Arabic right to left, every window mirrored) and which font draws
// its script. The service that installs a translation sets it; it stays
// empty in English, the program as designed, whatever the desktop's locale.
#pragma once

#include <QString>
#include <Qt>

namespace zel {

// The program's language as its translation file names it ("de", "pt_BR"),
// or empty for English.
QString ProgramLanguage();
// Sets the language, and with it the application's layout direction (see
// SetProgramLanguageAndFonts in design_types.h for its fonts too).
void SetProgramLanguage(const QString& language);

// Which way `language` reads: right to left for Arabic or Hebrew.
Qt::LayoutDirection ReadingDirection(const QString& language);

}  // namespace zel
