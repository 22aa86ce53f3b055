// Ends a Qt widget program at a fixed point of its start-up, so that two
// programs can be measured to the same point. Preloaded into either of them
// (LD_PRELOAD), it watches the first QMainWindow and ends the process with
// _exit(0) on the first turn of the event loop after
//
//   ZEL_BENCH_END=shown    the window has been shown;
//   ZEL_BENCH_END=painted  the window has been exposed and painted in full.
//
// With ZEL_BENCH_PEAK_FILE set it writes the process's peak resident memory,
// in KiB, to that file as it ends. Nothing else about the program changes:
// the library only adds an event filter once the application object exists.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum class EndPoint { Shown, Painted };

class EndWatcher final : public QObject {
public:
    explicit EndWatcher(EndPoint end) : end_(end) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (end_ == EndPoint::Shown && event->type() == QEvent::Show &&
            qobject_cast<QMainWindow*>(watched) != nullptr) {
            EndSoon();
        }
        // A window's expose is handled by painting every widget in it and
        // flushing the result to the screen; the next turn of the loop comes
        // after both.
        if (end_ == EndPoint::Painted && event->type() == QEvent::Expose && IsMainWindow(watched) &&
            static_cast<QWindow*>(watched)->isExposed()) {
            EndSoon();
        }
        return false;
    }

private:
    static bool IsMainWindow(QObject* watched) {
        if (!watched->isWindowType()) return false;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == watched && qobject_cast<QMainWindow*>(widget) != nullptr)
                return true;
        }
        return false;
    }

    void EndSoon() {
        if (armed_) return;
        armed_ = true;
        QTimer::singleShot(0, [] {
            WritePeakMemory();
            std::fflush(nullptr);
            _exit(0);
        });
    }

    static void WritePeakMemory() {
        const char* path = std::getenv("ZEL_BENCH_PEAK_FILE");
        if (path == nullptr) return;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        if (std::FILE* file = std::fopen(path, "w")) {
            std::fprintf(file, "%ld\n", usage.ru_maxrss);
            std::fclose(file);
        }
    }

    EndPoint end_;
    bool armed_ = false;
};

void Install() {
    const char* end = std::getenv("ZEL_BENCH_END");
    if (end == nullptr) return;
    const EndPoint point = std::strcmp(end, "painted") == 0 ? EndPoint::Painted : EndPoint::Shown;
    QCoreApplication::instance()->installEventFilter(new EndWatcher(point));
}

// Runs when the library is loaded; Qt calls Install once the application
// object has been constructed.
const bool kRegistered = [] {
    qAddPreRoutine(Install);
    return true;
}();

}  // namespace
