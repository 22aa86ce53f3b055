// Every way a user puts text into a text box, as the window system delivers
// it: typed (one key press carrying the text, as a key repeat or a keyboard
// tool may send), composed by an input method, pasted with Ctrl+V or
// Shift+Insert, pasted with the middle mouse button or the context menu's
// Paste, and dropped. The text goes in at the box's cursor. Works on one-line
// boxes (QLineEdit) and multi-line ones (QPlainTextEdit) alike.
#pragma once

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include "checks.h"

namespace zel::test {

enum class WayIn { Typed, Composed, CtrlV, ShiftInsert, MiddleButton, ContextMenu, Dropped };

inline const QList<WayIn> kAllWaysIn = {WayIn::Typed,       WayIn::Composed,     WayIn::CtrlV,
                                        WayIn::ShiftInsert, WayIn::MiddleButton, WayIn::ContextMenu,
                                        WayIn::Dropped};

inline const char* WayInName(WayIn way) {
    switch (way) {
    case WayIn::Typed:
        return "typed";
    case WayIn::Composed:
        return "composed by an input method";
    case WayIn::CtrlV:
        return "Ctrl+V";
    case WayIn::ShiftInsert:
        return "Shift+Insert";
    case WayIn::MiddleButton:
        return "middle button";
    case WayIn::ContextMenu:
        return "context menu's Paste";
    case WayIn::Dropped:
        return "dropped";
    }
    return "";
}

// Why this platform cannot deliver text that way, or empty when it can.
inline QString WayInUnavailable(WayIn way) {
    if (way == WayIn::MiddleButton && !QGuiApplication::clipboard()->supportsSelection())
        return QStringLiteral("the platform has no selection to paste with the middle button");
    return {};
}

// The widget a box's mouse and drop events go to: a multi-line box takes
// them in its viewport.
inline QWidget* MouseSurface(QWidget* box) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) return area->viewport();
    return box;
}

// The middle of the box's cursor, on its mouse surface.
inline QPoint CursorPoint(QWidget* box) {
    if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) return edit->cursorRect().center();
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

inline void SendKey(QWidget* box, Qt::Key key, Qt::KeyboardModifiers modifiers,
                    const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
}

// Puts `text` into `box` the given way; false, with a reported failure, when
// the way could not be taken. The box has the focus.
inline bool PutIn(QWidget* box, WayIn way, const QString& text) {
    QWidget* surface = MouseSurface(box);
    const QPoint at = CursorPoint(box);
    switch (way) {
    case WayIn::Typed:
        SendKey(box, Qt::Key_unknown, Qt::NoModifier, text);
        return true;
    case WayIn::Composed: {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(box, &event);
        return true;
    }
    case WayIn::CtrlV:
        // The X server gives Ctrl+V the control character SYN as its text.
        QGuiApplication::clipboard()->setText(text);
        SendKey(box, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
        return true;
    case WayIn::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        SendKey(box, Qt::Key_Insert, Qt::ShiftModifier, QString());
        return true;
    case WayIn::MiddleButton:
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(surface, Qt::MiddleButton, Qt::NoModifier, at);
        return true;
    case WayIn::ContextMenu: {
        QGuiApplication::clipboard()->setText(text);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, surface->mapToGlobal(at));
        QApplication::sendEvent(surface, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ZEL_VERIFY2(menu != nullptr, "no context menu");
        // The item named edit-paste (the name box's menu names no keys), or
        // the one that names the paste key beside its caption.
        const QString pasteKey = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste)
                                                         .toString(QKeySequence::NativeText);
        QAction* paste = nullptr;
        for (QAction* item : menu->actions())
            if (item->objectName() == QLatin1String("edit-paste") ||
                item->text().endsWith(pasteKey))
                paste = item;
        ZEL_VERIFY2(paste != nullptr && paste->isEnabled(), "no Paste to choose");
        paste->trigger();
        menu->close();
        return true;
    }
    case WayIn::Dropped: {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &drop);
        ZEL_VERIFY2(drop.isAccepted(), "the drop was refused");
        return true;
    }
    }
    return false;
}

}  // namespace zel::test

Q_DECLARE_METATYPE(zel::test::WayIn)
