// The language the program speaks, for what its translation cannot say by
// itself: how the language writes a name in capitals (Turkish writes i as a
// dotted capital I, German writes most names as English does). The service
// that installs a translation sets it; it stays empty in English, the
// program as designed, whatever the desktop's locale.
#pragma once

#include <QString>

namespace zel {

// The program's language as its translation file names it ("de", "pt_BR"),
// or empty for English.
QString ProgramLanguage();
void SetProgramLanguage(const QString& language);

}  // namespace zel
