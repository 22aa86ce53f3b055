// The real ZelOrbit program started on a settings file that is missing,
// empty, damaged, odd or out of reach. Whatever it finds, the program starts,
// shows the hub, shows no message, and never leaves the file worse than it
// was: a file it cannot use stays exactly as it was, byte for byte, and a
// file it writes is a valid one that keeps every setting it held before.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>

#include <chrono>
#include <random>

#include "child_program.h"
#include "file_snapshot.h"
#include "shell/services/settings_store.h"
#include "shell/services/update_reminder.h"

namespace zel {

using test::ChildHome;
using test::ChildProgram;
using test::RunAs;
using test::Snapshot;

namespace {

// What stands where the program looks for its settings file,
// <config home>/ZelOrbit/ZelOrbit.ini.
enum class Place {
    Nothing,           // no file and no folder
    File,              // a regular file holding the row's bytes
    HugeFile,          // a regular file of 100 MB: the row's bytes over and over
    Fifo,              // a named pipe
    Folder,            // an (empty) folder under the file's name
    ConfigHomeIsFile,  // the configuration folder itself is a file holding the bytes
};

// What stands under the name of the lock QSettings takes before it writes,
// <config home>/ZelOrbit/ZelOrbit.ini.lock. Left to Qt, the first five could
// never be taken or removed, and QSettings would wait for them without a
// time limit; the next five would keep QLockFile's own check of the lock
// waiting for ever, or reading for ever, or reading gigabytes; the two after
// them it would take as stale locks, and remove. Only the last is a lock the
// program takes over.
enum class Lock {
    Folder,         // an (empty) folder
    DanglingLink,   // a symbolic link to nothing
    Unparsable,     // a lock file just written that QLockFile cannot parse
    ReadOnlyStale,  // an hour-old lock file the child may not write to
    OthersStale,    // an hour-old lock file of root's, the child being another user
    Fifo,           // a named pipe
    LinkToFifo,     // a symbolic link to a named pipe beside it
    LinkToDevice,   // a symbolic link to /dev/zero
    LargeSparse,    // a sparse file of 10 GB
    SparseFile,     // a sparse file of 300 MB, which Qt would read whole in a second
    OverTheBound,   // an hour-old file of the user's a byte larger than any lock
    LinkToStale,    // a symbolic link to an hour-old lock file of the user's
    StaleQtLock,    // the lock Qt wrote for a writer that has ended
};

// What the program may do about it.
enum class Outcome {
    LeavesAlone,  // everything under the configuration folder stays as it was
    StoresToday,  // writes a valid file with today's date and every earlier setting
};

constexpr int kNoMode = -1;
constexpr qint64 kHugeFileSize = 100 * 1000 * 1000;
constexpr qint64 kLargeSparseSize = qint64(10) * 1000 * 1000 * 1000;
constexpr qint64 kSparseSize = 300 * 1000 * 1000;
// Files larger than this are compared by size and time, not read.
constexpr qint64 kLargestHashed = 64 * 1024 * 1024;

#if defined(__SANITIZE_ADDRESS__)
// A start may take several times as long, and the sanitizer's shadow memory
// about twice the memory.
constexpr int kSlowdown = 4;
constexpr int kMemoryGrowth = 2;
#else
constexpr int kSlowdown = 1;
constexpr int kMemoryGrowth = 1;
#endif
// How long a start that meets an odd settings lock may take to show its hub,
// and how much memory it may take on the way (some 30 MiB here): a start
// that reads from /dev/zero or a large file goes far beyond both within
// seconds.
constexpr qint64 kHubWithinMs = 2000 * kSlowdown;
constexpr qint64 kMostPeakResidentKiB = 96 * 1024 * kMemoryGrowth;

// The peak resident size of process `pid` (VmHWM), in KiB; -1 if unknown.
qint64 PeakResidentKiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return -1;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}

// A lock file as QLockFile writes it, but naming a process that has ended:
// the lock of a writer that was killed.
QByteArray StaleQtLock() {
    const QTemporaryDir folder;
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    const qint64 pid = ended.processId();
    if (!folder.isValid() || !ended.waitForFinished() || pid <= 0) {
        return {};
    }
    QLockFile lock(folder.filePath(QStringLiteral("qt.lock")));
    QFile file(folder.filePath(QStringLiteral("qt.lock")));
    if (!lock.tryLock() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray bytes = file.readAll();
    const qsizetype lineEnd = bytes.indexOf('\n');
    return lineEnd < 0 ? QByteArray() : bytes.replace(0, lineEnd, QByteArray::number(pid));
}

QString ScrambledKey() {
    return QStringLiteral("Settings/") + ScrambleSetting(QLatin1String(kReminderDateKey));
}

// Bytes as QSettings writes them: an INI file whose "Duration" holds `value`,
// scrambled as the program stores it.
QByteArray IniHolding(const QString& value) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("holding.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(ScrambledKey(), ScrambleSetting(value));
        settings.sync();
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray RandomBytes(int size) {
    std::mt19937 generator(20240305);  // fixed: the same bytes on every run
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes) {
        b = static_cast<char>(byte(generator));
    }
    return bytes;
}

// An image saved over the file: a PNG signature, then compressed data.
QByteArray BinaryBlob() {
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + qCompress(RandomBytes(32 * 1024));
}

// Every key and value of an INI text, as QSettings reads it. Each parse
// goes through a file of its own name: QSettings shares the parse of one
// file among its objects.
QMap<QString, QString> SettingsIn(const QByteArray& bytes, QSettings::Status* status = nullptr) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("parsed.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    file.close();
    const QSettings settings(path, QSettings::IniFormat);
    QMap<QString, QString> values;
    for (const QString& key : settings.allKeys()) {
        values.insert(key, settings.value(key).toString());
    }
    if (status != nullptr) {
        *status = settings.status();
    }
    return values;
}

// Puts the modes back, so that the temporary folder can be removed.
class ModeRestorer {
public:
    ~ModeRestorer() {
        for (const QString& path : paths_) {
            ::chmod(QFile::encodeName(path).constData(), 0700);
        }
    }
    bool Set(const QString& path, int mode) {
        paths_.prepend(path);
        return ::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)) == 0;
    }

private:
    QStringList paths_;
};

}  // namespace

class SettingsStartTest final : public QObject {
    Q_OBJECT

private slots:
    void startsWhateverTheFile_data();
    void startsWhateverTheFile();
    void startsWhateverHoldsTheSettingsLock_data();
    void startsWhateverHoldsTheSettingsLock();
    void relativeConfigHomeIsIgnored();
};

void SettingsStartTest::startsWhateverTheFile_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<RunAs>("runAs");
    QTest::addColumn<Outcome>("outcome");

    const auto row = [](const char* name, Place place, const QByteArray& bytes, Outcome outcome) {
        QTest::newRow(name) << place << bytes << kNoMode << kNoMode << RunAs::ThisUser << outcome;
    };
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer copies a block on every reallocation, which makes Qt's
    // INI writer and reader quadratic in a line's length: a smaller "huge"
    // keeps the sanitizer run within its time limit. (The rows keep their
    // names; "mebibyte" stands for this size there.)
    constexpr int kLarge = 64 * 1024;
#else
    constexpr int kLarge = 1024 * 1024;
#endif

    row("missing, folder and all", Place::Nothing, {}, Outcome::StoresToday);
    row("empty", Place::File, {}, Outcome::StoresToday);
    row("random bytes", Place::File, RandomBytes(64 * 1024), Outcome::LeavesAlone);
    row("binary blob", Place::File, BinaryBlob(), Outcome::LeavesAlone);
    row("huge line", Place::File, QByteArray(8 * kLarge, 'x'), Outcome::LeavesAlone);
    row("huge line in the settings section", Place::File,
        "[Settings]\n" + QByteArray(8 * kLarge, 'x') + '\n', Outcome::LeavesAlone);
    row("a line that is no setting after a good one", Place::File,
        IniHolding(QStringLiteral("2020-01-01")) + "not a setting\n", Outcome::LeavesAlone);
    // Other settings are kept, in a file up to the size the store reads; a
    // larger one is left alone, unread.
    row("long value of another setting", Place::File,
        "[General]\nnote=" + QByteArray(kLargestSettingsFile - 64, 'x') + "\n[Other]\nsize=3\n",
        Outcome::StoresToday);
    row("100 MB of well-formed settings", Place::HugeFile, "note=xxxxxxxxxxxxxxxxxxxxxxxxxx\n",
        Outcome::LeavesAlone);
    row("Duration not a date", Place::File, IniHolding(QStringLiteral("not a date")),
        Outcome::LeavesAlone);
    row("Duration 31 February", Place::File, IniHolding(QStringLiteral("2020-02-31")),
        Outcome::LeavesAlone);
    row("Duration with a two-digit year", Place::File, IniHolding(QStringLiteral("01/02/20")),
        Outcome::LeavesAlone);
    row("Duration of a mebibyte of digits", Place::File,
        IniHolding(QString(kLarge, QLatin1Char('7'))), Outcome::LeavesAlone);
    row("file is a folder", Place::Folder, {}, Outcome::LeavesAlone);
    row("file is a named pipe", Place::Fifo, {}, Outcome::LeavesAlone);
    row("configuration folder is a file", Place::ConfigHomeIsFile, "not a folder\n",
        Outcome::LeavesAlone);

    // Permissions only stop a user other than root; see child_program.h. The
    // unreadable file holds a reminder that is due: a program that could read
    // it would ask its question.
    QTest::newRow("unreadable file (mode 000) holding a due date")
        << Place::File << IniHolding(QStringLiteral("2020-01-01")) << 0000 << kNoMode
        << RunAs::Unprivileged << Outcome::LeavesAlone;
    QTest::newRow("read-only folder without the file")
        << Place::Nothing << QByteArray() << kNoMode << 0555 << RunAs::Unprivileged
        << Outcome::LeavesAlone;
    QTest::newRow("read-only folder holding an empty file")
        << Place::File << QByteArray() << kNoMode << 0555 << RunAs::Unprivileged
        << Outcome::LeavesAlone;
}

void SettingsStartTest::startsWhateverTheFile() {
    QFETCH(Place, place);
    QFETCH(QByteArray, bytes);
    QFETCH(int, fileMode);
    QFETCH(int, folderMode);
    QFETCH(RunAs, runAs);
    QFETCH(Outcome, outcome);

    if (runAs == RunAs::Unprivileged) {
        const QString unavailable = test::UnprivilegedUnavailable();
        if (!unavailable.isEmpty()) {
            QSKIP(qPrintable(unavailable));
        }
    }

    ChildHome home;
    QVERIFY(home.IsValid());
    const QString folder = home.configHome + QStringLiteral("/ZelOrbit");
    const QString fileName = folder + QStringLiteral("/ZelOrbit.ini");
    const auto writeFile = [&bytes](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    switch (place) {
    case Place::Nothing:
        if (folderMode != kNoMode) {
            QVERIFY(QDir().mkpath(folder));
        }
        break;
    case Place::File:
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(fileName));
        break;
    case Place::HugeFile: {
        QVERIFY(QDir().mkpath(folder));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray chunk = bytes.repeated(1024 * 1024 / bytes.size());
        for (qint64 size = 0; size < kHugeFileSize; size += chunk.size()) {
            QCOMPARE(file.write(chunk), chunk.size());
        }
        break;
    }
    case Place::Fifo:
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::mkfifo(QFile::encodeName(fileName).constData(), 0644), 0);
        break;
    case Place::Folder:
        QVERIFY(QDir().mkpath(fileName));
        break;
    case Place::ConfigHomeIsFile:
        QVERIFY(QDir(home.configHome).removeRecursively());
        QVERIFY(writeFile(home.configHome));
        break;
    }
    ModeRestorer modes;
    if (fileMode != kNoMode) {
        QVERIFY(modes.Set(fileName, fileMode));
    }
    if (folderMode != kNoMode) {
        QVERIFY(modes.Set(folder, folderMode));
    }
    const QStringList before = Snapshot(home.configHome);
    const QString dayBefore = ReminderDateText(QDate::currentDate());

    ChildProgram program(home, QStringLiteral("zelorbit"), runAs);
    QTRY_VERIFY_WITH_TIMEOUT(program.HubShown() || !program.IsRunning(), test::kChildStartTimeout);
    QVERIFY2(program.HubShown(), "the program ended or hung before the hub was on screen");
    QVERIFY(program.IsRunning());
    QCOMPARE(program.Messages(), QString());

    if (outcome == Outcome::LeavesAlone) {
        QCOMPARE(Snapshot(home.configHome), before);
        return;
    }
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QSettings::Status status = QSettings::AccessError;
    const QMap<QString, QString> after = SettingsIn(file.readAll(), &status);
    QCOMPARE(status, QSettings::NoError);
    const QString stored = UnscrambleSetting(after.value(ScrambledKey()));
    const QString dayAfter = ReminderDateText(QDate::currentDate());
    QVERIFY2(stored == dayBefore || stored == dayAfter, qPrintable(stored));
    const QMap<QString, QString> earlier = SettingsIn(bytes);
    for (auto setting = earlier.cbegin(); setting != earlier.cend(); ++setting) {
        QVERIFY2(after.value(setting.key()) == setting.value(), qPrintable(setting.key()));
    }
    QCOMPARE(after.size(), earlier.size() + 1);
}

void SettingsStartTest::startsWhateverHoldsTheSettingsLock_data() {
    QTest::addColumn<Lock>("lock");
    QTest::addColumn<bool>("reminderDue");  // else the first start, which writes

    const std::pair<const char*, Lock> locks[] = {
        {"a folder", Lock::Folder},
        {"a dangling link", Lock::DanglingLink},
        {"a fresh lock file Qt cannot parse", Lock::Unparsable},
        {"a read-only stale lock file", Lock::ReadOnlyStale},
        {"a stale lock file of another user's", Lock::OthersStale},
        {"a named pipe", Lock::Fifo},
        {"a link to a named pipe", Lock::LinkToFifo},
        {"a link to /dev/zero", Lock::LinkToDevice},
        {"a sparse file of 10 GB", Lock::LargeSparse},
        {"a sparse file of 300 MB", Lock::SparseFile},
        {"a stale file a byte larger than the largest lock", Lock::OverTheBound},
        {"a link to a stale lock file", Lock::LinkToStale},
    };
    for (const auto& [name, lock] : locks) {
        QTest::addRow("%s, first start", name) << lock << false;
        QTest::addRow("%s, reminder due", name) << lock << true;
    }
    // With the reminder due, this start would ask its question.
    QTest::newRow("the lock of a writer that has ended, first start") << Lock::StaleQtLock << false;
}

// Whatever keeps QSettings's lock from being taken, and whatever stands
// under its name that is no small lock file of the user's, the settings are
// skipped for the run: the hub appears within seconds, without the question
// even when the reminder is due, and nothing under the configuration folder
// changes. What stands there is never opened, nor read: a start that meets a
// pipe, a device or a huge file shows its hub within kHubWithinMs and within
// kMostPeakResidentKiB of memory; only a lock file that QLockFile can judge
// is waited for, up to kSettingsLockWait. (Qt alone waits for ever, or reads
// for ever, or for 30 s on a lock file it cannot parse.) A stale lock of
// Qt's own is taken over, and the settings are written.
void SettingsStartTest::startsWhateverHoldsTheSettingsLock() {
    QFETCH(Lock, lock);
    QFETCH(bool, reminderDue);
    // Permissions stop only a user other than root; see child_program.h.
    const bool unprivileged = lock == Lock::ReadOnlyStale || lock == Lock::OthersStale;
    if (unprivileged) {
        const QString unavailable = test::UnprivilegedUnavailable();
        if (!unavailable.isEmpty()) {
            QSKIP(qPrintable(unavailable));
        }
    }
    const passwd* child = ::getpwnam("nobody");
    if (lock == Lock::OthersStale && (::geteuid() != 0 || child == nullptr)) {
        QSKIP("needs root to make a lock file of a user other than the child's");
    }
    // Only these are lock files QLockFile is given, and may wait for.
    const bool waits = lock == Lock::Unparsable || lock == Lock::ReadOnlyStale;
    const bool takenOver = lock == Lock::StaleQtLock;

    ChildHome home;
    QVERIFY(home.IsValid());
    // The child's configuration folder lies outside its home, which is
    // handed to the child's user whole: this folder is handed over here, all
    // but the lock file of root's.
    const QTemporaryDir configHome;
    QVERIFY(configHome.isValid());
    home.configHome = configHome.path();
    const QString folder = home.configHome + QStringLiteral("/ZelOrbit");
    const QString lockName = folder + QStringLiteral("/ZelOrbit.ini.lock");
    const QString iniName = folder + QStringLiteral("/ZelOrbit.ini");
    QVERIFY(QDir().mkpath(folder));
    if (reminderDue) {
        QFile file(iniName);
        const QByteArray due = IniHolding(QStringLiteral("2020-01-01"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(due) == due.size());
    }
    if (unprivileged && ::geteuid() == 0) {
        for (const QString& path : {home.configHome, folder}) {
            QCOMPARE(::lchown(QFile::encodeName(path).constData(), child->pw_uid, child->pw_gid),
                     0);
        }
        if (reminderDue) {
            QCOMPARE(::lchown(QFile::encodeName(iniName).constData(), child->pw_uid, child->pw_gid),
                     0);
        }
    }
    const auto writeFile = [](const QString& path, const QByteArray& bytes, QDateTime modified) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
               file.flush() && file.setFileTime(modified, QFileDevice::FileModificationTime);
    };
    const auto writeLock = [&](QDateTime modified) {
        return writeFile(lockName, "not a lock\n", modified);
    };
    const QDateTime anHourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    const QString beside = folder + QStringLiteral("/beside");
    switch (lock) {
    case Lock::Folder:
        QVERIFY(QDir().mkpath(lockName));
        break;
    case Lock::DanglingLink:
        QVERIFY(QFile::link(folder + QStringLiteral("/nothing"), lockName));
        break;
    case Lock::Unparsable:
        QVERIFY(writeLock(QDateTime::currentDateTimeUtc()));
        break;
    case Lock::ReadOnlyStale:
        QVERIFY(writeLock(anHourAgo));
        QVERIFY(QFile::setPermissions(lockName,
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        if (::geteuid() == 0) {
            QCOMPARE(::chown(QFile::encodeName(lockName).constData(), child->pw_uid, child->pw_gid),
                     0);
        }
        break;
    case Lock::OthersStale:
        QVERIFY(writeLock(anHourAgo));  // root's, mode 0644
        break;
    case Lock::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(lockName).constData(), 0600), 0);
        break;
    case Lock::LinkToFifo:
        QCOMPARE(::mkfifo(QFile::encodeName(beside).constData(), 0600), 0);
        QVERIFY(QFile::link(beside, lockName));
        break;
    case Lock::LinkToDevice:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), lockName));
        break;
    case Lock::LargeSparse:
    case Lock::SparseFile: {
        QFile file(lockName);
        QVERIFY(file.open(QIODevice::WriteOnly) &&
                file.resize(lock == Lock::LargeSparse ? kLargeSparseSize : kSparseSize));
        QVERIFY(file.setFileTime(anHourAgo, QFileDevice::FileModificationTime));
        break;
    }
    case Lock::OverTheBound:
        QVERIFY(writeFile(lockName, QByteArray(kLargestSettingsLock + 1, 'x'), anHourAgo));
        break;
    case Lock::LinkToStale:
        QVERIFY(writeFile(beside, "not a lock\n", anHourAgo));
        QVERIFY(QFile::link(beside, lockName));
        break;
    case Lock::StaleQtLock: {
        const QByteArray stale = StaleQtLock();
        QVERIFY(!stale.isEmpty() && stale.size() <= kLargestSettingsLock);
        QVERIFY(writeFile(lockName, stale, QDateTime::currentDateTimeUtc()));
        break;
    }
    }
    const QStringList before = Snapshot(home.configHome, kLargestHashed);
    const QString dayBefore = ReminderDateText(QDate::currentDate());

    QElapsedTimer clock;
    clock.start();
    ChildProgram program(home, QStringLiteral("zelorbit"),
                         unprivileged ? RunAs::Unprivileged : RunAs::ThisUser);
    QTRY_VERIFY_WITH_TIMEOUT(program.HubShown() || !program.IsRunning(), test::kChildStartTimeout);
    QVERIFY2(program.HubShown(), "the program ended or hung before the hub was on screen");
    const qint64 ms = clock.elapsed();
    const qint64 peakKiB = PeakResidentKiB(program.process().processId());
    qInfo("hub after %lld ms, peak resident size %lld KiB", ms, peakKiB);
    const qint64 mostMs = kHubWithinMs +
                          (waits ? std::chrono::milliseconds(kSettingsLockWait).count() : 0);
    QVERIFY2(ms < mostMs, qPrintable(QStringLiteral("hub after %1 ms").arg(ms)));
    QVERIFY(peakKiB > 0);
    QVERIFY2(peakKiB < kMostPeakResidentKiB, qPrintable(QStringLiteral("%1 KiB").arg(peakKiB)));
    QCOMPARE(program.Messages(), QString());
    if (!takenOver) {
        QCOMPARE(Snapshot(home.configHome, kLargestHashed), before);
        return;
    }
    QVERIFY(!QFileInfo::exists(lockName));
    QFile file(iniName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString stored = UnscrambleSetting(SettingsIn(file.readAll()).value(ScrambledKey()));
    QVERIFY2(stored == dayBefore || stored == ReminderDateText(QDate::currentDate()),
             qPrintable(stored));
}

// A relative XDG_CONFIG_HOME is invalid by the XDG base directory rules: the
// settings go to ~/.config, and nothing lands below the current folder.
void SettingsStartTest::relativeConfigHomeIsIgnored() {
    ChildHome home;
    QVERIFY(home.IsValid());
    home.environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("relcfg"));
    const QTemporaryDir current;
    QVERIFY(current.isValid());
    const QString testsFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(current.path()));  // the child's too
    const auto restore = qScopeGuard([&testsFolder] { QDir::setCurrent(testsFolder); });
    const QString dayBefore = ReminderDateText(QDate::currentDate());

    ChildProgram program(home, QStringLiteral("zelorbit"));
    QTRY_VERIFY_WITH_TIMEOUT(program.HubShown() || !program.IsRunning(), test::kChildStartTimeout);
    QVERIFY(program.HubShown());
    QCOMPARE(program.Messages(), QString());
    QCOMPARE(Snapshot(current.path()).size(), 1);  // the folder alone
    QFile file(home.Path(QStringLiteral(".config/ZelOrbit/ZelOrbit.ini")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString stored = UnscrambleSetting(SettingsIn(file.readAll()).value(ScrambledKey()));
    QVERIFY2(stored == dayBefore || stored == ReminderDateText(QDate::currentDate()),
             qPrintable(stored));
}

}  // namespace zel

QTEST_GUILESS_MAIN(zel::SettingsStartTest)
#include "settings_start_test.moc"
