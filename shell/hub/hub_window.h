// The hub frmMDI: the application's frame window, from which the body
// programs are started and inside whose child area their windows open.
//
// How the parts meet:
//   - The hub is a view. Everything it cannot do itself (open a page, show
//     the about window) it asks of its WindowHost, the Application; when it
//     closes, it emits closing() and the Application runs the next step of
//     the shutdown.
//   - A body program starts with a click on an option button or a caption:
//     the hub closes every body window, hides picMain and creates the body's
//     EntryWindow with the same host. The windows hand themselves back
//     through WindowHost::ShowBodyWindow, which the Application forwards to
//     ShowBodyWindow here: the window goes into the child area in a
//     fixed-size frame with a close box only.
//   - The visibility of picMain is the one piece of state the hub shares:
//     the hub hides it when it opens a body, the body windows set it through
//     WindowHost::SetHomePanelVisible.
//   - A body window that closes with the keyboard focus leaves it on the
//     option button of its body.
//
// Control arrays of the design are named with their index:
// "cmdSelectOption_<i>", one per body with i its BodyId, and "lblCaption_<i>",
// one per caption of the design (OptionButtonName, CaptionName). The child
// area is the QMdiArea "mdiChildArea". Every name is in hub/hub_design.h.
#pragma once

#include <functional>

#include <QHash>
#include <QList>
#include <QMainWindow>

#include "engine/vocabulary.h"
#include "windows/display_window.h"
#include "windows/entry_window.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;

namespace zel {

class WindowHost;

class HubWindow final : public QMainWindow {
    Q_OBJECT

public:
    // `screenWidthTwips` is the W of ArrangeHub and of the body windows'
    // placement: the width of the whole screen, in twips. A hub whose client
    // area is too narrow for the design's layout on it is arranged on its
    // own width instead (ArrangedOnTheScreen).
    HubWindow(WindowHost& host, int screenWidthTwips, QWidget* parent = nullptr);

    static QString OptionButtonName(int index);
    static QString CaptionName(int index);

    // The home-panel flag: whether picMain is shown.
    void SetHomePanelVisible(bool visible);
    bool IsHomePanelVisible() const;

    // Puts a new body window into the child area as a fixed-size frame with
    // a close box only, deleted when closed, centred on the width the hub is
    // arranged on, within the child area's view where it fits, at top 0, and
    // shows it. The hub takes ownership. When the child area shrinks, a body
    // window it no longer shows whole is placed again by the same rule.
    void ShowBodyWindow(QWidget* window);
    // The body's entry or display window if it is open (visible or hidden)
    // in the child area, else null.
    EntryWindow* FindEntryWindow(BodyId body) const;
    DisplayWindow* FindDisplayWindow(BodyId body) const;

signals:
    // The hub's own closing step is due: every body window has been closed.
    void closing();

protected:
    // The hub's access keys (access_keys.h).
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenus();
    QWidget* BuildBannerStrip();
    QWidget* BuildOptionStrip();
    QWidget* BuildHomePanel();
    QWidget* BuildCoBrandStrip();
    void ArrangeHub();
    // Whether the hub is arranged on the screen's width, as designed, or on
    // its own; and that width, in twips, on which the hub's controls and body
    // windows are centred.
    bool ArrangedOnTheScreen() const;
    int ArrangedWidth() const;
    // The left, in twips, that centres `widthTwips` on `onTwips`.
    static int CentredLeft(int onTwips, int widthTwips);
    void OrderTabStops();

    void PlaceBodyWindow(QMdiSubWindow& frame);
    void BringBodyWindowsIntoView();

    void OnOptionClicked(int index);
    void OnCaptionClicked(int index);
    void CloseAllBodyWindows();
    void OpenBodyProgram(BodyId body);
    void ReturnFocusFrom(const QMdiSubWindow& frame);
    template <typename Window>
    Window* FindBodyWindow(BodyId body) const;

    void OnPointerOverCaption(int index);
    void OnPointerOverHomePanel();
    void OnClick(QWidget* control, std::function<void()> action);
    bool FilterClick(QObject* watched, QEvent* event);

    WindowHost& host_;
    const int screenWidthTwips_;

    QWidget* bannerStrip_ = nullptr;      // Picture6
    QLabel* banner_ = nullptr;            // lblStarloomBanner
    QWidget* buttonContainer_ = nullptr;  // picButtonContainer
    QList<QPushButton*> optionButtons_;   // cmdSelectOption_<BodyId>
    QWidget* homePanel_ = nullptr;        // picMain
    QList<QLabel*> captions_;             // lblCaption_<i>
    QMdiArea* childArea_ = nullptr;
    QPushButton* exitButton_ = nullptr;  // cmdMdiExit
    QLabel* fullBrandLink_ = nullptr;    // Label7
    // Strips and labels that react to a click, with what they do.
    QHash<const QObject*, std::function<void()>> clickActions_;
};

}  // namespace zel
