// The program started as a child process on a home folder of its own:
// runtime folder (mode 0700, where the single-instance lock lives),
// configuration folder, message log and ready file. The program is the test
// program (ZEL_ORBIT_PROGRAM): the shipped program's run with test seams.
//
// A child's message boxes cannot be answered from here, so they go to a log
// (ZEL_TEST_MESSAGE_LOG) and are answered OK or No at once. The child
// creates its ready file (ZEL_TEST_READY_FILE) once its start is over and the
// hub is on screen; a copy that gives way to another, or hangs on the way,
// never does.
//
// A child runs on Qt's offscreen platform unless the test gives it other
// settings: a platform and the display server to reach (see test_desktop.h).
//
// A child can also run as an unprivileged user. Root reads and writes files
// whatever their permissions say, so a test that needs a file that cannot be
// read, or a folder that cannot be written, runs the child as "nobody"
// through setpriv when the test itself runs as root.
#pragma once

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace zel::test {

// Milliseconds a child may take to start (a sanitizer build is slow).
constexpr int kChildStartTimeout = 15000;

class ChildHome {
public:
    ChildHome() {
        configHome = Path(QStringLiteral("config"));
        valid_ = folder_.isValid() && QDir(folder_.path()).mkpath(QStringLiteral("runtime")) &&
                 QDir(folder_.path()).mkpath(QStringLiteral("config")) &&
                 QFile::setPermissions(Path("runtime"),
                                       QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    bool IsValid() const { return valid_; }
    QString Path(const QString& relative) const { return folder_.filePath(relative); }
    QString RuntimeFolder() const { return Path(QStringLiteral("runtime")); }
    QString LockFile() const { return Path(QStringLiteral("runtime/ZelOrbit.lock")); }
    // XDG_CONFIG_HOME of the children; a test may point it elsewhere.
    QString configHome;
    // Variables set for the children after the ones above; a null value
    // removes the variable.
    QHash<QString, QString> environment;

    // Hands everything in the home to `uid`:`gid`, so that a child running
    // as that user finds its folders its own.
    bool GiveTo(uid_t uid, gid_t gid) const {
        if (::lchown(QFile::encodeName(folder_.path()).constData(), uid, gid) != 0) {
            return false;
        }
        QDirIterator entries(folder_.path(),
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            if (::lchown(QFile::encodeName(entries.next()).constData(), uid, gid) != 0) {
                return false;
            }
        }
        return true;
    }

private:
    QTemporaryDir folder_;
    bool valid_ = false;
};

// The user a child runs as.
enum class RunAs {
    ThisUser,
    // Without root's power over permissions: this user when it is not root,
    // else "nobody".
    Unprivileged,
};

// Why a child cannot run unprivileged here, or empty when it can. As root it
// needs setpriv, the user "nobody" and a program that user may run.
inline QString UnprivilegedUnavailable() {
    if (::geteuid() != 0) {
        return {};
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) {
        return QStringLiteral("running as root, and there is no user \"nobody\" to run as");
    }
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        return QStringLiteral("running as root, and setpriv is not installed");
    }
    QProcess probe;
    probe.start(setpriv,
                {QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                 QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups"),
                 QStringLiteral("--"), QStringLiteral("test"), QStringLiteral("-x"),
                 QStringLiteral(ZEL_ORBIT_PROGRAM)});
    if (!probe.waitForFinished(kChildStartTimeout) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0) {
        return QStringLiteral("running as root, and \"nobody\" cannot run " ZEL_ORBIT_PROGRAM);
    }
    return {};
}

class ChildProgram {
public:
    // Starts the program at once, with `arguments` on its command line. With
    // RunAs::Unprivileged, call UnprivilegedUnavailable() first. `program`
    // replaces the test program, with the same environment.
    ChildProgram(ChildHome& home, const QString& name, RunAs runAs = RunAs::ThisUser,
                 const QStringList& arguments = {},
                 const QString& program = QStringLiteral(ZEL_ORBIT_PROGRAM))
        : log_(home.Path(name + QStringLiteral(".log"))),
          ready_(home.Path(name + QStringLiteral(".ready"))) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.RuntimeFolder());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.configHome);
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.Path(QStringLiteral("cache")));
        environment.insert(QStringLiteral("HOME"), home.Path(QString()));
        environment.insert(QStringLiteral("ZEL_TEST_MESSAGE_LOG"), log_);
        environment.insert(QStringLiteral("ZEL_TEST_READY_FILE"), ready_);
        for (auto variable = home.environment.cbegin(); variable != home.environment.cend();
             ++variable) {
            if (variable.value().isNull()) {
                environment.remove(variable.key());
            } else {
                environment.insert(variable.key(), variable.value());
            }
        }
        process_.setProcessEnvironment(environment);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());

        const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
        if (runAs == RunAs::Unprivileged && nobody != nullptr) {
            home.GiveTo(nobody->pw_uid, nobody->pw_gid);
            const QStringList setprivArguments = {QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                                                  QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                                                  QStringLiteral("--clear-groups"),
                                                  QStringLiteral("--"), program};
            process_.start(QStandardPaths::findExecutable(QStringLiteral("setpriv")),
                           setprivArguments + arguments);
        } else {
            process_.start(program, arguments);
        }
    }
    ~ChildProgram() { Kill(); }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    QProcess& process() { return process_; }
    // Started (or on its way) and not yet ended.
    bool IsRunning() const { return process_.state() != QProcess::NotRunning; }
    // Past its start and not yet ended: QProcess::Running, not Starting.
    bool IsStarted() const { return process_.state() == QProcess::Running; }
    // The start is over and the hub is on screen.
    bool HubShown() const { return QFile::exists(ready_); }
    // SIGKILL: no chance to clean up.
    void Kill() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    // The message boxes the child has shown, one line each.
    QString Messages() const {
        QFile file(log_);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QString log_;
    QString ready_;
    QProcess process_;
};

}  // namespace zel::test
