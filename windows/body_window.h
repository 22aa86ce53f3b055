// What the entry and the display window of a body have in common, built
// here once: the menu bar (a File menu ending in Exit, then Help, Donate and
// Make Money Online), and a fixed-size client area framed by the banner
// panel at the top with the forum banner, the bottom panel with the
// advertising link, and the Exit button; the look of all of it, in the
// design's colours whatever the desktop's; Exit as the default and cancel button; the hub's
// home panel shown again when the window closes; and access keys that open
// this window's menus and press this window's buttons rather than the hub's
// (see windows/kit/access_keys.h). The derived windows add their File menu items and
// their middle.
#pragma once

#include <QWidget>
#include <functional>

#include "engine/vocabulary.h"
#include "windows/body_design.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

namespace zel {

class FlatButton;
class WindowHost;

// What a window's frame is made of and where it goes, from its design.
struct BodyFrame {
    TwipSize clientArea;
    TwipRect bannerPanel;  // Frame2
    TwipRect banner;       // Label61, in Frame2
    TwipRect bottomPanel;  // Frame5
    AdvertisingLink link;
    TwipRect linkRect;  // in Frame5
    Qt::Alignment linkAlignment;
    TwipRect exitButton;  // cmdExit, in Frame5 or else in the client area
    bool exitButtonInBottomPanel;
    FrameColours colours;
    const char* updateCaption;  // the Help menu's mnuUpdate
};

class BodyWindow : public QWidget {
    Q_OBJECT
public:
    BodyId Body() const { return body_; }

protected:
    // Builds the menu bar and the banner panel; the middle comes next.
    BodyWindow(BodyId body, WindowHost& host, const QString& name, const BodyFrame& frame,
               QWidget* parent);

    // The client area, where the derived window builds its middle.
    QWidget* ClientArea() const { return clientArea_; }
    // Adds an item to the File menu, above Exit.
    void AddFileItem(const QString& caption, const char* name, const std::function<void()>& action);

    // A button of this window, on the design's face for its buttons.
    FlatButton* AddButton(const QString& caption, const char* name, const QFont& font,
                          const QRect& geometry, QWidget* container);
    // Builds the bottom panel with its link and the Exit button below the
    // middle and fixes the window's size to the client area's. Enter presses
    // the focused button; Esc, and Enter anywhere else, act as Exit.
    void FinishFrame();
    QPushButton* ExitButton() const { return exitButton_; }
    void Exit();
    // Makes the client area `pixels` taller (shorter, when negative) at
    // `from`, a height in the client area: what lies from there down moves
    // down with its lower edge, and the window (and its frame) grow with it.
    void StretchClientArea(int from, int pixels);

    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    const BodyId body_;
    WindowHost& host_;

private:
    void BuildBottomPanel();

    const BodyFrame frame_;
    QMenuBar* menuBar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QAction* exitItem_ = nullptr;
    QWidget* clientArea_ = nullptr;
    QPushButton* exitButton_ = nullptr;
};

}  // namespace zel
