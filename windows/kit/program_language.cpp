#include "windows/kit/program_language.h"

namespace zel {
namespace {

// Set and read on the thread of the windows only.
QString& Language() {
    static QString language;
    return language;
}

}  // namespace

QString ProgramLanguage() { return Language(); }

void SetProgramLanguage(const QString& language) { Language() = language; }

}  // namespace zel
