// The update reminder in the real ZelOrbit program, started as a child
// process on a configuration folder of its own: what it leaves in the
// settings file, and the question it asks. The child's message boxes go to a
// log (ZEL_TEST_MESSAGE_LOG) and are answered No.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "settings_store.h"

namespace zel {

namespace {

constexpr int kStartTimeout = 15000;  // milliseconds

class Program {
public:
    explicit Program(const QTemporaryDir& home) : log_(home.filePath("messages.log")) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("ZEL_TEST_MESSAGE_LOG", log_);
        process_.setProcessEnvironment(environment);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(QStringLiteral(ZEL_ORBIT_PROGRAM), {});
    }
    ~Program() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    bool IsRunning() const { return process_.state() == QProcess::Running; }
    QString Messages() const {
        QFile file(log_);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QString log_;
    QProcess process_;
};

}  // namespace

class ReminderProcessTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void firstStartStoresTodayQuietly();
    void dueReminderAsksAndRenewsTheDate();
    void damagedSettingsFileDoesNotStopTheStart();

private:
    QString SettingsFile() const { return home_->filePath("config/ZelOrbit/ZelOrbit.ini"); }
    // The stored date as the program reads it, through a fresh QSettings.
    QString StoredDate() const;
    QByteArray SettingsBytes() const;

    std::unique_ptr<QTemporaryDir> home_;
};

void ReminderProcessTest::init() {
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    QVERIFY(QDir(home_->path()).mkpath("runtime"));
    QVERIFY(QDir(home_->path()).mkpath("config/ZelOrbit"));
    QVERIFY(QFile::setPermissions(home_->filePath("runtime"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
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
    Program program(*home_);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    QTRY_COMPARE_WITH_TIMEOUT(StoredDate(), today, kStartTimeout);
    QVERIFY(program.IsRunning());
    QVERIFY(program.Messages().isEmpty());
    QVERIFY(!SettingsBytes().contains(today.toLatin1()));
    QVERIFY(!SettingsBytes().contains("Duration"));
}

void ReminderProcessTest::dueReminderAsksAndRenewsTheDate() {
    {
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        settings.setValue("Settings/" + ScrambleSetting(QStringLiteral("Duration")),
                          ScrambleSetting(QStringLiteral("2020-01-01")));
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    Program program(*home_);
    QTRY_VERIFY_WITH_TIMEOUT(!program.Messages().isEmpty(), kStartTimeout);
    QCOMPARE(program.Messages(),
             QStringLiteral("question: There maybe an update to this software available\\r"
                            "Do you want to check for an update?\n"));
    QTRY_COMPARE_WITH_TIMEOUT(StoredDate(), QDate::currentDate().toString(Qt::ISODate),
                              kStartTimeout);
    QVERIFY(program.IsRunning());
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
    Program program(*home_);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home_->filePath("runtime/ZelOrbit.lock")),
                             kStartTimeout);
    QTest::qWait(500);
    QVERIFY(program.IsRunning());
    QVERIFY(program.Messages().isEmpty());
    QCOMPARE(SettingsBytes(), damaged);
}

}  // namespace zel

QTEST_GUILESS_MAIN(zel::ReminderProcessTest)
#include "reminder_process_test.moc"
