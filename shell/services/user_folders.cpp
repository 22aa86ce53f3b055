#include "shell/services/user_folders.h"

#include <QtGlobal>

namespace zel {

namespace {

// The variable's value when it is an absolute path; empty otherwise.
QByteArray AbsolutePath(const char* variable) {
    QByteArray value = qgetenv(variable);
    return value.startsWith('/') ? value : QByteArray();
}

// $variable, else <home>/<belowHome>.
QByteArray BaseFolder(const char* variable, const char* belowHome) {
    const QByteArray folder = AbsolutePath(variable);
    if (!folder.isEmpty()) {
        return folder;
    }
    const QByteArray home = AbsolutePath("HOME");
    return home.isEmpty() ? QByteArray() : home + '/' + belowHome;
}

}  // namespace

QByteArray RuntimeFolder() { return AbsolutePath("XDG_RUNTIME_DIR"); }

QByteArray ConfigHome() { return BaseFolder("XDG_CONFIG_HOME", ".config"); }

QByteArray CacheHome() { return BaseFolder("XDG_CACHE_HOME", ".cache"); }

}  // namespace zel
