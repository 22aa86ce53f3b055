// A window of a fixed design on its screen, however small the screen: the
// check of windows/kit/screen_fit.h as the user sees it.
#pragma once

#include <QApplication>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <memory>

#include "checks.h"

namespace zel::test {

// Whether `window`, shown and active, lies wholly on the free area of its
// screen. Where its `design` fits there, it is the design, untouched: of the
// design's size, centred, with nothing that scrolls. Where it does not, the
// window's frame lies within the area, left and top edges included, the
// design scrolls inside it, and each control that takes the focus is in
// view when the window opens and as Tab reaches it (its top-left corner,
// where it is larger than the view).
inline bool LiesWhollyOnTheScreen(QWidget& window, QSize design) {
    const QRect area = window.screen()->availableGeometry();
    ZEL_VERIFY2(area.contains(window.frameGeometry()),
                qPrintable(QStringLiteral("%1,%2 %3x%4 on a %5x%6 screen")
                               .arg(window.frameGeometry().x())
                               .arg(window.frameGeometry().y())
                               .arg(window.frameGeometry().width())
                               .arg(window.frameGeometry().height())
                               .arg(area.width())
                               .arg(area.height())));
    const auto* scroll = window.findChild<QScrollArea*>();
    if (design.width() <= area.width() && design.height() <= area.height()) {
        ZEL_COMPARE(window.size(), design);
        ZEL_VERIFY(scroll == nullptr);
        ZEL_COMPARE(window.pos(), area.center() - window.rect().center());
        return true;
    }
    ZEL_VERIFY(scroll != nullptr);
    ZEL_COMPARE(scroll->widget()->size(), design);
    ZEL_COMPARE(scroll->geometry(), window.rect());
    const QWidget* view = scroll->viewport();
    const auto inView = [view](const QWidget* control) {
        const QRect shown(control->mapTo(view, QPoint(0, 0)), control->size());
        return shown.width() <= view->width() && shown.height() <= view->height()
                   ? view->rect().contains(shown)
                   : view->rect().contains(shown.topLeft());
    };
    QWidget* const start = QApplication::focusWidget();
    ZEL_VERIFY(start != nullptr && window.isAncestorOf(start));
    ZEL_VERIFY2(inView(start), qPrintable(start->objectName()));
    for (int stop = 0; stop < 50; ++stop) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ZEL_VERIFY(focus != nullptr);
        ZEL_VERIFY2(inView(focus), qPrintable(focus->objectName()));
        if (focus == start) {
            return true;
        }
    }
    ZEL_VERIFY2(false, "Tab never came back to where it started");
    return false;
}

// A panel of the desktop, on the X server this process shows its windows
// on: a dock window whose struts (_NET_WM_STRUT_PARTIAL) tell the window
// manager which part of the screen to keep free of other windows, from
// which the window manager works out the screen's free area, as it does
// when the user adds a panel or chooses a smaller resolution. (openbox
// keeps each strut to half the screen at most.)
class Panel {
public:
    // Sets the struts so that `area` of the screen is free, and waits until
    // Qt has it as the screen's free area.
    bool Leave(const QRect& area) {
        if (dock_ == nullptr) {
            dock_ = std::make_unique<QWidget>();
            dock_->setAttribute(Qt::WA_X11NetWmWindowTypeDock);
            dock_->setGeometry(0, 0, 8, 8);
            dock_->show();
            ZEL_VERIFY(QTest::qWaitForWindowExposed(dock_.get()));
        }
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
        ZEL_VERIFY2(!xprop.isEmpty(), "needs xprop (package x11-utils)");
        // Left, right, top and bottom, and the lines along which each runs.
        const QList<int> struts = {area.left() - screen.left(),
                                   screen.right() - area.right(),
                                   area.top() - screen.top(),
                                   screen.bottom() - area.bottom(),
                                   screen.top(),
                                   screen.bottom(),
                                   screen.top(),
                                   screen.bottom(),
                                   screen.left(),
                                   screen.right(),
                                   screen.left(),
                                   screen.right()};
        QStringList values;
        for (const int value : struts) values << QString::number(value);
        QProcess set;
        set.start(xprop,
                  {QStringLiteral("-id"), QString::number(dock_->winId()), QStringLiteral("-f"),
                   QStringLiteral("_NET_WM_STRUT_PARTIAL"), QStringLiteral("32c"),
                   QStringLiteral("-set"), QStringLiteral("_NET_WM_STRUT_PARTIAL"),
                   values.join(QStringLiteral(", "))});
        ZEL_VERIFY(set.waitForFinished(30000));
        ZEL_COMPARE(set.exitCode(), 0);
        QTest::qWaitFor([&] {
            return QGuiApplication::primaryScreen()->availableGeometry() == area;
        });
        ZEL_COMPARE(QGuiApplication::primaryScreen()->availableGeometry(), area);
        return true;
    }

private:
    std::unique_ptr<QWidget> dock_;
};

// Whether the window manager has put its frame around `window`.
inline bool Framed(const QWidget& window) {
    return window.windowHandle() != nullptr && !window.windowHandle()->frameMargins().isNull();
}

// Waits until `window`'s frame lies within `area`, as the window system
// has it. Qt takes a window's new place as it asks for it, and the window
// system's report of an earlier step (the size changed, the place not yet)
// can still come after: the frame must stay there while that drains.
inline bool FrameSettlesWithin(const QWidget& window, const QRect& area) {
    const auto within = [&] { return area.contains(window.frameGeometry()); };
    QTest::qWaitFor(within);
    QTest::qWait(300);
    QTest::qWaitFor(within);
    const QRect frame = window.frameGeometry();
    ZEL_VERIFY2(within(),
                qPrintable(QStringLiteral("frame %1,%2 %3x%4 on a free area of %5,%6 %7x%8")
                               .arg(frame.x())
                               .arg(frame.y())
                               .arg(frame.width())
                               .arg(frame.height())
                               .arg(area.x())
                               .arg(area.y())
                               .arg(area.width())
                               .arg(area.height())));
    return true;
}

// `window` as designed on its screen under a window manager: of the
// design's size, nothing that scrolls, its frame within the free area and
// the window at its centre, as far as the frame lets it be.
inline bool AsDesignedUnderAFrame(const QWidget& window, QSize design) {
    const QRect area = window.screen()->availableGeometry();
    if (!FrameSettlesWithin(window, area)) return false;
    ZEL_VERIFY(QTest::qWaitFor([&] {
        return window.size() == design && window.findChild<QScrollArea*>() == nullptr;
    }));
    const QMargins frame = window.windowHandle()->frameMargins();
    const QPoint off = window.geometry().center() - area.center();
    ZEL_VERIFY2(std::abs(off.x()) <= frame.left() + frame.right() &&
                    std::abs(off.y()) <= frame.top() + frame.bottom(),
                qPrintable(QStringLiteral("%1 pixels across and %2 down from the centre")
                               .arg(off.x())
                               .arg(off.y())));
    return true;
}

// Waits until the scroll area of `window` shows a scroll bar along each
// side of the design that it cannot show whole (it shows and hides them
// once its range settles).
inline bool ScrollBarsSettled(const QWidget& window, QSize design) {
    ZEL_VERIFY(QTest::qWaitFor([&] {
        const auto* scroll = window.findChild<QScrollArea*>();
        return scroll != nullptr &&
               (design.width() <= scroll->viewport()->width() ||
                scroll->horizontalScrollBar()->isVisible()) &&
               (design.height() <= scroll->viewport()->height() ||
                scroll->verticalScrollBar()->isVisible());
    }));
    return true;
}

// `window`, shown by `show` on the screen of an X server with a window
// manager, fitted again while it is shown each time its screen's free area
// changes: on the whole screen, as designed; on a free area smaller than
// the design (`small`), its frame within the area and on the area's left
// and top edges where the design is wider and higher, the design scrolling,
// the focus where it was; on the whole screen again, as designed. With
// `openSmall`, the window opens on the small area.
inline bool RefittedAsTheFreeAreaChanges(QWidget& window, QSize design, const QRect& small,
                                         bool openSmall, const std::function<bool()>& show) {
    const QRect whole = QGuiApplication::primaryScreen()->geometry();
    Panel panel;
    if (!panel.Leave(openSmall ? small : whole)) return false;
    ZEL_VERIFY(show());
    // The frame settles the window's size and place once it is known.
    ZEL_VERIFY(QTest::qWaitFor([&] { return Framed(window); }));
    if (!FrameSettlesWithin(window, window.screen()->availableGeometry())) return false;
    QWidget* const focus = QApplication::focusWidget();
    ZEL_VERIFY(focus != nullptr && window.isAncestorOf(focus));
    if (!openSmall) {
        if (!AsDesignedUnderAFrame(window, design)) return false;
        if (!panel.Leave(small)) return false;
    }
    if (!FrameSettlesWithin(window, small)) return false;
    const QRect frame = window.frameGeometry();
    if (design.width() > small.width()) ZEL_COMPARE(frame.left(), small.left());
    if (design.height() > small.height()) ZEL_COMPARE(frame.top(), small.top());
    ZEL_COMPARE(QApplication::focusWidget(), focus);
    if (!ScrollBarsSettled(window, design) || !LiesWhollyOnTheScreen(window, design)) return false;

    if (!panel.Leave(whole) || !AsDesignedUnderAFrame(window, design)) return false;
    ZEL_COMPARE(QApplication::focusWidget(), focus);
    return true;
}

}  // namespace zel::test
