// The per-user settings store: text values kept under the application name
// "ZelOrbit" and the section "Settings". Key names and values never reach
// the disk in clear; both go through ScrambleSetting on the way in, and
// values come back through UnscrambleSetting.
#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace zel {

// Works on the characters as Latin-1 codes: each code moves up by
// kSettingShift and the character goes in front of the result, so the output
// comes out reversed. A character outside Latin-1, or one whose new code
// leaves 0..255, is dropped.
QString ScrambleSetting(const QString& text);
// The inverse: codes move down by kSettingShift, again reversing the order.
// UnscrambleSetting(ScrambleSetting(t)) == t whenever every code of t lies
// in 0..170.
QString UnscrambleSetting(const QString& text);

inline constexpr int kSettingShift = 85;

// The largest settings file the store reads. The program's own file holds one
// short line under its section; a larger file is none it wrote, and is
// treated as damaged without being read whole.
inline constexpr qint64 kLargestSettingsFile = 64 * 1024;
// How long the store waits for the lock QSettings takes beside the file
// before it writes (see IniSettingsStore).
inline constexpr std::chrono::milliseconds kSettingsLockWait{2000};
// The largest lock file the store waits for. Qt's own hold a process number,
// a program name, a host name and two machine ids: less than 200 bytes. A
// larger file is no lock Qt wrote, and counts as held without being read.
inline constexpr qint64 kLargestSettingsLock = 4 * 1024;

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The value stored under `key`: empty when it was never written, no value
    // at all when the store cannot be read.
    virtual std::optional<QString> Read(const QString& key) = 0;
    // Stores `value` under `key`, replacing any earlier value. False when the
    // store could not be written; an unreadable store is never written over.
    virtual bool Write(const QString& key, const QString& value) = 0;
};

// The real store: an INI file in the user's configuration folder,
// <config home>/ZelOrbit/ZelOrbit.ini (see user_folders.h), written
// atomically by QSettings. Without a configuration folder there is no store:
// nothing can be read or written.
//
// QSettings writes only under its lock file, ZelOrbit.ini.lock, and waits
// for that lock without a time limit. Where the lock cannot be taken within
// kSettingsLockWait (a lock file that cannot be removed), or where anything
// but a regular file of the user's of at most kLargestSettingsLock bytes
// stands under its name (a folder, a link, a FIFO, a device, a larger file,
// another user's file: none of them is opened), the store can be neither
// read nor written, and says so on the terminal. Read checks this too, so
// that the reminder, which reads first, skips the settings for the run and
// asks no question whose answer could not be stored. So it does where other
// users may write in the settings folder, and where the folder's name is not
// valid UTF-8.
class IniSettingsStore final : public SettingsStore {
public:
    std::optional<QString> Read(const QString& key) override;
    bool Write(const QString& key, const QString& value) override;

    // The file behind the store; empty when the user has no configuration
    // folder.
    static QString FileName();
};

}  // namespace zel
