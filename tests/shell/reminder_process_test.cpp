// The update reminder in the real ZelOrbit program, started as a child
// process on a configuration folder of its own: what it leaves in the
// settings file, and the question it asks. The child's message boxes go to a
// log (ZEL_TEST_MESSAGE_LOG) and are answered No.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <memory>

#include "child_program.h"
#include "shell/services/settings_store.h"

namespace zel {

using test::ChildHome;
using test::ChildProgram;
using test::kChildStartTimeout;
using test::RunAs;

class ReminderProcessTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void firstStartStoresTodayQuietly();
    void dueReminderAsksAndRenewsTheDate();
    void damagedSettingsFileDoesNotStopTheStart();
    void dueReminderAskedWhateverTheTemporaryFolder_data();
    void dueReminderAskedWhateverTheTemporaryFolder();

private:
    void StoreDate(const QString& date) const;
    QString SettingsFile() const { return home_->Path("config/ZelOrbit/ZelOrbit.ini"); }
    // The stored date as the program reads it, through a fresh QSettings.
    QString StoredDate() const;
    QByteArray SettingsBytes() const;

    std::unique_ptr<ChildHome> home_;
};

void ReminderProcessTest::init() {
    home_ = std::make_unique<ChildHome>();
    QVERIFY(home_->IsValid());
    QVERIFY(QDir(home_->configHome).mkpath("ZelOrbit"));
}

QString ReminderProcessTest::StoredDate() const {
    const QSettings settings(SettingsFile(), QSettings::IniFormat);
    return UnscrambleSetting(
        settings.value("Settings/" + ScrambleSetting(QStringLiteral("Duration"))).toString());
}

QByteArray ReminderProcessTest::SettingsBytes() const {
    QFile file(SettingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ReminderProcessTest::firstStartStoresTodayQuietly() {
    ChildProgram program(*home_, QStringLiteral("messages"));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    QTRY_COMPARE_WITH_TIMEOUT(StoredDate(), today, kChildStartTimeout);
    QVERIFY(program.IsStarted());
    QVERIFY(program.Messages().isEmpty());
    QVERIFY(!SettingsBytes().contains(today.toLatin1()));
    QVERIFY(!SettingsBytes().contains("Duration"));
}

void ReminderProcessTest::StoreDate(const QString& date) const {
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.setValue("Settings/" + ScrambleSetting(QStringLiteral("Duration")),
                      ScrambleSetting(date));
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

void ReminderProcessTest::dueReminderAsksAndRenewsTheDate() {
    StoreDate(QStringLiteral("2020-01-01"));
    ChildProgram program(*home_, QStringLiteral("messages"));
    QTRY_VERIFY_WITH_TIMEOUT(!program.Messages().isEmpty(), kChildStartTimeout);
    QCOMPARE(program.Messages(),
             QStringLiteral("question: There maybe an update to this software available\\r"
                            "Do you want to check for an update?\n"));
    QTRY_COMPARE_WITH_TIMEOUT(StoredDate(), QDate::currentDate().toString(Qt::ISODate),
                              kChildStartTimeout);
    QVERIFY(program.IsStarted());
}

// A settings file that cannot be parsed is neither rewritten nor a reason
// to stop: the program starts, silently.
void ReminderProcessTest::damagedSettingsFileDoesNotStopTheStart() {
    const QByteArray damaged = "[Settings\ngarbage\n";
    {
        QFile file(SettingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    ChildProgram program(*home_, QStringLiteral("messages"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home_->LockFile()), kChildStartTimeout);
    QTest::qWait(500);
    QVERIFY(program.IsStarted());
    QVERIFY(program.Messages().isEmpty());
    QCOMPARE(SettingsBytes(), damaged);
}

// The settings check needs no temporary folder: one that is missing, full
// or not writable does not silence the reminder, and nothing is put there.
void ReminderProcessTest::dueReminderAskedWhateverTheTemporaryFolder_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<RunAs>("runAs");
    QTest::newRow("missing") << false << RunAs::ThisUser;
    QTest::newRow("not writable") << true << RunAs::Unprivileged;
}

void ReminderProcessTest::dueReminderAskedWhateverTheTemporaryFolder() {
    QFETCH(bool, exists);
    QFETCH(RunAs, runAs);
    if (runAs == RunAs::Unprivileged) {
        const QString unavailable = test::UnprivilegedUnavailable();
        if (!unavailable.isEmpty()) {
            QSKIP(qPrintable(unavailable));
        }
    }
    StoreDate(QStringLiteral("2020-01-01"));
    const QString temporary = home_->Path(QStringLiteral("tmp"));
    if (exists) {
        // Its owner, the child's user, may not write to it either.
        QVERIFY(QDir().mkpath(temporary));
        QVERIFY(QFile::setPermissions(temporary, QFile::ReadOwner | QFile::ExeOwner |
                                                     QFile::ReadOther | QFile::ExeOther));
    }
    home_->environment.insert(QStringLiteral("TMPDIR"), temporary);

    ChildProgram program(*home_, QStringLiteral("messages"), runAs);
    QTRY_VERIFY_WITH_TIMEOUT(!program.Messages().isEmpty(), kChildStartTimeout);
    QCOMPARE(program.Messages(),
             QStringLiteral("question: There maybe an update to this software available\\r"
                            "Do you want to check for an update?\n"));
    QTRY_COMPARE_WITH_TIMEOUT(StoredDate(), QDate::currentDate().toString(Qt::ISODate),
                              kChildStartTimeout);
    QCOMPARE(QFileInfo::exists(temporary), exists);
    if (exists) {
        QCOMPARE(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
}

}  // namespace zel

QTEST_GUILESS_MAIN(zel::ReminderProcessTest)
#include "reminder_process_test.moc"
