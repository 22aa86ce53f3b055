// Texts in the user's language. Every text a user meets is written in
// English where it is defined, and marked there for the translation tools:
// QT_TRANSLATE_NOOP(group, text) in the windows' designs, ZEL_TEXT(group,
// text) in the engine (engine/texts.h). A window shows it through
// Translated, with the same group, where it shows it. Without a translation
// (English, or a language the program does not speak) the text stays as
// written.
#pragma once

#include <cassert>
#include <string_view>

#include <QCoreApplication>
#include <QString>

namespace zel {

// `text` (a marked text, as written: its characters run on to a closing
// null) in the user's language.
inline QString Translated(const char* group, std::string_view text) {
    assert(text.data()[text.size()] == '\0');
    return QCoreApplication::translate(group, text.data());
}

// One of Qt's own texts, as Qt shows it: `qtClass` is the Qt class that
// shows it ("QMdiSubWindow"). The translation tools do not take it for one
// of the program's texts.
inline QString QtOwnText(const char* qtClass, const char* text) {
    return QCoreApplication::translate(qtClass, text);
}

}  // namespace zel
