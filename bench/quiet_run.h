// What the window benches share: an Application whose pages, message boxes
// and end of process do nothing, and a watch for a window's first paint.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include "shell/application.h"
#include "shell/services/page_launcher.h"
#include "shell/services/process_end.h"
#include "windows/kit/message_boxes.h"

namespace zel::bench {

struct NoPages final : UrlOpener {
    void Open(const QString&) override {}
};
struct NoBoxes final : MessageBoxes {
    void Show(QWidget*, Icon, const QString&) override {}
    bool AskYesNo(QWidget*, const QString&) override { return false; }
};
struct NoEnd final : ProcessEnd {
    void End() override {}
};

// The application on seams that do nothing.
struct QuietRun {
    NoPages pages;
    NoBoxes boxes;
    NoEnd end;
    Application application{{pages, boxes, end}};
};

// Notices the first paint of `window` or of anything inside it; install it
// on the application. A window's widgets are painted in one pass, so the
// pass is over once the event that started it has been handled.
struct PaintWatch final : QObject {
    QWidget* window = nullptr;
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && window != nullptr && watched->isWidgetType() &&
            (watched == window || window->isAncestorOf(static_cast<QWidget*>(watched))))
            painted = true;
        return false;
    }
};

}  // namespace zel::bench
