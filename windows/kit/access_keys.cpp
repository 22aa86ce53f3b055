#include "windows/kit/access_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace zel {
namespace {

// The menu bar's item with this access key that a user can choose.
QAction* MenuItemWithKey(QMenuBar* menuBar, const QKeySequence& pressed) {
    if (menuBar == nullptr) return nullptr;
    for (QAction* action : menuBar->actions()) {
        if (action->isEnabled() && action->isVisible() &&
            QKeySequence::mnemonic(action->text()) == pressed)
            return action;
    }
    return nullptr;
}

// Drops the menu down with its first item highlighted, so that Enter
// chooses it and a screen reader names it, and hands the keyboard to the
// menu bar, as Qt's own access keys do: Left and Right then go along the
// bar, to an item without a menu as well, where Enter chooses it, and Esc
// goes back to the control that had the focus. Without the keyboard, the
// bar left an item without a menu highlighted when Right reached it, and
// Esc and the arrow keys went to the control behind. Qt offers no public
// call for that part; the menu bar's own slot for its access keys is the
// one Qt's access keys go through, and does all of it.
void OpenMenu(QMenuBar& menuBar, QAction& item) {
    QMenu* menu = item.menu();
    if (menu == nullptr) {
        item.trigger();
        return;
    }
    // A bar that has the keyboard already keeps it, and the control it goes
    // back to: the slot would take the bar itself for that control.
    const auto index = static_cast<int>(menuBar.actions().indexOf(&item));
    if (!menuBar.hasFocus() && QMetaObject::invokeMethod(&menuBar, "_q_internalShortcutActivated",
                                                         Qt::DirectConnection, Q_ARG(int, index)))
        return;
    // Else, or in a Qt without that slot, the menu drops down all the same.
    menuBar.setActiveAction(&item);
    for (QAction* first : menu->actions()) {
        if (first->isEnabled() && first->isVisible() && !first->isSeparator()) {
            menu->setActiveAction(first);
            break;
        }
    }
}

// The window's buttons with this access key that a user can reach, in the
// window's focus order.
QList<QAbstractButton*> ButtonsWithKey(QWidget& window, const QKeySequence& pressed) {
    QList<QAbstractButton*> buttons;
    for (QWidget* widget = window.nextInFocusChain(); widget != &window;
         widget = widget->nextInFocusChain()) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button != nullptr && window.isAncestorOf(button) && button->isVisible() &&
            button->isEnabled() && QKeySequence::mnemonic(button->text()) == pressed)
            buttons.append(button);
    }
    return buttons;
}

void PressButton(QWidget& window, const QList<QAbstractButton*>& buttons) {
    if (buttons.size() == 1) {
        buttons.front()->setFocus(Qt::ShortcutFocusReason);
        buttons.front()->animateClick();
        return;
    }
    const qsizetype current = buttons.indexOf(qobject_cast<QAbstractButton*>(window.focusWidget()));
    buttons.at((current + 1) % buttons.size())->setFocus(Qt::ShortcutFocusReason);
}

bool IsAlt(const QEvent& event) {
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Alt || key == Qt::Key_Meta;
}

// Lets Alt with a character that reaches a menu bar go on to its window.
class AccessKeysOn final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !IsAccessKeyPress(*static_cast<QKeyEvent*>(event)))
            return false;
        event->ignore();
        return true;
    }
};

// Answers, for the menu bars, Qt's question about a copy of an Alt press.
// The window system asks before its key press is delivered; Qt asks about a
// copy, or a press a program sends, while it delivers that press.
class RepeatedAltFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            deliveringCopyOfAlt_ = !event->spontaneous() && IsAlt(*event);
            return false;
        }
        if (event->type() != QEvent::ShortcutOverride) return false;
        if (event->spontaneous()) {
            deliveringCopyOfAlt_ = false;
            return false;
        }
        if (!deliveringCopyOfAlt_ || !IsAlt(*event)) return false;
        event->accept();
        return true;
    }

private:
    bool deliveringCopyOfAlt_ = false;
};

}  // namespace

void KeepRepeatedAltFromMenuBars(QObject& owner) {
    qApp->installEventFilter(new RepeatedAltFilter(&owner));
}

void PassAccessKeysOn(QMenuBar& menuBar) { menuBar.installEventFilter(new AccessKeysOn(&menuBar)); }

bool IsAccessKeyPress(const QKeyEvent& event) {
    return event.modifiers() == Qt::AltModifier && !event.text().isEmpty() &&
           event.text().front().isPrint();
}

bool HandleAccessKey(QWidget& window, QMenuBar* menuBar, QEvent& event) {
    if (event.type() != QEvent::ShortcutOverride && event.type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (key.modifiers() != Qt::AltModifier) return false;
    if (event.type() == QEvent::ShortcutOverride && IsAlt(event) && menuBar != nullptr) {
        // Alt alone. A menu bar learns of the press from this question, as
        // it passes the control that has the focus and each window around
        // it, and takes the keyboard when Alt is let go. The window's own
        // menu bar has heard it by now: the question goes no further out,
        // where the hub's menu bar, around a body window, would take the
        // keyboard after it.
        event.accept();
        return true;
    }
    const QKeySequence pressed(QKeyCombination(key.modifiers(), Qt::Key(key.key())));

    QAction* menuItem = MenuItemWithKey(menuBar, pressed);
    const QList<QAbstractButton*> buttons = menuItem != nullptr ? QList<QAbstractButton*>()
                                                                : ButtonsWithKey(window, pressed);
    if (menuItem == nullptr && buttons.isEmpty()) return false;

    if (event.type() == QEvent::KeyPress) {
        if (menuItem != nullptr)
            OpenMenu(*menuBar, *menuItem);
        else
            PressButton(window, buttons);
    }
    event.accept();
    return true;
}

}  // namespace zel
