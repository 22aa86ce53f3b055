// The scrambled settings store: the scrambling itself, and the real store's
// file as another program (or a fresh QSettings) sees it.
#include <dirent.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#include "scoped_variable.h"
#include "shell/services/settings_store.h"

namespace zel {

using test::ScopedVariable;

namespace {

// What an environment variable holds.
enum class Value { Unset, Empty, Relative, Absolute };

// What stands under the name of QSettings's lock file.
enum class Lock { Folder, Fresh, Old, OldAtTheBound, OldOverTheBound, LinkToOld };

// Who may write in the settings folder, besides its owner.
enum class Writers { OwnerOnly, PrivateGroup, OtherGroup, Everyone, OtherOwner, LinkToOwn };

// Builds a string with one UTF-16 unit per code, so test rows can name characters such as C1
// controls by number instead of by escapes.
QString FromCodes(const QList<int>& codes) {
    QString text;
    for (const int code : codes) {
        text += QChar(code);
    }
    return text;
}

// The peak resident set size (VmHWM) since the last ResetPeakResident, in
// KiB; -1 if unknown.
qint64 PeakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return -1;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:")) {
            // mid(6) skips the six characters of "VmHWM:"; trimming and splitting on blanks leaves
            // the count ahead of its "kB" unit.
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}

// Writing "5" to clear_refs makes Linux reset the peak resident size to the current one, so a
// later PeakResidentKiB measures only what happened since; false where the file cannot be written.
bool ResetPeakResident() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // Fails if the open fails or the single byte is not written.
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// Both bounds are inclusive: AllCodes(0, 170) holds 171 characters.
QString AllCodes(int from, int to) {
    QString text;
    for (int code = from; code <= to; ++code) {
        text += QChar(code);
    }
    return text;
}

}  // namespace

// Each test runs against a settings folder under configHome_, which init() empties first, so no
// test sees another's file.
class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void scramble_data();
    void scramble();
    void unscramble_data();
    void unscramble();
    void roundTrip_data();
    void roundTrip();

    void writtenValueReadsBackThroughFreshSettings();
    void fileHoldsNeitherKeyNorValueInClear();
    void valueInClearIsNotSeen();
    void neverWrittenKeyReadsEmpty();
    void unusableStore_data();
    void unusableStore();
    void damagedFileIsLeftAlone();
    void damageIsJudgedAsQSettingsJudgesIt_data();
    void damageIsJudgedAsQSettingsJudgesIt();
    void temporaryFolderIsNeverNeeded();
    void settingsLock_data();
    void settingsLock();
    void sizeBound_data();
    void sizeBound();
    void configHomeByTheBaseDirectoryRules_data();
    void configHomeByTheBaseDirectoryRules();
    void folderOthersMayWriteIn_data();
    void folderOthersMayWriteIn();
    void homeNotValidUtf8();

private:
    QByteArray FileBytes() const;
    // The store's folder inside the test's config home; FileName() is expected to be the
    // ZelOrbit.ini file within it.
    QString Folder() const { return configHome_.filePath(QStringLiteral("ZelOrbit")); }

    // Lives for the whole run and is named as XDG_CONFIG_HOME by initTestCase; everything the
    // store makes lands below it.
    QTemporaryDir configHome_;
};

void SettingsStoreTest::initTestCase() {
    // Before the first QSettings of the process: Qt computes the folder once.
    QVERIFY(configHome_.isValid());
    // Every later QSettings and IniSettingsStore in the process uses this folder, which is why it
    // must be set here and not per test.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome_.path()));
    QCOMPARE(IniSettingsStore::FileName(),
             configHome_.filePath(QStringLiteral("ZelOrbit/ZelOrbit.ini")));
}

// Leaves nothing under the folder's name, whatever kind of entry an earlier test put there.
void SettingsStoreTest::init() {
    QFileInfo folder(Folder());
    // The link check must come first: isDir() follows links, so a link to a folder would otherwise
    // be emptied through the link instead of just removed.
    if (folder.isSymLink()) {
        QVERIFY(QFile::remove(Folder()));
    } else if (folder.isDir()) {
        QVERIFY(QDir(Folder()).removeRecursively());
    } else if (folder.exists()) {
        QVERIFY(QFile::remove(Folder()));
    }
}

// A missing or unreadable file gives an empty array, so it compares equal to an empty file.
QByteArray SettingsStoreTest::FileBytes() const {
    QFile file(IniSettingsStore::FileName());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// The rows show the scrambling: the order is reversed and each code c from 0 to 170 becomes c +
// 85; anything else is dropped. E.g. "AB" (65, 66) gives 151, 150, and "2" (50) gives 135.
void SettingsStoreTest::scramble_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("a digit lands on a C1 control") << "2" << FromCodes({135});
    QTest::newRow("order reversed") << "AB" << FromCodes({151, 150});
    QTest::newRow("the key") << "Duration" << FromCodes({195, 196, 190, 201, 182, 199, 202, 153});
    // 170 + 85 = 255, the highest code that still fits in Latin-1; from 171 up the sum would pass
    // 255.
    QTest::newRow("code 170 is the last kept") << FromCodes({170}) << FromCodes({255});
    QTest::newRow("code 171 dropped") << "A" + FromCodes({171}) + "B" << FromCodes({151, 150});
    // 200 and 255 are both above 170, so both are dropped and nothing remains.
    QTest::newRow("only undroppable characters left") << FromCodes({200, 255}) << QString();
    QTest::newRow("beyond Latin-1 dropped")
        << QStringLiteral("A\u20ACB\u0100") << FromCodes({151, 150});
    // Code 0 is not treated as an end of text: it becomes 85 like any other kept code.
    QTest::newRow("code 0 kept") << FromCodes({0}) << FromCodes({85});
}

void SettingsStoreTest::scramble() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(ScrambleSetting(input), expected);
}

// The inverse: order reversed, each code from 85 to 255 lowered by 85, codes below 85 and above
// 255 dropped.
void SettingsStoreTest::unscramble_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("order reversed") << FromCodes({151, 150}) << "AB";
    QTest::newRow("code 85 becomes code 0") << FromCodes({85}) << FromCodes({0});
    // 0x97 and 0x96 (151, 150) come back as "B" and "A" and are reversed to "AB"; 84 would go
    // below 0 and is dropped.
    QTest::newRow("code 84 dropped") << "\u0097" + FromCodes({84}) + "\u0096"
                                     << "AB";
    // 'A', 'B' and 'C' are 65 to 67, all below 85, so each is dropped.
    QTest::newRow("codes below 85 vanish") << "ABC"
                                           << "";
    QTest::newRow("beyond Latin-1 dropped") << QStringLiteral("\u0097\u0101\u0096") << "AB";
}

void SettingsStoreTest::unscramble() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(UnscrambleSetting(input), expected);
}

// Only texts made of codes 0 to 170 survive the round trip; any other code would be dropped by
// ScrambleSetting.
void SettingsStoreTest::roundTrip_data() {
    QTest::addColumn<QString>("text");

    QTest::newRow("ISO date") << "2024-03-05";
    QTest::newRow("short date with blanks") << " 5.3.2024 ";
    QTest::newRow("every code from 0 to 170") << AllCodes(0, 170);
}

void SettingsStoreTest::roundTrip() {
    QFETCH(QString, text);
    QCOMPARE(UnscrambleSetting(ScrambleSetting(text)), text);
}

// Checks the file from outside the store: the key and value are stored scrambled under the group
// "Settings", and a new store reads what an earlier one wrote.
void SettingsStoreTest::writtenValueReadsBackThroughFreshSettings() {
    const QString value = QStringLiteral("2024-03-05");
    IniSettingsStore store;
    QVERIFY(store.Write(QStringLiteral("Duration"), value));

    // Another QSettings object, as the next run would make: the scrambled
    // key and value, C1 controls and all, come back exactly.
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZelOrbit"),
                             QStringLiteral("ZelOrbit"));
    QCOMPARE(settings.status(), QSettings::NoError);
    // The store adds nothing to the file but the one group.
    QCOMPARE(settings.childGroups(), QStringList{QStringLiteral("Settings")});
    QCOMPARE(settings.value("Settings/" + ScrambleSetting("Duration")).toString(),
             ScrambleSetting(value));

    // A temporary store, so the value comes from the file and not from the writing object.
    QCOMPARE(IniSettingsStore().Read(QStringLiteral("Duration")), std::optional<QString>(value));
    // Overwriting through the same store must also reach the file.
    QVERIFY(store.Write(QStringLiteral("Duration"), QStringLiteral("2025-12-31")));
    QCOMPARE(IniSettingsStore().Read(QStringLiteral("Duration")),
             std::optional<QString>(QStringLiteral("2025-12-31")));
}

// The probes include substrings, so even a part of the clear key or date in the file fails the
// test.
void SettingsStoreTest::fileHoldsNeitherKeyNorValueInClear() {
    QVERIFY(IniSettingsStore().Write(QStringLiteral("Duration"), QStringLiteral("2024-03-05")));

    const QByteArray bytes = FileBytes();
    QVERIFY(bytes.contains("[Settings]"));
    for (const char* clear : {"Duration", "uration", "2024", "03-05", "2024-03-05"}) {
        QVERIFY2(!bytes.contains(clear), clear);
    }
    // Nor the reversed clear text: the scrambling is more than a reversal.
    QVERIFY(!bytes.contains("50-30-4202"));
}

// A key written in clear by plain QSettings sits under a name the store never looks up, since the
// store scrambles the key it is asked for.
void SettingsStoreTest::valueInClearIsNotSeen() {
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZelOrbit"),
                           QStringLiteral("ZelOrbit"));
        settings.setValue(QStringLiteral("Settings/Duration"), QStringLiteral("2024-03-05"));
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    // The store reports such a key like one never written: a present but empty string, not
    // nullopt.
    QCOMPARE(IniSettingsStore().Read(QStringLiteral("Duration")),
             std::optional<QString>(QString()));
}

// An empty string means "no value"; nullopt is kept for a store that cannot be used, so writing
// another key must not change this.
void SettingsStoreTest::neverWrittenKeyReadsEmpty() {
    IniSettingsStore store;
    QCOMPARE(store.Read(QStringLiteral("Duration")), std::optional<QString>(QString()));
    QVERIFY(store.Write(QStringLiteral("Other"), QStringLiteral("x")));
    QCOMPARE(store.Read(QStringLiteral("Duration")), std::optional<QString>(QString()));
}

// Things in the way of the file that even root cannot get past.
void SettingsStoreTest::unusableStore_data() {
    // readable is whether Read still returns a value; Write is expected to fail in both rows.
    QTest::addColumn<bool>("fileIsFolder");
    QTest::addColumn<bool>("readable");

    QTest::newRow("file is a folder") << true << false;
    QTest::newRow("folder is a file") << false << true;
}

void SettingsStoreTest::unusableStore() {
    QFETCH(bool, fileIsFolder);
    QFETCH(bool, readable);
    if (fileIsFolder) {
        // mkpath on the file's own name makes ZelOrbit.ini a folder.
        QVERIFY(QDir().mkpath(IniSettingsStore::FileName()));
    } else {
        // Creating a file under the folder's name leaves no way to make the folder, so the ini
        // file cannot exist.
        QFile blocker(Folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }

    IniSettingsStore store;
    QCOMPARE(store.Read(QStringLiteral("Duration")).has_value(), readable);
    QVERIFY(!store.Write(QStringLiteral("Duration"), QStringLiteral("2024-03-05")));
}

void SettingsStoreTest::damagedFileIsLeftAlone() {
    QVERIFY(QDir().mkpath(Folder()));
    // The file mixes a line with no equals sign, an unclosed section and bytes that are not valid
    // UTF-8.
    const QByteArray damaged = "[Settings]\nnot a setting at all\n[unclosed\n\xff\xfe\n";
    {
        QFile file(IniSettingsStore::FileName());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }

    IniSettingsStore store;
    // Read gives nullopt rather than an empty string, so a caller can tell a damaged file from an
    // absent setting.
    QCOMPARE(store.Read(QStringLiteral("Duration")), std::nullopt);
    QVERIFY(!store.Write(QStringLiteral("Duration"), QStringLiteral("2024-03-05")));
    // The failed Write must leave the file byte for byte as it was.
    QCOMPARE(FileBytes(), damaged);
}

// Whether a file is damaged is decided from its bytes: exactly the files on
// which a fresh QSettings reports a format error, and which it would
// rewrite without the lines it could not parse, are left alone.
void SettingsStoreTest::damageIsJudgedAsQSettingsJudgesIt_data() {
    // damaged is the verdict the test expects from QSettings and from the store alike.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("damaged");

    const QByteArray good = "[Settings]\nkey=value\n";
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("blank lines and comments only")
        << QByteArray("\n  \r\n; note\n\t;x=\n") << false;
    QTest::newRow("a good file") << good << false;
    QTest::newRow("a byte order mark before a setting") << QByteArray("\xef\xbb\xbfk=v\n") << false;
    QTest::newRow("a byte order mark before damage") << QByteArray("\xef\xbb\xbf[oops\n") << true;
    QTest::newRow("section name not closed") << QByteArray("[Settings\nkey=value\n") << true;
    // The row expects a section name that is closed by its first "]" to count as good, whatever
    // follows.
    QTest::newRow("closed after other text") << QByteArray("[Set]tings]\n") << false;
    QTest::newRow("a line that is no setting") << good + "not a setting\n" << true;
    QTest::newRow("a line before every section") << "stray\n" + good << true;
    QTest::newRow("equals sign only inside quotes") << QByteArray("\"a=b\"\n") << true;
    QTest::newRow("quotes hold a line break") << QByteArray("key=\"two\nlines\"\n") << false;
    // An open quote running to the end of the file is expected to be no damage.
    QTest::newRow("quotes open to the end") << QByteArray("key=\"open\nstray\n") << false;
    QTest::newRow("quotes around the key's equals sign") << QByteArray("k\"=\"v\nx\n") << true;
    QTest::newRow("backslash carries the line on")
        << QByteArray("key=a\\\nstill the value\n") << false;
    QTest::newRow("backslash before CR LF") << QByteArray("key=a\\\r\nstill\r\n") << false;
    QTest::newRow("a comment after a value") << QByteArray("key=value ; note\n") << false;
    QTest::newRow("a comment after a damaged line") << QByteArray("no setting ; k=v\n") << true;
    QTest::newRow("comment ends a section name") << QByteArray("[Sett;ings]\n") << true;
    // Lone carriage returns are expected to end lines, so "next" is a line with no equals sign.
    QTest::newRow("carriage returns alone") << QByteArray("[Settings]\rkey=value\rnext\r") << true;
    // The explicit length keeps the NUL and the bytes after it, which a C string would cut off.
    QTest::newRow("NUL bytes in a value") << QByteArray("key=a\0b\n", 8) << false;
    QTest::newRow("NUL byte alone on a line") << QByteArray("key=a\n\0\n", 8) << true;
    QTest::newRow("the same section twice, damage in the second")
        << good + "[Other]\nx=1\n[Settings]\nbroken\n"
        << true;
    // The row expects an equals sign inside a section header not to make the line damaged.
    QTest::newRow("a section header with an equals sign") << QByteArray("[a=b]\n") << false;
}

void SettingsStoreTest::damageIsJudgedAsQSettingsJudgesIt() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, damaged);
    // QSettings's own verdict, from a file of a fresh name that no QSettings
    // of this process has parsed before.
    static int probes = 0;
    const QString probe = configHome_.filePath(QStringLiteral("probe-%1.ini").arg(++probes));
    {
        QFile file(probe);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    const QSettings fresh(probe, QSettings::IniFormat);
    // Forces the file to be parsed so that status() holds its verdict.
    fresh.allKeys();
    // Checking QSettings's verdict against the row first keeps the rows honest, so the store is
    // measured against QSettings and not just against the table.
    QCOMPARE(fresh.status() == QSettings::FormatError, damaged);

    QVERIFY(QDir().mkpath(Folder()));
    {
        QFile file(IniSettingsStore::FileName());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    IniSettingsStore store;
    // The store must agree with QSettings: damaged exactly when Read gives nullopt and Write
    // fails.
    QCOMPARE(!store.Read(QStringLiteral("Duration")).has_value(), damaged);
    QCOMPARE(!store.Write(QStringLiteral("Duration"), QStringLiteral("2024-03-05")), damaged);
    // A good file may be rewritten by the successful Write; only damaged files must stay byte for
    // byte the same.
    if (damaged) {
        QCOMPARE(FileBytes(), bytes);
    }
}

// The store reads and writes its file with no temporary folder at all: a
// missing, full or unwritable one makes no difference.
void SettingsStoreTest::temporaryFolderIsNeverNeeded() {
    // The file is written first, while TMPDIR is still as the run found it.
    QVERIFY(IniSettingsStore().Write(QStringLiteral("Duration"), QStringLiteral("2024-03-05")));
    const ScopedVariable temporary("TMPDIR",
                                   configHome_.filePath(QStringLiteral("no/such/folder")));
    // Confirms Qt now takes its temporary folder from TMPDIR, so the change reaches whatever the
    // store would ask Qt for.
    QVERIFY(!QDir::tempPath().startsWith(QDir::rootPath() + QStringLiteral("tmp")));

    IniSettingsStore store;
    QCOMPARE(store.Read(QStringLiteral("Duration")),
             std::optional<QString>(QStringLiteral("2024-03-05")));
    QVERIFY(store.Write(QStringLiteral("Duration"), QStringLiteral("2024-03-20")));
    QCOMPARE(store.Read(QStringLiteral("Duration")),
             std::optional<QString>(QStringLiteral("2024-03-20")));
}

// Where QSettings's lock cannot be taken, the store gives up after
// kSettingsLockWait, says so on the terminal, and leaves everything alone. A
// lock file that can be removed, left by a writer long gone, is no obstacle.
void SettingsStoreTest::settingsLock_data() {
    // blocked is whether Read and Write both fail with the warning and leave files as they were.
    QTest::addColumn<Lock>("lock");
    QTest::addColumn<bool>("blocked");
    QTest::newRow("a folder under the lock's name") << Lock::Folder << true;
    QTest::newRow("a fresh lock file that cannot be parsed") << Lock::Fresh << true;
    QTest::newRow("an hour-old lock file left behind") << Lock::Old << false;
    // The largest lock file the store hands to QLockFile (4 KiB), and one
    // larger, which is never read.
    QTest::newRow("an hour-old lock file of 4096 bytes") << Lock::OldAtTheBound << false;
    // One byte over the 4096 bound, so the store is expected to treat the lock as taken even
    // though it is an hour old.
    QTest::newRow("an hour-old file of 4097 bytes") << Lock::OldOverTheBound << true;
    // The link itself is judged, never what it leads to.
    QTest::newRow("a link to an hour-old lock file") << Lock::LinkToOld << true;
}

void SettingsStoreTest::settingsLock() {
    QFETCH(Lock, lock);
    QFETCH(bool, blocked);
    const QByteArray settings = "[Settings]\nkey=value\n";
    // The lock name is the settings file's name with ".lock" added.
    const QString lockName = IniSettingsStore::FileName() + QStringLiteral(".lock");
    QVERIFY(QDir().mkpath(Folder()));
    {
        QFile file(IniSettingsStore::FileName());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(settings) == settings.size());
    }
    if (lock == Lock::Folder) {
        QVERIFY(QDir().mkpath(lockName));
    } else {
        // For LinkToOld the content goes into a ".old" file and lockName becomes a link to it.
        const QString target = lock == Lock::LinkToOld ? lockName + QStringLiteral(".old")
                                                       : lockName;
        if (lock == Lock::LinkToOld) {
            // The link is made before its target exists; the write below then creates the target
            // through its own name.
            QVERIFY(QFile::link(target, lockName));
        }
        QFile file(target);
        const QByteArray text = "not a lock\n";
        // Fresh and Old get just the 11 bytes of text; the bound rows are padded to 4096 and 4097
        // bytes.
        const qint64 size = lock == Lock::OldAtTheBound     ? 4096
                            : lock == Lock::OldOverTheBound ? 4097
                                                            : text.size();
        // For Fresh and Old the padding has length 0.
        const QByteArray bytes = text + QByteArray(size - text.size(), 'x');
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == size && file.flush());
        // Only Fresh keeps its current time; every other lock file is aged one hour.
        if (lock != Lock::Fresh) {
            QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        }
    }
    const QRegularExpression warning(
        QStringLiteral("^Settings skipped for this run: %1 stays locked")
            .arg(QRegularExpression::escape(lockName)));
    // kSettingsLockWait plus 2000 ms of slack for a slow machine.
    const qint64 mostMs = std::chrono::milliseconds(kSettingsLockWait).count() + 2000;

    IniSettingsStore store;
    QElapsedTimer clock;
    clock.start();
    // Registered before each call, since each blocked call is expected to print its own warning
    // and an expected message that never comes fails the test.
    if (blocked) {
        QTest::ignoreMessage(QtWarningMsg, warning);
    }
    QCOMPARE(store.Read(QStringLiteral("key")).has_value(), !blocked);
    // restart() returns the time so far and starts again, so Read and Write are each timed on
    // their own.
    QVERIFY2(clock.restart() < mostMs, "Read waited too long");
    if (blocked) {
        QTest::ignoreMessage(QtWarningMsg, warning);
    }
    QCOMPARE(store.Write(QStringLiteral("Duration"), QStringLiteral("2024-03-05")), !blocked);
    QVERIFY2(clock.elapsed() < mostMs, "Write waited too long");
    // A blocked store must leave the settings file, and the lock entry in its own kind, exactly as
    // they were.
    if (blocked) {
        QCOMPARE(FileBytes(), settings);
        QCOMPARE(QFileInfo(lockName).isDir(), lock == Lock::Folder);
        QCOMPARE(QFileInfo(lockName).isSymLink(), lock == Lock::LinkToOld);
        QVERIFY(QFileInfo::exists(lockName));
    } else {
        QCOMPARE(store.Read(QStringLiteral("Duration")),
                 std::optional<QString>(QStringLiteral("2024-03-05")));
        QVERIFY(!QFileInfo::exists(lockName));
    }
}

// A file larger than any the program writes is damaged: it is neither read
// whole nor written, and however large, it costs next to nothing.
void SettingsStoreTest::sizeBound_data() {
    QTest::addColumn<qint64>("size");
    // A sparse file reads as zero bytes, so it is no INI file and is expected to be damaged.
    QTest::addColumn<bool>("sparse");  // else a well-formed INI file of that size
    QTest::addColumn<bool>("damaged");

    QTest::newRow("well-formed, at the bound") << kLargestSettingsFile << false << false;
    QTest::newRow("well-formed, one byte beyond") << kLargestSettingsFile + 1 << false << true;
    // resize() makes it 2 GiB without writing data, so it takes little disk.
    QTest::newRow("sparse, 2 GiB") << qint64(2) * 1024 * 1024 * 1024 << true << true;
}

void SettingsStoreTest::sizeBound() {
    QFETCH(qint64, size);
    QFETCH(bool, sparse);
    QFETCH(bool, damaged);
    // Ceilings of 4 MiB of extra peak memory and one second for a damaged file.
    constexpr qint64 kMostKiB = 4 * 1024;
    constexpr qint64 kMostMs = 1000;

    QVERIFY(QDir().mkpath(Folder()));
    {
        QFile file(IniSettingsStore::FileName());
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (sparse) {
            QVERIFY(file.resize(size));
        } else {
            // One setting whose value fills the file.
            const QByteArray head = "[Settings]\nnote=";
            QByteArray chunk(1024 * 1024, 'x');
            QVERIFY(file.write(head) == head.size());
            // One byte is kept back for the final newline. E.g. for a size of 20: the head is 16
            // bytes, left is 3, one chunk cut to 3 bytes, then "\n", 20 in all.
            for (qint64 left = size - head.size() - 1; left > 0; left -= chunk.size()) {
                // Shrinks the chunk only on the last pass, the only one where left is below its
                // size.
                chunk.truncate(qMin<qint64>(left, chunk.size()));
                QVERIFY(file.write(chunk) == chunk.size());
            }
            QVERIFY(file.write("\n") == 1);
        }
    }
    const QFileInfo before(IniSettingsStore::FileName());
    // Confirms the file has exactly the row's size before the store sees it.
    QCOMPARE(before.size(), size);

    // Resetting the peak makes the difference below cover only the store's Read and Write.
    QVERIFY(ResetPeakResident());
    const qint64 residentBefore = PeakResidentKiB();
    QElapsedTimer clock;
    clock.start();
    IniSettingsStore store;
    const std::optional<QString> read = store.Read(QStringLiteral("Duration"));
    const bool written = store.Write(QStringLiteral("Duration"), QStringLiteral("2024-03-05"));
    const qint64 ms = clock.elapsed();
    // The growth of the peak resident size over both calls, in KiB.
    const qint64 kib = PeakResidentKiB() - residentBefore;

    QCOMPARE(!read.has_value(), damaged);
    QCOMPARE(!written, damaged);
    if (damaged) {
        const QFileInfo after(IniSettingsStore::FileName());
        QCOMPARE(after.size(), before.size());
        // An unchanged time shows the failed Write did not rewrite the file.
        QCOMPARE(after.lastModified(), before.lastModified());
        QVERIFY2(ms < kMostMs, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        QVERIFY2(kib < kMostKiB, qPrintable(QStringLiteral("%1 KiB").arg(kib)));
    }
}

// A relative XDG_CONFIG_HOME, or HOME, is invalid by the XDG base directory
// rules: it is ignored, and nothing is ever written below the current folder.
void SettingsStoreTest::configHomeByTheBaseDirectoryRules_data() {
    QTest::addColumn<Value>("configHome");
    QTest::addColumn<Value>("home");
    // A relative path below the temporary folder; an empty one means FileName() must be empty and
    // the store unusable.
    QTest::addColumn<QString>("expected");  // below the test's folder; empty: no store

    const QString inConfigHome = QStringLiteral("config-home/ZelOrbit/ZelOrbit.ini");
    const QString inHome = QStringLiteral("home/.config/ZelOrbit/ZelOrbit.ini");
    QTest::newRow("absolute") << Value::Absolute << Value::Absolute << inConfigHome;
    QTest::newRow("relative: ~/.config") << Value::Relative << Value::Absolute << inHome;
    QTest::newRow("empty: ~/.config") << Value::Empty << Value::Absolute << inHome;
    QTest::newRow("unset: ~/.config") << Value::Unset << Value::Absolute << inHome;
    QTest::newRow("relative, and a relative home: no store")
        << Value::Relative << Value::Relative << QString();
    QTest::newRow("unset, and no home: no store") << Value::Unset << Value::Unset << QString();
}

void SettingsStoreTest::configHomeByTheBaseDirectoryRules() {
    QFETCH(Value, configHome);
    QFETCH(Value, home);
    QFETCH(QString, expected);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Maps a row's Value to the variable's text: a null string for Unset and an empty but non-null
    // one for Empty, the two rows the store must tell apart.
    const auto variable = [&folder](Value value, const char* absolute, const char* relative) {
        switch (value) {
        case Value::Unset:
            return QString();
        case Value::Empty:
            return QStringLiteral("");
        case Value::Relative:
            return QString::fromLatin1(relative);
        case Value::Absolute:
            return folder.filePath(QString::fromLatin1(absolute));
        }
        return QString();
    };
    const ScopedVariable configVariable("XDG_CONFIG_HOME",
                                        variable(configHome, "config-home", "relcfg"));
    const ScopedVariable homeVariable("HOME", variable(home, "home", "relhome"));
    const QString current = QDir::currentPath();
    // With the current folder inside the temporary one, any file made under a relative name would
    // show up there and be caught below.
    QVERIFY(QDir::setCurrent(folder.path()));
    // Puts the current folder back however the test ends.
    const auto restore = qScopeGuard([&current] { QDir::setCurrent(current); });

    const QString fileName = expected.isEmpty() ? QString() : folder.filePath(expected);
    QCOMPARE(IniSettingsStore::FileName(), fileName);
    IniSettingsStore store;
    // Without a file name Write fails and Read gives nullopt.
    QCOMPARE(store.Write(QStringLiteral("Duration"), QStringLiteral("2024-03-05")),
             !expected.isEmpty());
    QCOMPARE(store.Read(QStringLiteral("Duration")),
             expected.isEmpty() ? std::nullopt
                                : std::optional<QString>(QStringLiteral("2024-03-05")));
    // Neither relative value nor the store's folder name may appear in the current folder.
    for (const char* relative : {"relcfg", "relhome", "ZelOrbit"}) {
        QVERIFY2(!QFileInfo::exists(folder.filePath(QLatin1String(relative))), relative);
    }
}

// Everything in the settings folder is judged before it is used by name, so
// no one but the user may write in it: where others may, a FIFO could take
// the place of what was judged. The store is then skipped, with a word on
// the terminal. A group of the user's own, as a umask of 002 makes folders
// writable by, is the user alone; so is the folder a link leads to.
void SettingsStoreTest::folderOthersMayWriteIn_data() {
    QTest::addColumn<Writers>("writers");
    QTest::addColumn<bool>("usable");
    QTest::newRow("the user alone") << Writers::OwnerOnly << true;
    QTest::newRow("the user's own group") << Writers::PrivateGroup << true;
    QTest::newRow("a link to a folder of the user's alone") << Writers::LinkToOwn << true;
    // Ownership and other groups need root to set up.
    QTest::newRow("a group of other users") << Writers::OtherGroup << false;
    QTest::newRow("everyone") << Writers::Everyone << false;
    QTest::newRow("a folder of another user's") << Writers::OtherOwner << false;
}

void SettingsStoreTest::folderOthersMayWriteIn() {
    QFETCH(Writers, writers);
    QFETCH(bool, usable);
    // The effective user and group decide what the store counts as the user's own.
    const passwd* user = ::getpwuid(::geteuid());
    const group* userGroup = ::getgrgid(::getegid());
    const passwd* nobody = ::getpwnam("nobody");
    const group* others = ::getgrnam("nogroup");
    // A private group has the user's name and lists no members; where that does not hold the row
    // cannot be set up.
    if (writers == Writers::PrivateGroup &&
        (user == nullptr || userGroup == nullptr ||
         QByteArray(user->pw_name) != userGroup->gr_name || *userGroup->gr_mem != nullptr)) {
        QSKIP("this user has no group of their own");
    }
    if ((writers == Writers::OtherGroup || writers == Writers::OtherOwner) &&
        (::geteuid() != 0 || nobody == nullptr || others == nullptr)) {
        QSKIP("needs root, the user \"nobody\" and the group \"nogroup\"");
    }
    const QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    // For LinkToOwn the real folder is made elsewhere and reached through a link at Folder().
    const QByteArray folder = QFile::encodeName(writers == Writers::LinkToOwn
                                                    ? elsewhere.filePath(QStringLiteral("ZelOrbit"))
                                                    : Folder());
    // mkpath applies the umask, so the modes below are set explicitly with chmod.
    QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
    // Sets the exact mode bits on the real folder, never on the link.
    const auto mode = [&folder](mode_t bits) { return ::chmod(folder.constData(), bits) == 0; };
    switch (writers) {
    case Writers::OwnerOnly:
    case Writers::LinkToOwn:
        QVERIFY(mode(0755));
        break;
    case Writers::PrivateGroup:
        // 0775: the group may write, which is allowed only when the group is the user's own.
        QVERIFY(mode(0775));
        break;
    case Writers::OtherGroup:
        // Owner stays the user; the group becomes one that holds other users.
        QCOMPARE(::chown(folder.constData(), ::geteuid(), others->gr_gid), 0);
        QVERIFY(mode(0775));
        break;
    case Writers::Everyone:
        QVERIFY(mode(0777));
        break;
    case Writers::OtherOwner:
        // Owned by "nobody" with 0755: another user owns and may write, so the store must refuse
        // it.
        QCOMPARE(::chown(folder.constData(), nobody->pw_uid, nobody->pw_gid), 0);
        QVERIFY(mode(0755));
        break;
    }
    if (writers == Writers::LinkToOwn) {
        // The link is made after the modes are set, so its target is already as judged.
        QVERIFY(QFile::link(QFile::decodeName(folder), Folder()));
    }

    IniSettingsStore store;
    // One warning is expected, from the single Write below.
    if (!usable) {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Settings skipped for this run: "
                                                               "other users may write in ")));
    }
    QCOMPARE(store.Write(QStringLiteral("Duration"), QStringLiteral("2024-03-05")), usable);
    // A refused store must not create the file at all.
    QCOMPARE(QFileInfo::exists(IniSettingsStore::FileName()), usable);
}

// A home folder whose name is not valid UTF-8 (a Latin-1 "ö" here) cannot be
// named to QSettings, which would take a folder beside it instead, with a
// U+FFFD in its name. The store is skipped, and nothing is made beside the
// home.
void SettingsStoreTest::homeNotValidUtf8() {
    const QTemporaryDir parent;
    QVERIFY(parent.isValid());
    // A raw byte name built outside QString, since the name is not valid UTF-8.
    const QByteArray home = QFile::encodeName(parent.path()) + "/h\xf6me";
    QCOMPARE(::mkdir(home.constData(), 0700), 0);
    // Beyond QTemporaryDir's reach, which cannot name it; empty.
    const auto removeHome = qScopeGuard([&home] { ::rmdir(home.constData()); });
    // XDG_CONFIG_HOME is set to a null string so the store falls back to HOME.
    const ScopedVariable configHome("XDG_CONFIG_HOME", QString());
    const ScopedVariable homeVariable("HOME", home);

    // The store cannot name such a folder to QSettings, so it has no file name.
    QCOMPARE(IniSettingsStore::FileName(), QString());
    IniSettingsStore store;
    // The regular expression expects the warning to show the byte as %F6 and the path up to the
    // store's folder.
    const QRegularExpression warning(QStringLiteral(
        "^Settings skipped for this run: the name of the folder .*h%F6me/.config/ZelOrbit is "
        "not valid UTF-8"));
    // One expected warning for each call, since Write and Read each report the skip.
    QTest::ignoreMessage(QtWarningMsg, warning);
    QVERIFY(!store.Write(QStringLiteral("Duration"), QStringLiteral("2024-03-05")));
    QTest::ignoreMessage(QtWarningMsg, warning);
    QCOMPARE(store.Read(QStringLiteral("Duration")), std::nullopt);
    // The names as the kernel has them: Qt's listing leaves out a name that
    // is not valid UTF-8.
    QList<QByteArray> names;
    if (DIR* entries = ::opendir(QFile::encodeName(parent.path()).constData())) {
        while (const dirent* entry = ::readdir(entries)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
                names.append(entry->d_name);
            }
        }
        ::closedir(entries);
    }
    // Only the home folder itself may remain in the parent: nothing was made beside it.
    QCOMPARE(names, QList<QByteArray>{"h\xf6me"});
}

}  // namespace zel

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(zel::SettingsStoreTest)
#include "settings_store_test.moc"
