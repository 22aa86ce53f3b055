// Time from pressing Find to the reading painted on screen, through the real
// hub and body windows. Prints the median and the slowest of the rounds.
//
//   find_to_paint [ROUNDS]      (run it under X, e.g. Xvfb, or offscreen)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "application.h"
#include "hub_window.h"
#include "message_boxes.h"
#include "page_launcher.h"
#include "process_end.h"

namespace {

struct NoPages final : zel::UrlOpener {
    void Open(const QString&) override {}
};
struct NoBoxes final : zel::MessageBoxes {
    void Show(QWidget*, Icon, const QString&) override {}
    bool AskYesNo(QWidget*, const QString&) override { return false; }
};
struct NoEnd final : zel::ProcessEnd {
    void End() override {}
};

// Notices the first paint of the display window or of anything inside it.
struct PaintWatch final : QObject {
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted)
            for (QObject* o = watched; o != nullptr; o = o->parent())
                if (o->objectName() == QLatin1String("frmCeresAstrologyDisplay")) painted = true;
        return false;
    }
};

template <typename T>
T* Find(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = top->findChild<T*>(QString::fromLatin1(name))) return found;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    int qtArgc = 1;
    QApplication qtApplication(qtArgc, argv);
    zel::Application::ConfigureProcess();
    NoPages pages;
    NoBoxes boxes;
    NoEnd end;
    zel::Application application({pages, boxes, end});
    application.StartApplication();
    QApplication::processEvents();

    Find<QPushButton>("cmdSelectOption_0")->click();
    QApplication::processEvents();
    Find<QLineEdit>("txtName")->setText(QStringLiteral("ADA"));
    auto* month = Find<QComboBox>("cboMonth");

    PaintWatch watch;
    qtApplication.installEventFilter(&watch);
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        month->setCurrentIndex(i % 12);
        watch.painted = false;
        const auto start = std::chrono::steady_clock::now();
        Find<QPushButton>("cmdNext")->click();
        while (!watch.painted) QApplication::processEvents(QEventLoop::AllEvents);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        Find<QPushButton>("cmdBack")->click();
        QApplication::processEvents();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("Find to the reading painted, %d rounds: median %.2f ms, slowest %.2f ms\n", rounds,
                ms[ms.size() / 2], ms.back());
    return 0;
}
