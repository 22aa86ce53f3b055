#include "windows/kit/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace zel {

namespace {

// Whether the window system has told the frame around `window`. While the
// window manager takes a window in, X can give a frame of nonsense (a
// window of 1 x 1 pixels, margins below zero) for a moment.
bool HasFrame(const QWindow* window) {
    if (window == nullptr) {
        return false;
    }
    const QMargins frame = window->frameMargins();
    return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 &&
           frame.bottom() >= 0;
}

// The frame the window system puts around `window`: as the platform knows
// it for the window, once it is made, or else as it is around the first of
// the program's windows on screen that has one.
QMargins FrameMargins(const QWidget& window) {
    const QWindow* own = window.windowHandle();
    if (HasFrame(own)) {
        return own->frameMargins();
    }
    for (const QWindow* other : QGuiApplication::topLevelWindows()) {
        if (other->isVisible() && HasFrame(other)) {
            return other->frameMargins();
        }
    }
    return {};
}

// Settles the size and place of a window of a fixed design on its screen.
class ScreenFit final : public QObject {
public:
    ScreenFit(QWidget& window, QSize design, const QScreen* screen)
        : QObject(&window), window_(window), design_(design) {
        window.installEventFilter(this);
        Watch(screen);
    }

    // The window's free room on the screen, less its frame.
    QSize Room() const {
        return screen_ != nullptr
                   ? screen_->availableGeometry().size().shrunkBy(FrameMargins(window_))
                   : design_;
    }
    bool Fits() const {
        const QSize room = Room();
        return design_.width() <= room.width() && design_.height() <= room.height();
    }

    // Where the design is too wide, and only too wide, the window is taller
    // by the scroll bar across it, if there is room; the same the other way.
    void Size(const QScrollArea* area) {
        if (area == nullptr) {
            window_.setFixedSize(design_);
            return;
        }
        const QSize room = Room();
        QSize size = design_.boundedTo(room);
        const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        if (design_.width() > size.width() && design_.height() <= size.height()) {
            size.setHeight(std::min(room.height(), design_.height() + bar));
        } else if (design_.height() > size.height() && design_.width() <= size.width()) {
            size.setWidth(std::min(room.width(), design_.width() + bar));
        }
        window_.setFixedSize(size);
    }

    // The window's centre on the free area's, as far as its frame's edges
    // stay within the area.
    void Place() {
        if (screen_ == nullptr) {
            return;
        }
        const QRect area = screen_->availableGeometry();
        const QPoint centred = area.center() - window_.rect().center();
        const QSize framed = window_.size().grownBy(FrameMargins(window_));
        const auto along = [](int centre, int start, int room, int size) {
            return std::max(start, std::min(centre, start + room - size));
        };
        window_.move(along(centred.x(), area.left(), area.width(), framed.width()),
                     along(centred.y(), area.top(), area.height(), framed.height()));
    }

    // Puts the window's controls on a page of the design's size in a
    // scroll area that fills the window, and returns the area. Where the
    // window already has controls (it is made smaller once shown), they
    // move onto the page as they are, in their places, the focus staying
    // where it was.
    QScrollArea* Scroll() {
        // The control with the focus, or that gets it when the window is
        // next active.
        QWidget* focus = window_.focusWidget();
        auto* area = new QScrollArea(&window_);
        area->setFrameShape(QFrame::NoFrame);
        // The keyboard goes from control to control, never to the area,
        // which scrolls to whichever control gets the focus, however it
        // gets it.
        area->setFocusPolicy(Qt::NoFocus);
        auto* page = new QWidget;
        page->setFixedSize(design_);
        Move(window_, *page, area);
        area->setWidget(page);
        QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
            if (now != nullptr && area->widget()->isAncestorOf(now)) {
                area->ensureWidgetVisible(now);
            }
        });
        // The control with the focus stays in view as the area grows smaller
        // (the window system sizes the window as it will).
        area->viewport()->installEventFilter(this);
        // The window's own background shows through the area and the page.
        area->viewport()->setAutoFillBackground(false);
        page->setAutoFillBackground(false);
        auto* layout = new QVBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(area);
        area->show();
        if (focus != nullptr) {
            focus->setFocus(Qt::OtherFocusReason);
            area->ensureWidgetVisible(focus);
        }
        return area;
    }

    // The reverse, once the screen has room for the design again: the
    // controls go back onto the window itself, and the area goes.
    void Unscroll(QScrollArea* area) {
        QWidget* focus = window_.focusWidget();
        Move(*area->widget(), window_, nullptr);
        delete window_.layout();
        delete area;
        if (focus != nullptr) {
            focus->setFocus(Qt::OtherFocusReason);
        }
    }

protected:
    // Settled again as the window is shown, and once more as soon as the
    // window system has put its frame around it, where that frame is wider
    // than the one taken for it; and while it is shown, each time its
    // screen's free area changes, or it moves to another screen.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched != &window_) {
            auto* area = window_.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
            QWidget* focus = window_.focusWidget();
            if (area != nullptr && watched == area->viewport() && focus != nullptr &&
                area->widget()->isAncestorOf(focus)) {
                // Once the scroll bars have the range of the new size.
                QTimer::singleShot(0, area, [area, focus = QPointer<QWidget>(focus)] {
                    if (focus != nullptr) {
                        area->ensureWidgetVisible(focus);
                    }
                });
            }
            return false;
        }
        if (watched != &window_) {
            return false;
        }
        if (event->type() == QEvent::Show) {
            WatchWindowScreen();
            Settle();
            framed_ = false;
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                    event->type() == QEvent::WindowActivate) &&
                   !framed_ && window_.isVisible()) {
            // The frame is known by the time the window is moved into it, or
            // at the latest as the window becomes active.
            framed_ = HasFrame(window_.windowHandle());
            if (framed_ && screen_ != nullptr &&
                !screen_->availableGeometry().contains(window_.frameGeometry())) {
                Settle();
            }
        }
        return false;
    }

private:
    // The window's controls, in their places, from `from` onto `to`, but
    // `except`; each shown again that was shown (a widget given another
    // parent is hidden). Within one window the order of the focus stays.
    static void Move(QWidget& from, QWidget& to, const QWidget* except) {
        const QList<QWidget*> controls = from.findChildren<QWidget*>(QString(),
                                                                     Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            if (control == except || control->isWindow()) {
                continue;
            }
            const bool shown = !control->isHidden();
            const QRect at = control->geometry();
            control->setParent(&to);
            control->setGeometry(at);
            control->setVisible(shown);
        }
    }

    // The screen whose free area the window fits, followed as it changes.
    void Watch(const QScreen* screen) {
        if (screen_ != nullptr) {
            disconnect(screen_, nullptr, this, nullptr);
        }
        screen_ = screen;
        if (screen == nullptr) {
            return;
        }
        connect(screen, &QScreen::geometryChanged, this, &ScreenFit::Refit);
        connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFit::Refit);
    }

    // The screen the window system puts the window on, once it is made.
    void WatchWindowScreen() {
        QWindow* own = window_.windowHandle();
        if (own == nullptr || own == watchedWindow_) {
            return;
        }
        watchedWindow_ = own;
        connect(own, &QWindow::screenChanged, this, [this](QScreen* screen) {
            if (screen != nullptr && screen != screen_) {
                Watch(screen);
                Refit();
            }
        });
    }

    void Refit() {
        if (window_.isVisible()) {
            Settle();
        }
    }

    void Settle() {
        auto* area = window_.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        const bool fits = Fits();
        if (!fits && area == nullptr) {
            area = Scroll();
        } else if (fits && area != nullptr) {
            Unscroll(area);
            area = nullptr;
        }
        Size(area);
        Place();
    }

    QWidget& window_;
    const QSize design_;
    QPointer<const QScreen> screen_;
    QPointer<QWindow> watchedWindow_;
    bool framed_ = false;
};

}  // namespace

QWidget* FitOnScreen(QWidget& window, QSize design, const QScreen* screen) {
    auto* fit = new ScreenFit(window, design, screen);
    if (fit->Fits()) {
        fit->Size(nullptr);
        fit->Place();
        return &window;
    }
    QScrollArea* area = fit->Scroll();
    fit->Size(area);
    fit->Place();
    return area->widget();
}

}  // namespace zel
