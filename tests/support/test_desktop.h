// Real display servers for tests, each private to the test that starts it
// and ended with it: an X server (Xvfb) with a window manager (openbox) on a
// screen of a chosen size, or a headless Wayland compositor (weston). A
// fresh server per case keeps cases apart: under X, a key that a test tool
// holds down stays down for every later client of the same server.
//
// Starting one needs a QCoreApplication (QProcess). A server that is not
// installed is reported by Missing(), so that the test can skip. The test
// runs its checks in a copy of itself that reaches the server.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "checks.h"

namespace zel::test {

// Milliseconds a server may take to come up (a loaded machine is slow).
constexpr int kServerStartTimeout = 20000;

// Runs this test's executable once more, with `arguments` and `environment`,
// for at most `timeoutMs`, as a copy that checks something on a display
// server of its own. True when the copy passed; otherwise its own report is
// printed into this test's output and `problem` says what went wrong.
inline bool RunCopyOfThisTest(const QStringList& arguments, const QProcessEnvironment& environment,
                              int timeoutMs, QString* problem) {
    QProcess copy;
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QCoreApplication::applicationFilePath(), arguments);
    const bool finished = copy.waitForFinished(timeoutMs);
    if (!finished) {
        copy.kill();
        copy.waitForFinished();
    }
    if (finished && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0) return true;
    std::printf("%s\n", copy.readAll().constData());
    *problem = finished ? QStringLiteral("the copy failed: see its report above")
                        : QStringLiteral("the copy did not finish: see its report above");
    return false;
}

inline void EndProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished();
    }
}

// Xvfb on a free display with one screen of `size` pixels, and openbox
// managing it once Started() is true.
class XDesktop {
public:
    explicit XDesktop(QSize size) {
        xvfb_ = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        openbox_ = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb_.isEmpty() || openbox_.isEmpty()) {
            missing_ = QStringLiteral("needs Xvfb and openbox (packages xvfb, openbox)");
            return;
        }
        // Displays from a number of this process's own, clear of the low
        // ones that desktops and other tools take; a display in use, or one
        // whose window manager cannot start, gives way to the next.
        const int first = kFirstDisplay +
                          static_cast<int>(QCoreApplication::applicationPid() % 400) * 2;
        for (int attempt = 0; attempt < kAttempts && !started_; ++attempt) {
            End();
            started_ = Start(size, first + attempt);
        }
    }
    ~XDesktop() { End(); }
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    // Why the desktop cannot be had on this machine; empty when it can.
    QString Missing() const { return missing_; }
    bool Started() const { return started_; }
    // What went wrong when the desktop did not start.
    QString Problem() const { return problem_; }
    QString Display() const { return display_; }

    // This process's environment with DISPLAY set to the server, and `name`
    // set to `value` when given.
    QProcessEnvironment Environment(const QString& name = {}, const QString& value = {}) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (!name.isEmpty()) environment.insert(name, value);
        return environment;
    }

private:
    static constexpr int kFirstDisplay = 200;
    static constexpr int kAttempts = 5;

    bool Start(QSize size, int display) {
        // The server writes the display's number on the descriptor given once
        // it is ready, and ends at once when the display is taken.
        server_.setStandardErrorFile(QProcess::nullDevice());
        server_.start(xvfb_, {QStringLiteral(":%1").arg(display), QStringLiteral("-displayfd"),
                              QStringLiteral("1"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height())});
        if (!server_.waitForStarted() ||
            !QTest::qWaitFor(
                [this] { return server_.canReadLine() || server_.state() != QProcess::Running; },
                kServerStartTimeout) ||
            !server_.canReadLine()) {
            problem_ = QStringLiteral("Xvfb could not take display :%1").arg(display);
            return false;
        }
        display_ = QLatin1Char(':') + QString::fromLatin1(server_.readLine().trimmed());

        // openbox keeps its cache and settings in the home it is given.
        windowManager_.setProcessEnvironment(Environment(QStringLiteral("HOME"), home_.path()));
        windowManager_.setProcessChannelMode(QProcess::MergedChannels);
        // openbox names itself on the root window before it manages windows;
        // it runs its start-up command once it does. A window mapped in
        // between would stay unmanaged, neither maximised nor framed.
        const QString ready = home_.filePath(QStringLiteral("window-manager-ready"));
        windowManager_.start(openbox_, {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                        QStringLiteral("touch ") + ready});
        const bool announced = QTest::qWaitFor(
            [&] { return windowManager_.state() == QProcess::NotRunning || QFile::exists(ready); },
            kServerStartTimeout);
        if (announced && windowManager_.state() == QProcess::Running) return true;
        problem_ = QStringLiteral("openbox did not come up on %1: %2")
                       .arg(display_, QString::fromLocal8Bit(windowManager_.readAll()).trimmed());
        return false;
    }

    void End() {
        EndProcess(windowManager_);
        EndProcess(server_);
    }

    QString xvfb_;
    QString openbox_;
    QString missing_;
    QString problem_;
    QTemporaryDir home_;
    QProcess server_;
    QProcess windowManager_;
    QString display_;
    bool started_ = false;
};

// weston with its headless back end, listening on a socket in
// `runtimeFolder` (which must be the clients' XDG_RUNTIME_DIR, mode 0700).
class WaylandDesktop {
public:
    explicit WaylandDesktop(const QString& runtimeFolder)
        : socket_(QStringLiteral("zel-wayland-%1").arg(QCoreApplication::applicationPid())) {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (weston.isEmpty()) {
            missing_ = QStringLiteral("needs weston (package weston)");
            return;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        compositor_.setProcessEnvironment(environment);
        compositor_.setStandardOutputFile(QProcess::nullDevice());
        compositor_.setStandardErrorFile(QProcess::nullDevice());
        compositor_.start(weston,
                          {QStringLiteral("--backend=headless-backend.so"),
                           QStringLiteral("--socket=") + socket_, QStringLiteral("--idle-time=0")});
        const QString socketPath = QDir(runtimeFolder).filePath(socket_);
        started_ = QTest::qWaitFor(
                       [&] {
                           return QFile::exists(socketPath) ||
                                  compositor_.state() == QProcess::NotRunning;
                       },
                       kServerStartTimeout) &&
                   compositor_.state() == QProcess::Running;
    }
    ~WaylandDesktop() { EndProcess(compositor_); }
    WaylandDesktop(const WaylandDesktop&) = delete;
    WaylandDesktop& operator=(const WaylandDesktop&) = delete;

    QString Missing() const { return missing_; }
    bool Started() const { return started_; }
    // The name clients give as WAYLAND_DISPLAY.
    QString Socket() const { return socket_; }

private:
    QString missing_;
    QString socket_;
    QProcess compositor_;
    bool started_ = false;
};

// Presses `key` (an X key name, as "Delete") on the X server this process
// shows its windows on, through xdotool, as a keyboard would: the window
// with the focus gets the event the server makes, which can differ from a
// test tool's (Delete's carries the text U+007F; QTest's none).
inline bool PressOnTheXServer(const QString& key) {
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    ZEL_VERIFY2(!xdotool.isEmpty(), "needs xdotool (package xdotool)");
    QProcess press;
    press.start(xdotool, {QStringLiteral("key"), key});
    ZEL_VERIFY(press.waitForFinished(kServerStartTimeout));
    ZEL_COMPARE(press.exitCode(), 0);
    return true;
}

// Milliseconds a copy of a test on a display server may take.
constexpr int kCopyTimeoutMs = 120000;

// Runs `arguments` (one test function of this test, say) once more, in a
// copy of this test on the xcb platform, on an X server with a window manager
// of its own and a screen of `size`. Skips the test where the machine has no
// such server, and fails it when the copy fails. Run it through ZEL_CHECK.
inline bool CheckCopyUnderX(const QStringList& arguments, QSize size = QSize(1280, 1024)) {
    XDesktop desktop(size);
    if (!desktop.Missing().isEmpty()) {
        QTest::qSkip(qPrintable(desktop.Missing()), __FILE__, __LINE__);
        return false;
    }
    ZEL_VERIFY2(desktop.Started(), qPrintable(desktop.Problem()));
    QString problem;
    ZEL_VERIFY2(RunCopyOfThisTest(arguments,
                                  desktop.Environment(QStringLiteral("QT_QPA_PLATFORM"),
                                                      QStringLiteral("xcb")),
                                  kCopyTimeoutMs, &problem),
                qPrintable(problem));
    return true;
}

// The same on the wayland platform, under a Wayland compositor of its own
// whose socket lies in this test's runtime folder (XDG_RUNTIME_DIR).
inline bool CheckCopyUnderWayland(const QStringList& arguments) {
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    ZEL_VERIFY2(!runtimeFolder.isEmpty(), "the test has no runtime folder");
    WaylandDesktop desktop(runtimeFolder);
    if (!desktop.Missing().isEmpty()) {
        QTest::qSkip(qPrintable(desktop.Missing()), __FILE__, __LINE__);
        return false;
    }
    ZEL_VERIFY2(desktop.Started(), "weston did not start");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), desktop.Socket());
#if defined(__SANITIZE_ADDRESS__)
    // Qt's Wayland client starts Mesa's EGL, which unloads its driver as the
    // process ends: what the driver allocated once for itself then looks
    // leaked. The sanitizers' suppressions name Mesa's EGL, which is on the
    // allocation's stack, past the unloaded driver's frames, only for the
    // slow unwinder.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) +
                           QStringLiteral(":fast_unwind_on_malloc=0"));
#endif
    QString problem;
    ZEL_VERIFY2(RunCopyOfThisTest(arguments, environment, kCopyTimeoutMs, &problem),
                qPrintable(problem));
    return true;
}

}  // namespace zel::test
