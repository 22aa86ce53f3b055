#include "windows/kit/program_language.h"

#include <QGuiApplication>
#include <QLocale>

namespace zel {
namespace {

// Set and read on the thread of the windows only.
QString& Language() {
    static QString language;
    return language;
}

}  // namespace

QString ProgramLanguage() { return Language(); }

Qt::LayoutDirection ReadingDirection(const QString& language) {
    return language.isEmpty() ? Qt::LeftToRight : QLocale(language).textDirection();
}

void SetProgramLanguage(const QString& language) {
    Language() = language;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
    // Set, not left to Qt's own translation of its layout direction, which
    // only a language Qt is translated into would carry: the windows read as
    // the language does, whatever Qt's files the system has.
    QGuiApplication::setLayoutDirection(ReadingDirection(language));
}

}  // namespace zel
