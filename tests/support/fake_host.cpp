/*
 * Records what body windows ask of the hub: each WindowHost call appends a string to `calls` and
 * keeps its argument in the matching field. ShowBodyWindow shows a window top-level, listed for
 * the destructor to delete, or as a subwindow of the area made for Frames::Mdi. The test's hooks
 * run inside ShowBodyWindow before the show and inside OpenWebPage after recording.
 */
#include "fake_host.h"

#include <QMdiSubWindow>

#include "windows/kit/design_types.h"

namespace zel {

FakeHost::FakeHost(Frames frames) : frames_(frames) {
    if (frames_ == Frames::Mdi) {
        area_ = std::make_unique<QMdiArea>();
        area_->setObjectName(QStringLiteral("fakeHubArea"));
        area_->resize(900, 700);
        area_->show();
    }
}

// Windows still open hold a reference to this host: they go first.
FakeHost::~FakeHost() {
    // A window already deleted leaves a null QPointer, and deleting null does nothing.
    for (const QPointer<QWidget>& window : topLevelWindows_) delete window.data();
    area_.reset();
}

void FakeHost::SetHomePanelVisible(bool visible) {
    homePanelVisible = visible;
    calls.append(visible ? QStringLiteral("SetHomePanelVisible(true)")
                         : QStringLiteral("SetHomePanelVisible(false)"));
}

void FakeHost::HideExitScreen() { calls.append(QStringLiteral("HideExitScreen")); }

void FakeHost::ShowAbout(QWidget* parent) {
    aboutParents.append(parent);
    calls.append(QStringLiteral("ShowAbout(%1)").arg(parent ? parent->objectName() : QString()));
}

void FakeHost::OpenWebPage(WebPage page) {
    openedPages.append(FromUtf8(PageKey(page)));
    calls.append(QStringLiteral("OpenWebPage(%1)").arg(openedPages.last()));
    // The page is recorded before the hook, so a hook that throws still leaves it in openedPages
    // and calls.
    if (afterOpenWebPage) afterOpenWebPage(page);
}

// As the hub does: a fixed-size subwindow with a close box only.
void FakeHost::ShowBodyWindow(QWidget* window) {
    calls.append(QStringLiteral("ShowBodyWindow(%1)").arg(window->objectName()));
    if (beforeShow) beforeShow(window);
    if (frames_ == Frames::TopLevel) {
        topLevelWindows_.append(window);
        window->show();
        window->activateWindow();
        return;
    }
    QMdiSubWindow* subWindow = area_->addSubWindow(window, Qt::SubWindow | Qt::CustomizeWindowHint |
                                                               Qt::WindowTitleHint |
                                                               Qt::WindowSystemMenuHint);
    subWindow->adjustSize();
    // Fixed at the size it took from its contents, so the subwindow cannot be resized.
    subWindow->setFixedSize(subWindow->size());
    subWindow->move(0, 0);
    subWindow->show();
    area_->setActiveSubWindow(subWindow);
}

MessageBoxes& FakeHost::Messages() { return *messages_; }

}  // namespace zel
