#include "body_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>

#include "access_keys.h"
#include "catalogue.h"
#include "design_widgets.h"
#include "icons.h"
#include "window_frame.h"
#include "window_host.h"

namespace zel {

BodyWindow::BodyWindow(BodyId body, WindowHost& host, const QString& name, QWidget* parent)
    : QWidget(parent), body_(body), host_(host) {
    setObjectName(name);
    setWindowTitle(FromUtf8(GetBodyProfile(body).windowTitle));
    setWindowIcon(BodyIcon(body));
    setAttribute(Qt::WA_DeleteOnClose);
}

void BodyWindow::Assemble(QMenuBar* menuBar, QWidget* clientArea, const QString& styleSheet) {
    menuBar_ = menuBar;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(menuBar);
    layout->addWidget(clientArea);
    setStyleSheet(styleSheet);
    PressFocusedButtonOnEnter(*this);
}

void BodyWindow::Exit() { FrameOf(this)->close(); }

bool BodyWindow::event(QEvent* event) {
    if (ClaimAccessKey(*this, menuBar_, *event)) return true;
    return QWidget::event(event);
}

void BodyWindow::closeEvent(QCloseEvent* event) {
    host_.SetHomePanelVisible(true);
    event->accept();
}

void BodyWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        Exit();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused button has taken Enter already.
        Exit();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

}  // namespace zel
