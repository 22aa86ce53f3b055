/*
 * Builds the parts a body's entry and display windows share. The constructor makes the client
 * area, the banner panel and the menu bar from the BodyFrame; the derived window then adds its
 * middle and its File items, and FinishFrame adds the bottom panel and a layout that fixes the
 * window's size. Closing shows the hub's home panel again through the WindowHost. Access keys are
 * tried before Qt's own event handling, Tab cycles only among this window's controls, and Esc or
 * an Enter no button took acts as Exit.
 */
#include "windows/body_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/catalogue.h"
#include "engine/texts.h"
#include "windows/design_texts.h"
#include "windows/help_menus.h"
#include "windows/icons.h"
#include "windows/kit/access_keys.h"
#include "windows/kit/design_widgets.h"
#include "windows/kit/flat_button.h"
#include "windows/kit/link_label.h"
#include "windows/kit/placement.h"
#include "windows/kit/screen_reader_events.h"
#include "windows/kit/text_fit.h"
#include "windows/kit/translated.h"
#include "windows/kit/window_frame.h"
#include "windows/window_host.h"

namespace zel {

BodyWindow::BodyWindow(BodyId body, WindowHost& host, const QString& name, const BodyFrame& frame,
                       QWidget* parent)
    : QWidget(parent), body_(body), host_(host), frame_(frame) {
    setObjectName(name);
    setWindowTitle(Translated(text_group::kCatalogue, GetBodyProfile(body).windowTitle));
    setWindowIcon(BodyIcon(body));
    // The widget is deleted once it closes, so a pointer to it is stale after Exit.
    setAttribute(Qt::WA_DeleteOnClose);

    const FrameColours& colours = frame_.colours;
    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QString::fromLatin1(kClientAreaName));
    SetBackground(clientArea_, colours.window.Resolve(palette()));
    // Fixed here, so the layout built in FinishFrame takes the window's size from this client area
    // and the menu bar.
    clientArea_->setFixedSize(frame_.clientArea.ToPixels());

    QFrame* bannerPanel = AddPanel(clientArea_, QString::fromLatin1(kBannerPanelName),
                                   frame_.bannerPanel);
    SetBackground(bannerPanel, colours.panels.Resolve(palette()));
    LinkLabel* banner = AddLink(bannerPanel, QString::fromLatin1(kBannerName),
                                Translated(kAdvertisingTextGroup, kBodyBannerText),
                                DesignFont(kBannerFont), frame_.banner,
                                Qt::AlignHCenter | Qt::AlignTop);
    SetTextColour(banner, colours.bannerText.Resolve(palette()));
    connect(banner, &LinkLabel::clicked, this, [this] { host_.OpenWebPage(WebPage::HomePage); });

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QString::fromLatin1(kMenuBarName));
    fileMenu_ = menuBar_->addMenu(Translated(menu_design::kTextGroup,
                                             menu_design::kFileMenuCaption));
    fileMenu_->setObjectName(QString::fromLatin1(menu_design::kFileMenuName));
    // Exit is added first and stays last, since AddFileItem inserts every later item before it.
    exitItem_ = fileMenu_->addAction(Translated(kBodyWindowTextGroup, kExitMenuItemCaption), this,
                                     &BodyWindow::Exit);
    exitItem_->setObjectName(QString::fromLatin1(menu_design::kExitItemName));
    AddHelpAndDonateMenus(*menuBar_, *this, host_,
                          {.updateCaption = frame_.updateCaption,
                           .makeMoneyName = menu_design::kBodyMakeMoneyName});
    PassAccessKeysOn(*menuBar_);
    NameMenusByTheirCaptions(*menuBar_);
}

// Items appear in the order they are added, all above Exit; the menu owns each, and the connection
// ends with this window.
void BodyWindow::AddFileItem(const QString& caption, const char* name,
                             const std::function<void()>& action) {
    auto* item = new QAction(caption, fileMenu_);
    item->setObjectName(QString::fromLatin1(name));
    connect(item, &QAction::triggered, this, action);
    fileMenu_->insertAction(exitItem_, item);
}

FlatButton* BodyWindow::AddButton(const QString& caption, const char* name, const QFont& font,
                                  const QRect& geometry, QWidget* container) {
    auto* button = new FlatButton(caption, container);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(font);
    Place(*button, geometry);
    SetFaceColours(button, frame_.colours.buttons.Resolve(palette()),
                   kButtonText.Resolve(palette()));
    // Runs last, once caption, font and geometry are all in place.
    FitTextToRoom(*button);
    return button;
}

// Call once, after the derived window has built its middle. With no margins or spacing and a
// fixed-size constraint, the window is exactly the menu bar over the client area.
void BodyWindow::FinishFrame() {
    BuildBottomPanel();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(menuBar_);
    layout->addWidget(clientArea_);
    PressFocusedButtonOnEnter(*this);
}

// Creation order sets Qt's default Tab order and which sibling is drawn over another, so the Exit
// button is made before the bottom panel when it sits directly in the client area, and after the
// link when it sits inside the panel.
void BodyWindow::BuildBottomPanel() {
    const auto addExitButton = [this](QWidget* container) {
        exitButton_ = AddButton(Translated(kBodyWindowTextGroup, kExitButtonCaption),
                                kExitButtonName, DesignFont(kButtonFont),
                                frame_.exitButton.ToPixels(), container);
        connect(exitButton_, &QPushButton::clicked, this, &BodyWindow::Exit);
    };
    if (!frame_.exitButtonInBottomPanel) addExitButton(clientArea_);

    const FrameColours& colours = frame_.colours;
    QFrame* bottomPanel = AddPanel(clientArea_, QString::fromLatin1(kBottomPanelName),
                                   frame_.bottomPanel);
    SetBackground(bottomPanel, colours.panels.Resolve(palette()));
    const AdvertisingLink link = frame_.link;
    LinkLabel* advertising = AddLink(bottomPanel, QString::fromLatin1(AdvertisingLinkName(link)),
                                     AdvertisingLinkText(link), DesignFont(kLinkFont),
                                     frame_.linkRect, frame_.linkAlignment);
    SetTextColour(advertising, LinkTextColour(colours.linkText, colours.linkBackground, palette()));
    SetBackground(advertising, colours.linkBackground.Resolve(palette()));
    connect(advertising, &LinkLabel::clicked, this,
            [this, link] { host_.OpenWebPage(AdvertisingLinkPage(link)); });

    if (frame_.exitButtonInBottomPanel) addExitButton(bottomPanel);
}

void BodyWindow::Exit() { FrameOf(this)->close(); }

// Only direct children of the client area move; what they contain moves with them. For from 300
// and pixels 40, a control whose top is at 320 moves 40 down from its designed place, one at 290
// stays.
void BodyWindow::StretchClientArea(int from, int pixels) {
    // Zero moves and resizes nothing.
    if (pixels == 0) return;
    for (QObject* child : clientArea_->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control != nullptr && control->y() >= from)
            PlaceAt(*control, Designed(*control).topLeft() + QPoint(0, pixels));
    }
    clientArea_->setFixedHeight(clientArea_->height() + pixels);
    // The layout is absent before FinishFrame; activating it makes the fixed-size constraint
    // resize the window now.
    if (layout() != nullptr) layout()->activate();
    FixFrameSize(this);
}

// An access key this window handles is consumed here and never reaches QWidget's own handling.
bool BodyWindow::event(QEvent* event) {
    if (HandleAccessKey(*this, menuBar_, *event)) return true;
    return QWidget::event(event);
}

// Tab and Shift+Tab go round this window's own controls. Left to Qt, the
// step past the last control went through the frame around the window,
// which passed the focus on to the first control but was announced to a
// screen reader after it, as if the frame had the focus.
bool BodyWindow::focusNextPrevChild(bool next) {
    QList<QWidget*> controls;
    for (QWidget* widget = nextInFocusChain(); widget != this;
         widget = widget->nextInFocusChain()) {
        if (isAncestorOf(widget) && widget->isVisibleTo(this) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            controls.append(widget);
    }
    // With no control to go to, false leaves Tab to Qt.
    if (controls.isEmpty()) return false;
    const qsizetype current = controls.indexOf(focusWidget());
    const qsizetype count = controls.size();
    // With 4 controls, forward from index 3 gives (3+1)%4 = 0 and back from 0 gives (0+3)%4 = 3;
    // with the focus outside the list, forward goes to the first control and back to the last.
    const qsizetype target = current < 0 ? (next ? 0 : count - 1)
                                         : (current + (next ? 1 : count - 1)) % count;
    controls.at(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void BodyWindow::closeEvent(QCloseEvent* event) {
    // The home panel is shown before the close is accepted.
    host_.SetHomePanelVisible(true);
    event->accept();
}

void BodyWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        Exit();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused button has taken Enter already.
        Exit();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

}  // namespace zel
