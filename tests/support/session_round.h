// One round of a long session through the real hub, as a user goes through
// it: open a body with its option button, pick a day from its list, find a
// reading, go back, find again and leave the reading with Exit. The
// in-process lifecycle test and the test program's scripted session both
// run it.
#pragma once

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <malloc.h>

#include <fstream>
#include <string>

#include "shell/hub/hub_window.h"

namespace zel::test {

// The process's resident set size (VmRSS), in KiB; -1 if unknown.
inline long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// Bytes the process's heap has handed out and not had back (mallinfo2's
// in-use bytes, of the arenas and of the blocks mapped on their own): unlike
// the resident size, it does not move with pages the allocator keeps or
// returns, so it shows what a round keeps to the byte.
inline long long HeapInUseBytes() {
    const struct mallinfo2 heap = ::mallinfo2();
    return static_cast<long long>(heap.uordblks + heap.hblkhd);
}

// One round with `body`; false, with the step that went wrong in `failure`.
inline bool RunSessionRound(HubWindow& hub, BodyId body, QString& failure) {
    const auto fail = [&failure](const char* step) {
        failure = QString::fromLatin1(step);
        return false;
    };
    // Closed windows go when their deferred deletion runs.
    const auto flushDeletes = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    auto* option = hub.findChild<QPushButton*>(HubWindow::OptionButtonName(static_cast<int>(body)));
    if (option == nullptr) {
        return fail("the hub has no option button for the body");
    }
    option->click();
    QWidget* entry = hub.FindEntryWindow(body);
    if (entry == nullptr || !entry->isVisible()) {
        return fail("the entry window did not open");
    }
    entry->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("ANN"));
    // The day picked from its dropped-down list, as a user picks it.
    auto* day = entry->findChild<QComboBox*>(QStringLiteral("cboDate"));
    day->showPopup();
    QCoreApplication::processEvents();
    day->setCurrentIndex(day->findText(QStringLiteral("14")));
    day->hidePopup();

    entry->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
    QWidget* display = hub.FindDisplayWindow(body);
    if (display == nullptr || !display->isVisible()) {
        return fail("Find showed no reading");
    }
    display->findChild<QPushButton*>(QStringLiteral("cmdBack"))->click();
    flushDeletes();
    if (hub.FindDisplayWindow(body) != nullptr || !entry->isVisible()) {
        return fail("Back did not return to the entry window");
    }
    entry->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
    display = hub.FindDisplayWindow(body);
    if (display == nullptr || !display->isVisible()) {
        return fail("the second Find showed no reading");
    }
    display->findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
    flushDeletes();
    if (hub.FindDisplayWindow(body) != nullptr || !hub.IsHomePanelVisible()) {
        return fail("Exit did not close the reading");
    }
    return true;
}

}  // namespace zel::test
