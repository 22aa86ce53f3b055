/*
 * Maps an Alt key press to the menu bar item whose access key it matches, so the window can claim
 * the key.
 */
#include "menu_access_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace zel {

bool OpenMenuByAccessKey(QMenuBar& menuBar, const QKeyEvent& event) {
    // Alt with any other modifier as well is no access key, and is left to the caller.
    if (event.modifiers() != Qt::AltModifier) return false;
    const QKeySequence pressed(QKeyCombination(event.modifiers(), Qt::Key(event.key())));
    for (QAction* action : menuBar.actions()) {
        if (!action->isEnabled() || !action->isVisible()) continue;
        if (QKeySequence::mnemonic(action->text()) != pressed) continue;
        // A menu opens; an item without one, such as Donate, acts at once.
        if (action->menu())
            menuBar.setActiveAction(action);
        else
            action->trigger();
        return true;
    }
    return false;
}

}  // namespace zel
