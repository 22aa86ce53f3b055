#include "windows/kit/screen_reader_events.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace zel {
namespace {

// The handler installed before this one, if any, and the window last
// reported active.
QAccessible::UpdateHandler previousHandler = nullptr;
QPointer<QObject> reportedActiveWindow;

bool IsWithin(const QObject* object, const QObject* ancestor) {
    for (; object != nullptr; object = object->parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

// Whether the report is one of those in the header, and so held back.
bool IsUntrue(QAccessibleEvent& event) {
    const QWidget* popup = QApplication::activePopupWidget();
    const bool behindPopup = popup != nullptr && !IsWithin(event.object(), popup);
    if (event.type() == QAccessible::Focus) return behindPopup;
    if (event.type() != QAccessible::StateChanged ||
        !static_cast<QAccessibleStateChangeEvent&>(event).changedStates().active)
        return false;
    // Only a window's activation goes on to the screen reader, as such.
    QAccessibleInterface* window = event.accessibleInterface();
    if (window == nullptr || window->role() != QAccessible::Window) return false;
    const bool active = window->state().active;
    // Qt keeps the window under a popup active all along: it is the one
    // active as the popup closes, and no news then.
    if (behindPopup) {
        if (active) reportedActiveWindow = event.object();
        return true;
    }
    if (active && reportedActiveWindow == event.object()) return true;
    if (active)
        reportedActiveWindow = event.object();
    else if (reportedActiveWindow == event.object())
        reportedActiveWindow = nullptr;
    return false;
}

void Report(QAccessibleEvent* event) {
    if (IsUntrue(*event)) return;
    if (previousHandler != nullptr) {
        previousHandler(event);
        return;
    }
    // Qt has brought a table's own records up to date before it asks a
    // handler, and its bridge to the screen reader passes such a report
    // over: handed back to Qt, it would bring them up to date twice.
    if (event->type() == QAccessible::TableModelChanged) return;
    // On to the screen reader as if no handler were installed. Whatever
    // handler is installed now (one that called this one) is put back.
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

}  // namespace

void KeepScreenReaderReportsTrue() {
    static const bool installed = [] {
        previousHandler = QAccessible::installUpdateHandler(Report);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace zel
