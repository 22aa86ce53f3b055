#include "windows/kit/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace zel {

namespace {

// The frame the window system puts around `window`: as the platform knows
// it for the window, once it is made, or else as it is around the first of
// the program's windows on screen that has one.
QMargins FrameMargins(const QWidget& window) {
    const QWindow* own = window.windowHandle();
    if (own != nullptr && !own->frameMargins().isNull()) {
        return own->frameMargins();
    }
    for (const QWindow* other : QGuiApplication::topLevelWindows()) {
        if (other->isVisible() && !other->frameMargins().isNull()) {
            return other->frameMargins();
        }
    }
    return {};
}

// Settles the size and place of a window of a fixed design on its screen.
class ScreenFit final : public QObject {
public:
    ScreenFit(QWidget& window, QSize design, const QScreen* screen)
        : QObject(&window), window_(window), design_(design), screen_(screen) {
        window.installEventFilter(this);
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

protected:
    // Settled again as the window is shown, and once more as soon as the
    // window system has put its frame around it, where that frame is wider
    // than the one taken for it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) {
            return false;
        }
        if (event->type() == QEvent::Show) {
            Settle();
            framed_ = false;
        } else if (event->type() == QEvent::Move && !framed_ && window_.isVisible()) {
            const QWindow* own = window_.windowHandle();
            framed_ = own != nullptr && !own->frameMargins().isNull();
            if (framed_ && screen_ != nullptr &&
                !screen_->availableGeometry().contains(window_.frameGeometry())) {
                Settle();
            }
        }
        return false;
    }

private:
    void Settle() {
        Size(window_.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly));
        Place();
    }

    QWidget& window_;
    const QSize design_;
    QPointer<const QScreen> screen_;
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
    auto* area = new QScrollArea(&window);
    area->setFrameShape(QFrame::NoFrame);
    // The keyboard goes from control to control, never to the area, which
    // scrolls to whichever control gets the focus, however it gets it.
    area->setFocusPolicy(Qt::NoFocus);
    auto* page = new QWidget;
    page->setFixedSize(design);
    area->setWidget(page);
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        if (now != nullptr && area->widget()->isAncestorOf(now)) {
            area->ensureWidgetVisible(now);
        }
    });
    // The window's own background shows through the area and the page.
    area->viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    fit->Size(area);
    fit->Place();
    return page;
}

}  // namespace zel
