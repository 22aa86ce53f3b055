// A started Application on test doubles, and the lookups the hub and
// journey tests share: controls by objectName, body windows by name.
#pragma once

#include <memory>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "recording_seams.h"
#include "shell/application.h"
#include "shell/hub/hub_window.h"
#include "windows/body_design.h"

namespace zel::test {

// Drops the offscreen platform's notice that it cannot pass size hints on to
// a window manager, which every shown window would otherwise print.
inline void QuietOffscreenNotices() {
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context,
                                     const QString& message) {
        if (message != QLatin1String("This plugin does not support propagateSizeHints()")) {
            next(type, context, message);
        }
    });
}

// Runs what deleteLater() queued: closed windows are gone afterwards.
inline void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class RunningApplication {
public:
    RecordingUrlOpener urls;
    RecordingMessageBoxes messages;
    RecordingProcessEnd processEnd;
    Application application{{urls, messages, processEnd}};

    // Starts the application and waits until the hub is on screen: at once
    // offscreen, and on a display server as soon as its window manager maps
    // the window, which on a loaded machine can take seconds.
    bool Start() {
        application.StartApplication();
        return hub() != nullptr && QTest::qWaitForWindowExposed(hub(), kExposeTimeoutMs);
    }
    static constexpr int kExposeTimeoutMs = 30000;

    HubWindow* hub() const { return application.Hub(); }

    // A control of the hub itself. Body windows reuse some of its names
    // (Picture1, Label7, mnuExit ...), so the child area is left out.
    template <typename T = QWidget>
    T* Control(const QString& name) const {
        const auto* childArea = hub()->findChild<QMdiArea*>();
        for (T* control : hub()->template findChildren<T*>(name)) {
            if (static_cast<const QWidget*>(control) == childArea ||
                !childArea->isAncestorOf(control)) {
                return control;
            }
        }
        return nullptr;
    }
    // An item of the hub's own menu bar.
    QAction* MenuItem(const QString& name) const {
        return hub()->menuBar()->findChild<QAction*>(name);
    }

    // The body's entry or display window open in the hub, visible or
    // hidden, or null.
    QWidget* Entry(BodyId body) const { return hub()->FindEntryWindow(body); }
    QWidget* Display(BodyId body) const { return hub()->FindDisplayWindow(body); }
    // How many body windows are open in the hub, visible or hidden.
    int BodyWindowCount() const {
        int count = 0;
        for (BodyId body : kAllBodies) {
            count += Entry(body) != nullptr ? 1 : 0;
            count += Display(body) != nullptr ? 1 : 0;
        }
        return count;
    }
};

}  // namespace zel::test
