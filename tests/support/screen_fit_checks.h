// A window of a fixed design on its screen, however small the screen: the
// check of windows/kit/screen_fit.h as the user sees it.
#pragma once

#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QWidget>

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

}  // namespace zel::test
