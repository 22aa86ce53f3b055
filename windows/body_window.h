// What the entry and the display window of a body have in common: a menu bar
// above a fixed-size client area, Exit as the default and cancel button, the
// hub's home panel shown again when the window closes, and access keys that
// open this window's menus and press this window's buttons rather than the
// hub's (see access_keys.h).
#pragma once

#include <QWidget>

#include "vocabulary.h"

class QMenuBar;

namespace zel {

class WindowHost;

class BodyWindow : public QWidget {
    Q_OBJECT
public:
    BodyId Body() const { return body_; }

protected:
    BodyWindow(BodyId body, WindowHost& host, const QString& name, QWidget* parent);

    // Puts the menu bar above the client area, fixes the window's size to
    // theirs and gives the window its one style sheet. Enter presses the
    // focused button; Esc, and Enter anywhere else, act as Exit.
    void Assemble(QMenuBar* menuBar, QWidget* clientArea, const QString& styleSheet);
    void Exit();

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    const BodyId body_;
    WindowHost& host_;

private:
    QMenuBar* menuBar_ = nullptr;
};

}  // namespace zel
