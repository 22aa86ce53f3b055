// The user's base folders, by the XDG base directory rules: each comes from
// its environment variable when that holds an absolute path, else (where the
// rules give one) from its default under the home folder. A relative value is
// invalid by those rules and ignored, as an unset or empty one is; a relative
// HOME is no home folder either. Every folder the program takes from the
// environment comes through here, so that no file of the program ever lands
// below whatever the current folder happens to be.
//
// Paths are in the file system's encoding, as the kernel takes them.
#pragma once

#include <QByteArray>

namespace zel {

// $XDG_RUNTIME_DIR; empty when it is not absolute (there is no default).
QByteArray RuntimeFolder();
// $XDG_CONFIG_HOME, else $HOME/.config; empty when neither is absolute.
QByteArray ConfigHome();
// $XDG_CACHE_HOME, else $HOME/.cache; empty when neither is absolute.
QByteArray CacheHome();

}  // namespace zel
