#include "windows/kit/screen_reader_events.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAction>
#include <QApplication>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

namespace zel {
namespace {

// The handler installed before this one, if any, the window last reported
// active, and the control last reported focused.
QAccessible::UpdateHandler previousHandler = nullptr;
QPointer<QObject> reportedActiveWindow;
QPointer<QObject> reportedFocus;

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
    if (event.type() == QAccessible::Focus) {
        if (!behindPopup) reportedFocus = event.object();
        return behindPopup;
    }
    // A text field selects its text as Tab enters it, before the focus is
    // reported, and lets it go as the focus leaves, after the focus has
    // gone: Orca read the text and "selected" before the field's name, then
    // the name with the text selected again, and "unselected" on the way
    // out. The selection of a field is news only while it has the focus.
    if (event.type() == QAccessible::TextSelectionChanged)
        return event.object() != QApplication::focusWidget() || event.object() != reportedFocus;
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

// An identity on the accessibility bus that stands for nothing shown.
class Placeholder final : public QAccessibleObject {
public:
    using QAccessibleObject::QAccessibleObject;
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override { return {}; }
};

// Each of `widgets` that Qt knows to the screen reader by an identity gets
// a new one, which no identity it had before takes again.
void RenewIdentities(const QList<QWidget*>& widgets) {
    // Qt hands out the identity after the last one it handed out, or that
    // one again once it is free: one handed out now, and kept until the new
    // ones are handed out, keeps the old ones from coming back.
    QObject holder;
    const QAccessible::Id held = QAccessible::registerAccessibleInterface(new Placeholder(&holder));
    for (QWidget* widget : widgets) {
        if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
    for (QWidget* widget : widgets) QAccessible::queryAccessibleInterface(widget);
    QAccessible::deleteAccessibleInterface(held);
}

}  // namespace

void ReportShownAgain(QWidget& widget) {
    // Without a screen reader there is nothing to tell, and identities are
    // not free: Qt's cache of them keeps a connection to each widget for
    // every identity it has ever given it, until the widget is gone.
    if (!widget.isVisible() || !QAccessible::isActive()) return;
    QList<QWidget*> shown{&widget};
    for (QWidget* child : widget.findChildren<QWidget*>())
        if (child->isVisible()) shown.append(child);
    RenewIdentities(shown);
    QAccessible::State visibility;
    visibility.invisible = true;
    for (QWidget* each : shown) {
        QAccessibleEvent show(each, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&show);
        QAccessibleStateChangeEvent visible(each, visibility);
        QAccessible::updateAccessibility(&visible);
    }
}

void NameMenusByTheirCaptions(QMenuBar& menuBar) {
    for (QAction* item : menuBar.actions()) {
        if (QMenu* menu = item->menu())
            menu->setAccessibleName(QString(item->text())
                                        .remove(QRegularExpression(QStringLiteral("&(?!&)")))
                                        .replace(QStringLiteral("&&"), QStringLiteral("&")));
    }
}

QString WithSentenceBreaks(const QString& text) {
    static const QString breaks = QStringLiteral("\r\n\u2028\u2029");
    QString spoken;
    spoken.reserve(text.size() + 8);
    qsizetype at = 0;
    while (at < text.size()) {
        if (!breaks.contains(text.at(at))) {
            spoken.append(text.at(at++));
            continue;
        }
        while (at < text.size() && (breaks.contains(text.at(at)) || text.at(at).isSpace())) ++at;
        while (!spoken.isEmpty() && spoken.back().isSpace()) spoken.chop(1);
        if (spoken.isEmpty() || at == text.size()) continue;
        if (!spoken.back().isPunct()) spoken.append(QLatin1Char('.'));
        spoken.append(QLatin1Char(' '));
    }
    return spoken;
}

void KeepScreenReaderReportsTrue() {
    static const bool installed = [] {
        previousHandler = QAccessible::installUpdateHandler(Report);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace zel
