#include "windows/kit/access_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace zel {
namespace {

bool OpenMenu(QMenuBar& menuBar, const QKeySequence& pressed) {
    for (QAction* action : menuBar.actions()) {
        if (!action->isEnabled() || !action->isVisible()) continue;
        if (QKeySequence::mnemonic(action->text()) != pressed) continue;
        if (action->menu())
            menuBar.setActiveAction(action);
        else
            action->trigger();
        return true;
    }
    return false;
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

bool PressButton(QWidget& window, const QKeySequence& pressed) {
    const QList<QAbstractButton*> buttons = ButtonsWithKey(window, pressed);
    if (buttons.isEmpty()) return false;
    // The focus goes to the button, so that the key press that follows this
    // event reaches the button, which ignores it, and not, say, a list that
    // would pick its next item beginning with that letter.
    if (buttons.size() == 1) {
        buttons.front()->setFocus(Qt::ShortcutFocusReason);
        buttons.front()->animateClick();
        return true;
    }
    const qsizetype current = buttons.indexOf(qobject_cast<QAbstractButton*>(window.focusWidget()));
    buttons.at((current + 1) % buttons.size())->setFocus(Qt::ShortcutFocusReason);
    return true;
}

}  // namespace

bool ClaimAccessKey(QWidget& window, QMenuBar* menuBar, QEvent& event) {
    if (event.type() != QEvent::ShortcutOverride) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (key.modifiers() != Qt::AltModifier) return false;
    const QKeySequence pressed(QKeyCombination(key.modifiers(), Qt::Key(key.key())));
    if ((menuBar != nullptr && OpenMenu(*menuBar, pressed)) || PressButton(window, pressed)) {
        event.accept();
        return true;
    }
    return false;
}

}  // namespace zel
