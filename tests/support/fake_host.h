// The hub as the body windows see it, for tests: records what the windows
// ask of it, and shows body windows either as top-level windows or, like the
// real hub, as fixed-size subwindows of a QMdiArea.
#pragma once

#include <QList>
#include <QMdiArea>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "recording_message_boxes.h"
#include "windows/window_host.h"

namespace zel {

class FakeHost final : public WindowHost {
public:
    enum class Frames { TopLevel, Mdi };

    explicit FakeHost(Frames frames = Frames::TopLevel);
    ~FakeHost() override;

    void SetHomePanelVisible(bool visible) override;
    void HideExitScreen() override;
    void ShowAbout(QWidget* parent) override;
    void OpenWebPage(WebPage page) override;
    void ShowBodyWindow(QWidget* window) override;
    MessageBoxes& Messages() override;

    // Boxes go to `boxes` instead of `messages` from now on.
    void UseMessageBoxes(MessageBoxes& boxes) { messages_ = &boxes; }

    Frames frames() const { return frames_; }
    QMdiArea* area() const { return area_.get(); }

    // Every call in order: "SetHomePanelVisible(true)", "HideExitScreen",
    // "ShowAbout(<parent's objectName>)", "OpenWebPage(<page key>)",
    // "ShowBodyWindow(<objectName>)".
    QStringList calls;
    std::optional<bool> homePanelVisible;
    QStringList openedPages;
    QList<QPointer<QWidget>> aboutParents;
    test::RecordingMessageBoxes messages;
    // Runs inside ShowBodyWindow, before the window is shown.
    std::function<void(QWidget*)> beforeShow;
    // Runs inside OpenWebPage, once the page is recorded: may throw, as a
    // failing desktop would.
    std::function<void(WebPage)> afterOpenWebPage;

private:
    Frames frames_;
    std::unique_ptr<QMdiArea> area_;
    MessageBoxes* messages_ = &messages;
    QList<QPointer<QWidget>> topLevelWindows_;
};

}  // namespace zel
