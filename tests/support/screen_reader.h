// A screen reader's world for a test, on an X display of the test's own
// (test_desktop.h), with everything private to the test:
//   - AccessibilityBus: a session bus, and on it the accessibility bus
//     launcher, which starts the bus that programs and screen readers meet
//     on and the registry of who listens there. A program run on the
//     display with ProgramEnvironment() reports to it what it shows.
//   - ScreenReader: Orca, Debian's screen reader, headless on that bus, with
//     a sound server with a sink that plays nothing, the speech server, and
//     a home whose settings turn braille off and speech on. What Orca says
//     is read back from its debug file, one utterance per "SPEECH OUTPUT"
//     entry, as it says it. On a desktop in another language, Orca, the
//     speech server and the program run in that language's locale, which
//     the test makes for itself (localedef), as a desktop in that language
//     has it: Orca speaks its own words in that language, and asks the
//     speech server for that language's voice. The speech server runs with
//     the system's configuration but for one line: its espeak-ng module logs
//     the voice it sets for each language asked of it, and each language it
//     has no voice of.
//
// Each step of the start waits for what the part has done, not for a time:
// the bus's address, its launcher's name on it, the sockets of the sound
// and speech servers, and Orca's own debug file and its listeners in the
// registry. Orca is given as long as its debug file keeps growing; one that
// stops short of listening, or dies, is started once more.
//
// The Orca started is a copy of /usr/bin/orca with three changes: it writes
// its debug file line by line (the original buffers it, so a test would
// hear nothing until Orca ends); it starts where another Orca of the same
// user runs elsewhere on the machine, which the original refuses (and
// --replace would end that one); and it goes by another process name, so
// that it keeps no other Orca from starting. Each Orca here has buses of
// its own: they cannot meet.
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>
#include <vector>

namespace zel::test {

inline bool WriteWholeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

class AccessibilityBus {
public:
    // Milliseconds each part may take to come up on a loaded machine.
    static constexpr int kStartTimeout = 60000;

    explicit AccessibilityBus(const QString& display) {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty() ||
            !QFile::exists(QString::fromLatin1(kBusLauncher))) {
            missing_ = QStringLiteral(
                           "needs dbus-daemon and %1 (packages dbus-daemon, "
                           "at-spi2-core)")
                           .arg(QLatin1String(kBusLauncher));
            return;
        }
        started_ = home_.isValid() && Start(display);
    }
    ~AccessibilityBus() {
        // The last started first; each with whatever it started itself.
        for (auto process = processes_.rbegin(); process != processes_.rend(); ++process)
            End(**process);
        for (const QString& name : {connectionName_, registryConnectionName_})
            QDBusConnection::disconnectFromBus(name);
    }
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    QString Missing() const { return missing_; }
    bool Started() const { return started_; }
    QString Problem() const { return problem_; }

    // The variables a program needs to report to the bus.
    QHash<QString, QString> ProgramEnvironment() const {
        return {{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_},
                {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")}};
    }
    // The environment for processes of the bus's world: its display, home,
    // folders and session bus.
    QProcessEnvironment Environment() const { return environment_; }
    // Sets a variable for the processes launched from now on; an empty
    // value leaves it out.
    void SetVariable(const QString& name, const QString& value) {
        if (value.isEmpty())
            environment_.remove(name);
        else
            environment_.insert(name, value);
    }
    QString Path(const QString& relative) const { return home_.filePath(relative); }
    QString RuntimeFolder() const { return Path(QStringLiteral("runtime")); }

    enum class Output { Discard, Read };

    // Starts `program` in a process group of its own, so that what it starts
    // itself (the bus and its registry, the speech modules) ends with it;
    // it is ended with the bus, or earlier by End().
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

    static void End(QProcess& process) {
        if (process.state() == QProcess::NotRunning) return;
        const pid_t group = static_cast<pid_t>(process.processId());
        ::kill(-group, SIGTERM);
        if (!process.waitForFinished(3000)) process.kill();
        process.waitForFinished();
        ::kill(-group, SIGKILL);
    }

    // How many listeners screen readers have registered with the
    // accessibility registry, or -1 when it cannot be asked.
    int Listeners() {
        if (registryConnectionName_.isEmpty()) {
            const QString address = AccessibilityBusAddress();
            if (address.isEmpty()) return -1;
            registryConnectionName_ = QUuid::createUuid().toString();
            QDBusConnection::connectToBus(address, registryConnectionName_);
        }
        const QDBusMessage reply = QDBusConnection(registryConnectionName_)
                                       .call(QDBusMessage::createMethodCall(
                                                 QStringLiteral("org.a11y.atspi.Registry"),
                                                 QStringLiteral("/org/a11y/atspi/registry"),
                                                 QStringLiteral("org.a11y.atspi.Registry"),
                                                 QStringLiteral("GetRegisteredEvents")),
                                             QDBus::Block, kCallTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return -1;
        const auto events = reply.arguments().constFirst().value<QDBusArgument>();
        int count = 0;
        events.beginArray();
        while (!events.atEnd()) {
            QString listener;
            QString event;
            events.beginStructure();
            events >> listener >> event;
            events.endStructure();
            ++count;
        }
        events.endArray();
        return count;
    }

    static bool WaitForFile(const QString& path) {
        return QTest::qWaitFor([&] { return QFile::exists(path); }, kStartTimeout);
    }

private:
    static constexpr const char* kBusLauncher = "/usr/libexec/at-spi-bus-launcher";
    static constexpr int kCallTimeoutMs = 5000;

    bool Fail(const QString& problem) {
        if (problem_.isEmpty()) problem_ = problem;
        return false;
    }

    bool Start(const QString& display) {
        if (!QDir().mkpath(RuntimeFolder()) ||
            !QFile::setPermissions(RuntimeFolder(),
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return Fail(QStringLiteral("cannot prepare the bus's home"));

        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("DISPLAY"), display);
        environment_.insert(QStringLiteral("HOME"), home_.path());
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeFolder());
        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), Path(QStringLiteral(".config")));
        environment_.insert(QStringLiteral("XDG_DATA_HOME"), Path(QStringLiteral(".local/share")));
        environment_.insert(QStringLiteral("XDG_CACHE_HOME"), Path(QStringLiteral(".cache")));
        for (const char* name : {"WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                 "AT_SPI_BUS_ADDRESS", "SPEECHD_ADDRESS", "PULSE_SERVER"})
            environment_.remove(QString::fromLatin1(name));

        // The session bus, on a socket of its own, says where once it listens.
        const QString socket = Path(QStringLiteral("runtime/bus"));
        QProcess& bus = Launch(QStringLiteral("dbus-daemon"),
                               {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                QStringLiteral("--nopidfile"),
                                QStringLiteral("--address=unix:path=") + socket,
                                QStringLiteral("--print-address=1")},
                               Output::Read);
        if (!QTest::qWaitFor(
                [&] { return bus.canReadLine() || bus.state() == QProcess::NotRunning; },
                kStartTimeout) ||
            !bus.canReadLine())
            return Fail(QStringLiteral("the session bus did not start"));
        busAddress_ = QString::fromLatin1(bus.readLine().trimmed());
        environment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
        connectionName_ = QUuid::createUuid().toString();
        if (!QDBusConnection::connectToBus(busAddress_, connectionName_).isConnected())
            return Fail(QStringLiteral("cannot reach the session bus at ") + busAddress_);

        // The launcher has started the accessibility bus once it answers for
        // it on the session bus.
        QProcess& launcher = Launch(QString::fromLatin1(kBusLauncher),
                                    {QStringLiteral("--launch-immediately")});
        if (!QTest::qWaitFor(
                [&] {
                    return !AccessibilityBusAddress().isEmpty() ||
                           launcher.state() == QProcess::NotRunning;
                },
                kStartTimeout) ||
            AccessibilityBusAddress().isEmpty())
            return Fail(QStringLiteral("the accessibility bus did not start"));
        return true;
    }

    // Where the accessibility bus listens, as its launcher tells; empty
    // until it runs.
    QString AccessibilityBusAddress() const {
        const QDBusConnection session(connectionName_);
        if (!session.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus"))) return {};
        const QString launcher = QStringLiteral("org.a11y.Bus");
        const QDBusMessage reply = session.call(
            QDBusMessage::createMethodCall(launcher, QStringLiteral("/org/a11y/bus"), launcher,
                                           QStringLiteral("GetAddress")),
            QDBus::Block, kCallTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
        return reply.arguments().constFirst().toString();
    }

    QTemporaryDir home_;
    QProcessEnvironment environment_;
    std::vector<std::unique_ptr<QProcess>> processes_;
    QString busAddress_;
    QString connectionName_;
    QString registryConnectionName_;
    QString missing_;
    QString problem_;
    bool started_ = false;
};

class ScreenReader {
public:
    // Milliseconds the whole start may take, Orca's second try included.
    static constexpr int kStartTimeout = 4 * AccessibilityBus::kStartTimeout;

    // On `display`, in the desktop's language as the program's translations
    // name it ("de", "pt_BR"), or for none, in the test's own locale.
    explicit ScreenReader(const QString& display, const QString& language = {}) {
        if (!language.isEmpty()) {
            // "de" is spoken in "de_DE", "pt_BR" in "pt_BR", "ar" in "ar_EG":
            // the language's likeliest country, as Qt has it.
            locale_ = QLocale(language).name();
            language_ = language;
            if (!QFile::exists(QString::fromLatin1(kLocaleSources) + locale_) ||
                QStandardPaths::findExecutable(QStringLiteral("localedef")).isEmpty())
                missing_ += QStringLiteral("%1%2 and localedef ")
                                .arg(QLatin1String(kLocaleSources), locale_);
        }
        for (const char* program : {"orca", "speech-dispatcher", "pulseaudio", "dbus-daemon"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
                missing_ += QString::fromLatin1(program) + QLatin1Char(' ');
        }
        for (const char* path : {kOrca, kPython}) {
            if (!QFile::exists(QString::fromLatin1(path)))
                missing_ += QLatin1String(path) + QLatin1Char(' ');
        }
        if (!missing_.isEmpty()) {
            missing_ = QStringLiteral(
                           "needs %1(packages orca, speech-dispatcher, "
                           "speech-dispatcher-espeak-ng, espeak-ng, pulseaudio, "
                           "at-spi2-core, dbus-daemon, locales)")
                           .arg(missing_);
            return;
        }
        QElapsedTimer took;
        took.start();
        bus_ = std::make_unique<AccessibilityBus>(display);
        if (!bus_->Missing().isEmpty()) {
            missing_ = bus_->Missing();
            return;
        }
        started_ = bus_->Started() ? Start() : Fail(bus_->Problem());
        startMs_ = took.elapsed();
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    QString Missing() const { return missing_; }
    bool Started() const { return started_; }
    QString Problem() const { return problem_; }
    // What the start cost: milliseconds, and how often Orca was started.
    qint64 StartMilliseconds() const { return startMs_; }
    int OrcaStarts() const { return orcaStarts_; }

    // The variables a program needs for Orca to hear it, and to run in the
    // desktop's language.
    QHash<QString, QString> ProgramEnvironment() const {
        QHash<QString, QString> environment = bus_->ProgramEnvironment();
        environment.insert(languageEnvironment_);
        return environment;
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

    // The language of each voice Orca spoke with so far, in order, as the
    // speech server names it ("de-de"): Orca logs the speech server's
    // settings with each utterance.
    QStringList SpeechLanguages() const {
        QFile file(DebugFile());
        if (!file.open(QIODevice::ReadOnly)) return {};
        QStringList languages;
        static const QByteArray settings = "SD rate ";
        static const QByteArray language = ", language ";
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            const qsizetype at = line.lastIndexOf(language);
            if (line.startsWith(settings) && at >= 0)
                languages << QString::fromUtf8(line.mid(at + language.size()));
        }
        return languages;
    }

    // The voices espeak-ng set, in order, as its module logs them: the
    // language asked of it when it had a voice of it ("fr-fr"), and each
    // language it had none of, which it then speaks with the voice it had.
    struct Voices {
        QStringList set;
        QStringList missing;
    };
    Voices SynthesizerVoices() const {
        QFile file(bus_->Path(QStringLiteral("runtime/speech-dispatcher/log/espeak-ng.log")));
        if (!file.open(QIODevice::ReadOnly)) return {};
        Voices voices;
        static const QByteArray set = "Espeak-ng: Successfully set voice to \"";
        static const QByteArray missing = "Espeak-ng: Error selecting language ";
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (const qsizetype at = line.indexOf(set); at >= 0)
                voices.set << QString::fromUtf8(line.mid(at + set.size()).chopped(1));
            else if (const qsizetype at = line.indexOf(missing); at >= 0)
                voices.missing << QString::fromUtf8(line.mid(at + missing.size()));
        }
        return voices;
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
    qsizetype WaitFor(qsizetype from, Predicate heard, int timeoutMs) {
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
    qsizetype WaitForQuiet(int quietMs, int timeoutMs = AccessibilityBus::kStartTimeout) {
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
    static constexpr const char* kSpeechConfiguration = "/etc/speech-dispatcher";
    // The sources localedef makes a locale of (package locales).
    static constexpr const char* kLocaleSources = "/usr/share/i18n/locales/";
    static constexpr int kPollMs = 50;
    // How long Orca may write nothing to its debug file while it starts
    // before it counts as stuck, and how often it is started at most.
    static constexpr int kOrcaStallMs = 30000;
    static constexpr int kOrcaTries = 2;

    QString DebugFile() const {
        return bus_->Path(QStringLiteral("orca-debug-%1.log").arg(orcaStarts_));
    }

    bool Start() {
        const QString settingsFolder = bus_->Path(QStringLiteral(".local/share/orca"));
        if (!QDir().mkpath(settingsFolder) ||
            !WriteWholeFile(settingsFolder + QStringLiteral("/user-settings.conf"),
                            QByteArray(kSettings)) ||
            !WriteOrca() || !WriteSpeechConfiguration())
            return Fail(QStringLiteral("cannot prepare the screen reader's home"));
        if (!language_.isEmpty() && !MakeLocale()) return false;

        bus_->Launch(QStringLiteral("pulseaudio"),
                     {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                      QStringLiteral("--exit-idle-time=-1"),
                      QStringLiteral("--load=module-null-sink sink_name=null"),
                      QStringLiteral("--load=module-native-protocol-unix"),
                      QStringLiteral("--load=module-always-sink")});
        if (!AccessibilityBus::WaitForFile(bus_->Path(QStringLiteral("runtime/pulse/native"))))
            return Fail(QStringLiteral("pulseaudio did not start"));

        bus_->Launch(QStringLiteral("speech-dispatcher"),
                     {QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("0"),
                      QStringLiteral("-C"), SpeechConfigurationFolder()});
        const QString speechSocket = QStringLiteral("runtime/speech-dispatcher/speechd.sock");
        if (!AccessibilityBus::WaitForFile(bus_->Path(speechSocket)))
            return Fail(QStringLiteral("speech-dispatcher did not start"));

        QString stuck;
        while (orcaStarts_ < kOrcaTries) {
            ++orcaStarts_;
            read_ = 0;
            unparsed_.clear();
            spoken_.clear();
            QProcess& orca = bus_->Launch(QString::fromLatin1(kPython),
                                          {bus_->Path(QStringLiteral("orca")),
                                           QStringLiteral("--debug-file=") + DebugFile()});
            stuck = StartOfOrca(orca);
            if (stuck.isEmpty()) return true;
            AccessibilityBus::End(orca);
        }
        return Fail(QStringLiteral("Orca did not start, %1 times: %2").arg(kOrcaTries).arg(stuck));
    }

    // Follows Orca's start until it has spoken and registered its listeners
    // with the accessibility registry; says why not when it died or stalled.
    QString StartOfOrca(QProcess& orca) {
        QElapsedTimer sinceGrowth;
        sinceGrowth.start();
        qint64 size = -1;
        for (;;) {
            if (!Spoken().isEmpty() && bus_->Listeners() > 0) return {};
            if (orca.state() == QProcess::NotRunning)
                return QStringLiteral("it ended with exit code %1").arg(orca.exitCode());
            const qint64 now = QFileInfo(DebugFile()).size();
            if (now != size) {
                size = now;
                sinceGrowth.restart();
            } else if (sinceGrowth.elapsed() > kOrcaStallMs) {
                const QString what = Spoken().isEmpty() ? QStringLiteral("said")
                                                        : QStringLiteral("listened to");
                return QStringLiteral("it %1 nothing, and wrote nothing more for %2 s")
                    .arg(what)
                    .arg(kOrcaStallMs / 1000);
            }
            QTest::qWait(kPollMs * 4);
        }
    }

    // Makes the locale of the desktop's language in the bus's home, and has
    // everything started from now on, and the program, run in it: messages
    // in the language (LANGUAGE), the locale's own settings (LANG, with
    // LOCPATH to find it), nothing of the test's own locale left over.
    bool MakeLocale() {
        const QString folder = bus_->Path(QStringLiteral("locales"));
        const QString name = locale_ + QStringLiteral(".UTF-8");
        QProcess localedef;
        localedef.setProcessChannelMode(QProcess::MergedChannels);
        if (QDir().mkpath(folder))
            localedef.start(QStringLiteral("localedef"),
                            {QStringLiteral("-i"), locale_, QStringLiteral("-f"),
                             QStringLiteral("UTF-8"), folder + QLatin1Char('/') + name});
        if (!localedef.waitForFinished(AccessibilityBus::kStartTimeout) ||
            localedef.exitStatus() != QProcess::NormalExit || localedef.exitCode() != 0)
            return Fail(QStringLiteral("localedef did not make %1: %2")
                            .arg(name, QString::fromLocal8Bit(localedef.readAll())));
        languageEnvironment_ = {{QStringLiteral("LANGUAGE"), language_},
                                {QStringLiteral("LANG"), name},
                                {QStringLiteral("LOCPATH"), folder}};
        for (const char* category : {"LC_ALL", "LC_CTYPE", "LC_MESSAGES"})
            languageEnvironment_.insert(QString::fromLatin1(category), QString());
        for (auto variable = languageEnvironment_.cbegin(); variable != languageEnvironment_.cend();
             ++variable)
            bus_->SetVariable(variable.key(), variable.value());
        return true;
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
                problem_ = QStringLiteral("this Orca's launcher has no \"%1\"")
                               .arg(QLatin1String(from));
                return false;
            }
            script.replace(from, to);
        }
        return WriteWholeFile(bus_->Path(QStringLiteral("orca")), script);
    }

    QString SpeechConfigurationFolder() const {
        return bus_->Path(QStringLiteral("speech-dispatcher"));
    }

    // A copy of the system's configuration of the speech server, in which
    // the espeak-ng module writes its debug lines to its log: the voice it
    // sets for each language, and the languages it has no voice of.
    bool WriteSpeechConfiguration() {
        const QDir system(QString::fromLatin1(kSpeechConfiguration));
        const QDir copy(SpeechConfigurationFolder());
        QDirIterator files(system.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString relative = system.relativeFilePath(files.next());
            QFile original(files.filePath());
            if (!original.open(QIODevice::ReadOnly) ||
                !QDir().mkpath(QFileInfo(copy.filePath(relative)).path()))
                return false;
            QByteArray contents = original.readAll();
            if (relative == QLatin1String("modules/espeak-ng.conf")) {
                static const QRegularExpression debug(QStringLiteral("^Debug\\b.*$"),
                                                      QRegularExpression::MultilineOption);
                contents = QString::fromUtf8(contents).remove(debug).toUtf8() + "\nDebug 1\n";
            }
            if (!WriteWholeFile(copy.filePath(relative), contents)) return false;
        }
        return true;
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

    std::unique_ptr<AccessibilityBus> bus_;
    // The desktop's language, its locale ("de_DE"), and the variables that
    // put a process into it; all empty for the test's own.
    QString language_;
    QString locale_;
    QHash<QString, QString> languageEnvironment_;
    // How far the debug file has been read, what of it is not yet an
    // utterance, and the utterances read.
    qint64 read_ = 0;
    QString unparsed_;
    QStringList spoken_;
    int orcaStarts_ = 0;
    qint64 startMs_ = 0;
    QString missing_;
    QString problem_;
    bool started_ = false;
};

}  // namespace zel::test
