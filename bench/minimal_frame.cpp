// The yardstick for start-up time and memory: the least a Qt frame program
// with a child area does — a maximised main window holding an MDI area with
// one child window.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow frame;
    frame.setWindowTitle("Minimal Frame");
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    area->addSubWindow(new QLabel("A child window"))->show();
    frame.showMaximized();
    return app.exec();
}
