#include "settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace zel {

namespace {

constexpr char kOrganisation[] = "ZelOrbit";
constexpr char kApplicationName[] = "ZelOrbit";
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

// QSettings shares one parsed copy of a file among all its objects, and only
// the object that parsed the file hears of a format error: a later object
// says NoError about a file that it would then rewrite without the lines it
// could not parse. A copy under a fresh name is parsed afresh.
bool ParsesCleanly(const QString& fileName) {
    const QFileInfo file(fileName);
    if (!file.exists()) {
        return true;
    }
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        return false;
    }
    const QString copy = folder.filePath(QStringLiteral("probe.ini"));
    if (!QFile::copy(fileName, copy)) {
        return false;
    }
    const QSettings probe(copy, QSettings::IniFormat);
    // The lines of a section are parsed only when the section is first used,
    // so a fresh object reports only broken section headers. Asking for every
    // key parses them all.
    probe.allKeys();
    return probe.status() == QSettings::NoError;
}

// Where QSettings keeps the file, worked out without creating a QSettings.
QString UserFileName() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/%1/%2.ini").arg(QLatin1String(kOrganisation),
                                            QLatin1String(kApplicationName));
}

// QSettings reads the whole file as soon as it is created. Something else
// under the file's name, a FIFO or a device, could keep that read waiting or
// going for ever, so only a regular file, or nothing yet, is taken for the
// store.
bool IsFileOrNothing(const QString& fileName) {
    const QFileInfo file(fileName);
    return file.isFile() || !file.exists();
}

QString SettingPath(const QString& key) {
    return QStringLiteral("%1/%2").arg(QLatin1String(kSection), ScrambleSetting(key));
}

}  // namespace

QString ScrambleSetting(const QString& text) { return Shift(text, kSettingShift); }

QString UnscrambleSetting(const QString& text) { return Shift(text, -kSettingShift); }

// A fresh QSettings for every call: QSettings keeps an error status for the
// life of the object, and a new one sees the file as it is on disk now.
std::optional<QString> IniSettingsStore::Read(const QString& key) {
    if (!IsFileOrNothing(UserFileName())) {
        return std::nullopt;
    }
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, kOrganisation,
                             kApplicationName);
    if (settings.status() != QSettings::NoError || !ParsesCleanly(settings.fileName())) {
        return std::nullopt;
    }
    return UnscrambleSetting(settings.value(SettingPath(key)).toString());
}

bool IniSettingsStore::Write(const QString& key, const QString& value) {
    if (!IsFileOrNothing(UserFileName())) {
        return false;
    }
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, kOrganisation,
                       kApplicationName);
    // QSettings drops the lines it cannot parse when it writes a file back, so
    // a file it could not read is left exactly as it is.
    if (settings.status() != QSettings::NoError || !ParsesCleanly(settings.fileName())) {
        return false;
    }
    settings.setValue(SettingPath(key), ScrambleSetting(value));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString IniSettingsStore::FileName() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, kOrganisation, kApplicationName)
        .fileName();
}

}  // namespace zel
