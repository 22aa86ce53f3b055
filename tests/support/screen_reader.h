// Orca, Debian's screen reader, running headless for a test on an X display
// of the test's own (test_desktop.h), with everything it needs private to
// the test: a session bus, a sound server with a sink that plays nothing,
// the accessibility bus, the speech server, and a home whose settings turn
// braille off and speech on. What Orca says is read back from its debug
// file, one utterance per "SPEECH OUTPUT" entry, as it says it.
//
// The Orca started is a copy of /usr/bin/orca with three changes: it writes
// its debug file line by line (the original buffers it, so a test would
// hear nothing until Orca ends); it starts where another Orca of the same
// user runs elsewhere on the machine, which the original refuses (and
// --replace would end that one); and it goes by another process name, so
// that it keeps no other Orca from starting. Each Orca here has buses of
// its own: they cannot meet.
//
// A program is heard once it runs on the display with ProgramEnvironment():
// the session bus, and Qt's accessibility switched on.
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace zel::test {

class ScreenReader {
public:
    // Milliseconds each part may take to come up on a loaded machine.
    static constexpr int kStartTimeout = 60000;

    explicit ScreenReader(const QString& display) {
        for (const char* program : {"orca", "speech-dispatcher", "pulseaudio", "dbus-daemon"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
                missing_ += QString::fromLatin1(program) + QLatin1Char(' ');
        }
        for (const char* path : {kOrca, kPython, kBusLauncher}) {
            if (!QFile::exists(QString::fromLatin1(path))) missing_ += QString::fromLatin1(path) + QLatin1Char(' ');
        }
        if (!missing_.isEmpty()) {
            missing_ = QStringLiteral("needs %1(packages orca, speech-dispatcher, "
                                      "speech-dispatcher-espeak-ng, espeak-ng, pulseaudio, "
                                      "at-spi2-core, dbus-daemon)")
                           .arg(missing_);
            return;
        }
        started_ = home_.isValid() && Start(display);
    }
    ~ScreenReader() {
        // The last started first; each with whatever it started itself.
        for (auto process = processes_.rbegin(); process != processes_.rend(); ++process)
            EndGroup(**process);
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    QString Missing() const { return missing_; }
    bool Started() const { return started_; }
    QString Problem() const { return problem_; }

    // The variables a program needs for Orca to hear it.
    QHash<QString, QString> ProgramEnvironment() const {
        return {{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_},
                {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")}};
    }

    // Everything Orca has said, one entry per utterance, its blanks and
    // line breaks each made one blank. The debug file grows by megabytes,
    // so each look reads only the lines written since the last.
    QStringList Spoken() {
        QFile file(DebugFile());
        if (!file.open(QIODevice::ReadOnly) || !file.seek(read_)) return spoken_;
        const QByteArray more = file.readAll();
        const qsizetype lineEnd = more.lastIndexOf('\n');
        if (lineEnd < 0) return spoken_;
        read_ += lineEnd + 1;
        unparsed_ += QString::fromUtf8(more.left(lineEnd + 1));
        static const QRegularExpression utterance(
            QStringLiteral(R"(SPEECH OUTPUT: '(.*?)'\s*[\[{])"),
            QRegularExpression::DotMatchesEverythingOption);
        qsizetype parsed = 0;
        for (auto match = utterance.globalMatch(unparsed_); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            spoken_ << found.captured(1).simplified();
            parsed = found.capturedEnd();
        }
        // An utterance whose end is not written yet waits for the next look.
        const qsizetype open = unparsed_.indexOf(QLatin1String("SPEECH OUTPUT: '"), parsed);
        unparsed_ = open < 0 ? QString() : unparsed_.mid(open);
        return spoken_;
    }

    // A copy of Orca's debug file, with everything it heard and did, for a
    // test that failed.
    bool KeepDebugFile(const QString& path) const {
        QFile::remove(path);
        return QFile::copy(DebugFile(), path);
    }

    // Waits until Orca says something, after its first `from` utterances,
    // that `heard` accepts; returns its index, or -1 after `timeoutMs`.
    template <typename Predicate>
    qsizetype WaitFor(qsizetype from, Predicate heard, int timeoutMs = kStartTimeout) {
        QElapsedTimer elapsed;
        elapsed.start();
        do {
            const QStringList spoken = Spoken();
            for (qsizetype index = from; index < spoken.size(); ++index)
                if (heard(spoken.at(index))) return index;
            QTest::qWait(kPollMs);
        } while (elapsed.elapsed() < timeoutMs);
        return -1;
    }

    // Waits until Orca has said nothing new for `quietMs`, at most
    // `timeoutMs` in all; returns how many utterances there are then.
    qsizetype WaitForQuiet(int quietMs, int timeoutMs = kStartTimeout) {
        QElapsedTimer elapsed;
        elapsed.start();
        QElapsedTimer quiet;
        quiet.start();
        qsizetype count = Spoken().size();
        while (quiet.elapsed() < quietMs && elapsed.elapsed() < timeoutMs) {
            QTest::qWait(kPollMs);
            const qsizetype now = Spoken().size();
            if (now != count) {
                count = now;
                quiet.restart();
            }
        }
        return count;
    }

private:
    static constexpr const char* kOrca = "/usr/bin/orca";
    static constexpr const char* kPython = "/usr/bin/python3";
    static constexpr const char* kBusLauncher = "/usr/libexec/at-spi-bus-launcher";
    static constexpr int kPollMs = 50;

    QString Path(const QString& relative) const { return home_.filePath(relative); }
    QString RuntimeFolder() const { return Path(QStringLiteral("runtime")); }
    QString DebugFile() const { return Path(QStringLiteral("orca-debug.log")); }

    bool Start(const QString& display) {
        const QString settingsFolder = Path(QStringLiteral(".local/share/orca"));
        if (!QDir().mkpath(settingsFolder) || !QDir().mkpath(RuntimeFolder()) ||
            !QFile::setPermissions(RuntimeFolder(),
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
            !WriteFile(settingsFolder + QStringLiteral("/user-settings.conf"), QByteArray(kSettings)) ||
            !WriteOrca())
            return Fail(QStringLiteral("cannot prepare the screen reader's home"));

        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("DISPLAY"), display);
        environment_.insert(QStringLiteral("HOME"), home_.path());
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeFolder());
        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), Path(QStringLiteral(".config")));
        environment_.insert(QStringLiteral("XDG_DATA_HOME"), Path(QStringLiteral(".local/share")));
        environment_.insert(QStringLiteral("XDG_CACHE_HOME"), Path(QStringLiteral(".cache")));
        for (const char* name : {"WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                                 "SPEECHD_ADDRESS", "PULSE_SERVER"})
            environment_.remove(QString::fromLatin1(name));

        // The session bus, on a socket of its own, says where once it listens.
        const QString busSocket = Path(QStringLiteral("runtime/bus"));
        QProcess& bus = Launch(QStringLiteral("dbus-daemon"),
                               {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                QStringLiteral("--nopidfile"),
                                QStringLiteral("--address=unix:path=") + busSocket,
                                QStringLiteral("--print-address=1")},
                               Output::Read);
        if (!QTest::qWaitFor([&] { return bus.canReadLine() || bus.state() == QProcess::NotRunning; },
                             kStartTimeout) ||
            !bus.canReadLine())
            return Fail(QStringLiteral("the session bus did not start"));
        busAddress_ = QString::fromLatin1(bus.readLine().trimmed());
        environment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);

        Launch(QStringLiteral("pulseaudio"),
               {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                QStringLiteral("--exit-idle-time=-1"),
                QStringLiteral("--load=module-null-sink sink_name=null"),
                QStringLiteral("--load=module-native-protocol-unix"),
                QStringLiteral("--load=module-always-sink")});
        if (!WaitForFile(Path(QStringLiteral("runtime/pulse/native"))))
            return Fail(QStringLiteral("pulseaudio did not start"));

        Launch(QString::fromLatin1(kBusLauncher), {QStringLiteral("--launch-immediately")});
        // It listens on a socket in the runtime folder once it has started.
        if (!QTest::qWaitFor(
                [&] {
                    return !QDir(Path(QStringLiteral("runtime/at-spi")))
                                .isEmpty(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
                },
                kStartTimeout))
            return Fail(QStringLiteral("the accessibility bus did not start"));

        Launch(QStringLiteral("speech-dispatcher"),
               {QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("0")});
        if (!WaitForFile(Path(QStringLiteral("runtime/speech-dispatcher/speechd.sock"))))
            return Fail(QStringLiteral("speech-dispatcher did not start"));

        Launch(QString::fromLatin1(kPython),
               {Path(QStringLiteral("orca")), QStringLiteral("--debug-file=") + DebugFile()});
        if (WaitFor(0, [](const QString&) { return true; }) < 0)
            return Fail(QStringLiteral("Orca said nothing as it started"));
        return true;
    }

    enum class Output { Discard, Read };

    // Each runs in a process group of its own, so that what it starts
    // itself (the accessibility bus and its registry, the speech modules)
    // ends with it.
    QProcess& Launch(const QString& program, const QStringList& arguments,
                     Output output = Output::Discard) {
        auto& process = *processes_.emplace_back(std::make_unique<QProcess>());
        process.setProcessEnvironment(environment_);
        if (output == Output::Discard) process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.setChildProcessModifier([] {
            ::setsid();
            // Nor does it outlive a test that is killed.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        });
        process.start(program, arguments);
        return process;
    }

    static void EndGroup(QProcess& process) {
        if (process.state() == QProcess::NotRunning) return;
        const pid_t group = static_cast<pid_t>(process.processId());
        ::kill(-group, SIGTERM);
        if (!process.waitForFinished(3000)) process.kill();
        process.waitForFinished();
        ::kill(-group, SIGKILL);
    }

    static bool WaitForFile(const QString& path) {
        return QTest::qWaitFor([&] { return QFile::exists(path); }, kStartTimeout);
    }

    static bool WriteFile(const QString& path, const QByteArray& contents) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
    }

    bool WriteOrca() {
        QFile original(QString::fromLatin1(kOrca));
        if (!original.open(QIODevice::ReadOnly)) return false;
        QByteArray script = original.readAll();
        const std::pair<const char*, const char*> changes[] = {
            {"debug.debugFile = open(args.debug_file, 'w')",
             "debug.debugFile = open(args.debug_file, 'w', buffering=1)"},
            {"    if otherOrcas():", "    if False:"},
            {"setProcessName('orca')", "setProcessName('orca-test')"},
        };
        for (const auto& [from, to] : changes) {
            if (!script.contains(from)) {
                problem_ = QStringLiteral("this Orca's launcher has no \"%1\"").arg(QLatin1String(from));
                return false;
            }
            script.replace(from, to);
        }
        return WriteFile(Path(QStringLiteral("orca")), script);
    }

    bool Fail(const QString& problem) {
        if (problem_.isEmpty()) problem_ = problem;
        return false;
    }

    static constexpr const char* kSettings =
        R"({"general": {"enableBraille": false, "enableBrailleMonitor": false, "enableSpeech": true},
 "profiles": {"default": {"profile": ["Default", "default"], "enableBraille": false,
                          "enableBrailleMonitor": false, "enableSpeech": true}},
 "keybindings": {}, "pronunciations": {}}
)";

    QTemporaryDir home_;
    QProcessEnvironment environment_;
    // How far the debug file has been read, what of it is not yet an
    // utterance, and the utterances read.
    qint64 read_ = 0;
    QString unparsed_;
    QStringList spoken_;
    std::vector<std::unique_ptr<QProcess>> processes_;
    QString busAddress_;
    QString missing_;
    QString problem_;
    bool started_ = false;
};

}  // namespace zel::test
