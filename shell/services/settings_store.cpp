#include "shell/services/settings_store.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <memory>

#include "shell/services/user_folders.h"
#include "windows/kit/app_identity.h"

namespace zel {

namespace {

// The settings live under the program's name, as organisation and as
// application: <config folder>/ZelOrbit/ZelOrbit.ini.
constexpr const char* kOrganisation = kProgramName;
constexpr const char* kApplicationName = kProgramName;
constexpr char kSection[] = "Settings";
constexpr int kHighestCode = 255;

// Shifts every code by `by` and reverses the order of the characters.
QString Shift(const QString& text, int by) {
    QString result;
    result.reserve(text.size());
    for (auto it = text.crbegin(); it != text.crend(); ++it) {
        const int code = it->unicode();
        if (code > kHighestCode) {
            continue;  // no Latin-1 code to shift
        }
        const int shifted = code + by;
        if (shifted < 0 || shifted > kHighestCode) {
            continue;
        }
        result.append(QChar(shifted));
    }
    return result;
}

// The characters QSettings skips before a line and those that end, quote or
// split one.
bool IsIniSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }

// One line of an INI text as QSettings reads it, from `pos` on: leading
// blanks and comment lines (';' first) are skipped; a line ends at a line
// break or at a ';' outside double quotes; a backslash takes the character
// after it, line break included, into the line. `equals` is the offset of
// the first '=' outside quotes, or -1. False at the end of the text.
bool NextIniLine(QByteArrayView data, qsizetype& pos, QByteArrayView& line, qsizetype& equals) {
    const qsizetype size = data.size();
    qsizetype start = pos;
    while (start < size && IsIniSpace(data[start])) {
        ++start;
    }
    equals = -1;
    bool inQuotes = false;
    qsizetype i = start;
    while (i < size) {
        const char ch = data[i++];
        if (ch == '=') {
            if (!inQuotes && equals < 0) {
                equals = i - 1 - start;
            }
        } else if (ch == '\n' || ch == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char escaped = data[i++];
                if (i < size && ((escaped == '\n' && data[i] == '\r') ||
                                 (escaped == '\r' && data[i] == '\n'))) {
                    ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == ';') {
            if (i == start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r') {
                    ++i;
                }
                while (i < size && IsIniSpace(data[i])) {
                    ++i;
                }
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line = data.sliced(start, i - start);
    return !line.isEmpty();
}

// Whether QSettings reads `bytes` as an INI file without a format error:
// every line that opens a section name with '[' closes it with ']', and
// every other line holds an '=' outside quotes. QSettings keeps a file it
// has parsed once for all its later objects, and only the object that
// parsed it hears of an error, so the bytes are judged here, in memory,
// every time. A UTF-8 byte order mark is text like any other, as it is to
// Qt 6.4: a first line that starts with one is no section name. (Where Qt
// skips the mark, such a file is merely left alone.)
bool IsWellFormedIni(QByteArrayView bytes) {
    qsizetype pos = 0;
    QByteArrayView line;
    qsizetype equals = -1;
    while (NextIniLine(bytes, pos, line, equals)) {
        if (line.startsWith('[') ? !line.contains(']') : equals < 0) {
            return false;
        }
    }
    return true;
}

// The file as it is now: nothing yet, or a file that can be read, holds no
// more than kLargestSettingsFile bytes and parses cleanly. Of a larger file,
// however large, one byte beyond the bound is read, and no more.
bool ReadsCleanly(const QString& fileName) {
    QFile file(fileName);
    if (!file.exists()) {
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.read(kLargestSettingsFile + 1);
    return bytes.size() <= kLargestSettingsFile && IsWellFormedIni(bytes);
}

// <config home>/ZelOrbit, in the file system's encoding; empty when the user
// has no configuration folder.
QByteArray SettingsFolder() {
    const QByteArray configHome = ConfigHome();
    return configHome.isEmpty() ? QByteArray() : configHome + '/' + kOrganisation;
}

// <config home>/ZelOrbit/ZelOrbit.ini, where QSettings keeps the file of the
// user scope, but with the config home taken by the XDG rules (a relative
// $XDG_CONFIG_HOME, which QSettings would take as it is, does not count).
// Empty when the user has no configuration folder, and when the folder's
// name is not valid UTF-8, the encoding Qt gives file names: QSettings takes
// its file by a name in text, and such a name would come back from the text
// as another one, a folder beside the user's with U+FFFD in place of the
// bytes that are no UTF-8.
QString UserFileName() {
    const QByteArray folder = SettingsFolder();
    const QByteArray file = folder + '/' + kApplicationName + ".ini";
    const QString fileName = QFile::decodeName(file);
    if (folder.isEmpty() || QFile::encodeName(fileName) != file) {
        return {};
    }
    return fileName;
}

// Whether a user other than this one may create, rename or remove files in
// `folder`: it is another user's, or its mode lets others write to it, or
// its group, unless that group is this user's private group. (Where each
// user has a group of their own, of their name and with no other members, a
// umask of 002 makes folders writable by that group, and so by the user
// alone.) A link to a folder is judged by the folder.
bool OthersMayWriteIn(const QByteArray& folder) {
    struct stat status {};
    if (::stat(folder.constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return false;  // nothing can be in it
    }
    if (status.st_uid != ::geteuid() || (status.st_mode & S_IWOTH) != 0) {
        return true;
    }
    if ((status.st_mode & S_IWGRP) == 0) {
        return false;
    }
    const passwd* user = ::getpwuid(::geteuid());
    const QByteArray userName = user != nullptr ? QByteArray(user->pw_name) : QByteArray();
    const group* owners = ::getgrgid(status.st_gid);
    if (userName.isEmpty() || owners == nullptr || userName != owners->gr_name) {
        return true;
    }
    for (char** member = owners->gr_mem; *member != nullptr; ++member) {
        if (userName != *member) {
            return true;
        }
    }
    return false;
}

// QSettings reads the whole file as soon as it is created. Something else
// under the file's name, a FIFO or a device, could keep that read waiting or
// going for ever, so only a regular file, or nothing yet, is taken for the
// store.
bool IsFileOrNothing(const QString& fileName) {
    const QFileInfo file(fileName);
    return file.isFile() || !file.exists();
}

// Whether `status` is that of a lock file QLockFile may be handed: a regular
// file of this user's, no larger than kLargestSettingsLock. QLockFile opens
// the lock it finds with a plain open, which waits for ever on a FIFO, and
// reads it line by line without a bound, which goes on for ever on a device
// and takes the whole of a large file. Anything else under the lock's name
// is never opened.
bool IsLockFileToHandOn(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
           status.st_size <= kLargestSettingsLock;
}

void WarnSettingsLockHeld(const QString& lockName) {
    qWarning(
        "Settings skipped for this run: %ls stays locked. If no program is writing the "
        "settings, remove it.",
        qUtf16Printable(lockName));
}

// Whether the lock QSettings takes before it writes `fileName` stays taken
// for longer than kSettingsLockWait; if so, says so on the terminal.
// QSettings would wait for it for ever: a folder or a dangling link under
// its name, or a stale lock file that this user may not open for writing
// (read-only, or another user's), cannot be removed, and a lock file that
// QLockFile cannot parse counts as stale only once it is 30 s old. So where
// anything stands under the lock's name, the lock is taken here first, with
// a time limit, and let go at once. Where nothing does, the usual case,
// there is nothing to wait for, and no lock file is written and synced to
// disk on every start. A lock that cannot be taken for other reasons, a
// folder not made yet or one that may not be written to, makes QSettings
// fail at once, not wait.
//
// What stands there is judged by lstat, which opens nothing and follows no
// link: anything but a small regular file of this user's (IsLockFileToHandOn)
// counts as a lock that is held, at once, without being opened. A link
// counts as held whatever it leads to.
//
// QSettings takes the lock anew right after; only a program that took it in
// the moment between could still keep it waiting: one writing these same
// settings, which lets it go again, or one blocking it on purpose with this
// user's own rights. Taking the lock here while QSettings writes would not
// close that gap: QSettings would wait for this process's own lock. The same
// holds for a file swapped in under the lock's name between the lstat here
// and QLockFile's open: only one who may create files in the settings folder
// can do that, and OpenSettings makes sure that no one but this user may.
bool SettingsLockBlocked(const QString& fileName) {
    const QString lockName = fileName + QStringLiteral(".lock");
    struct stat status {};
    if (::lstat(QFile::encodeName(lockName).constData(), &status) != 0) {
        return false;
    }
    if (!IsLockFileToHandOn(status)) {
        WarnSettingsLockHeld(lockName);
        return true;
    }
    QLockFile lock(lockName);
    if (lock.tryLock(kSettingsLockWait) || lock.error() != QLockFile::LockFailedError) {
        return false;
    }
    WarnSettingsLockHeld(lockName);
    return true;
}

// The store's file, read by a fresh QSettings, when it may be read and
// written; null otherwise. A fresh QSettings for every call: QSettings keeps
// an error status for the life of the object, and a new one sees the file as
// it is on disk now. QSettings drops the lines it cannot parse when it
// writes a file back, so a file it could not read is left exactly as it is.
// Only the user's own file is read: no system-wide file stands in for a
// setting it lacks, as one would behind QSettings's user scope.
//
// Everything in the settings folder is judged first and used by its name
// after; that holds only while no one else can change what stands there in
// between (put a FIFO where the file or a lock file was). So where others
// may write in the folder, the settings are skipped for the run, and the
// terminal says so. (The folders above it, the home and the configuration
// home, are trusted, as by every program that keeps its files there.)
std::unique_ptr<QSettings> OpenSettings() {
    const QByteArray folder = SettingsFolder();
    const QString fileName = UserFileName();
    if (fileName.isEmpty()) {
        if (!folder.isEmpty()) {
            qWarning(
                "Settings skipped for this run: the name of the folder %s is not valid "
                "UTF-8.",
                folder.toPercentEncoding("/").constData());
        }
        return nullptr;
    }
    if (OthersMayWriteIn(folder)) {
        qWarning(
            "Settings skipped for this run: other users may write in %ls. Make it yours "
            "alone: chmod go-w %ls",
            qUtf16Printable(QFile::decodeName(folder)), qUtf16Printable(QFile::decodeName(folder)));
        return nullptr;
    }
    if (!IsFileOrNothing(fileName) || !ReadsCleanly(fileName) || SettingsLockBlocked(fileName)) {
        return nullptr;
    }
    auto settings = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
    if (settings->status() != QSettings::NoError) {
        return nullptr;
    }
    return settings;
}

QString SettingPath(const QString& key) {
    return QStringLiteral("%1/%2").arg(QLatin1String(kSection), ScrambleSetting(key));
}

}  // namespace

QString ScrambleSetting(const QString& text) { return Shift(text, kSettingShift); }

QString UnscrambleSetting(const QString& text) { return Shift(text, -kSettingShift); }

std::optional<QString> IniSettingsStore::Read(const QString& key) {
    const std::unique_ptr<const QSettings> settings = OpenSettings();
    if (settings == nullptr) {
        return std::nullopt;
    }
    return UnscrambleSetting(settings->value(SettingPath(key)).toString());
}

bool IniSettingsStore::Write(const QString& key, const QString& value) {
    const std::unique_ptr<QSettings> settings = OpenSettings();
    if (settings == nullptr) {
        return false;
    }
    settings->setValue(SettingPath(key), ScrambleSetting(value));
    settings->sync();
    return settings->status() == QSettings::NoError;
}

QString IniSettingsStore::FileName() { return UserFileName(); }

}  // namespace zel
