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

#include "quiet_run.h"
#include "shell/hub/hub_window.h"

namespace {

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
    zel::bench::QuietRun run;
    run.application.StartApplication();
    QApplication::processEvents();

    Find<QPushButton>("cmdSelectOption_0")->click();
    QApplication::processEvents();
    Find<QLineEdit>("txtName")->setText(QStringLiteral("ADA"));
    auto* month = Find<QComboBox>("cboMonth");

    zel::bench::PaintWatch watch;
    qtApplication.installEventFilter(&watch);
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        month->setCurrentIndex(i % 12);
        watch.painted = false;
        const auto start = std::chrono::steady_clock::now();
        Find<QPushButton>("cmdNext")->click();
        watch.window = run.application.Hub()->FindDisplayWindow(zel::BodyId::Ceres);
        while (!watch.painted) QApplication::processEvents(QEventLoop::AllEvents);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                               start)
                         .count());
        Find<QPushButton>("cmdBack")->click();
        // The closed display window goes before the next Find makes another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("Find to the reading painted, %d rounds: median %.2f ms, slowest %.2f ms\n", rounds,
                ms[ms.size() / 2], ms.back());
    return 0;
}
