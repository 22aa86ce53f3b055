#include "shell/hub/hub_window.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include "engine/texts.h"
#include "shell/hub/hub_design.h"
#include "windows/design_texts.h"
#include "windows/display_window.h"
#include "windows/entry_window.h"
#include "windows/help_menus.h"
#include "windows/icons.h"
#include "windows/kit/access_keys.h"
#include "windows/kit/app_identity.h"
#include "windows/kit/design_widgets.h"
#include "windows/kit/link_label.h"
#include "windows/kit/placement.h"
#include "windows/kit/screen_reader_events.h"
#include "windows/kit/text_fit.h"
#include "windows/kit/translated.h"
#include "windows/kit/window_frame.h"
#include "windows/menu_design.h"
#include "windows/window_host.h"

namespace zel {

namespace {

namespace hd = hub_design;

// A body window's frame: title bar with the window's icon and title and a
// close box; no minimise or maximise button.
constexpr Qt::WindowFlags kBodyFrameFlags = Qt::SubWindow | Qt::CustomizeWindowHint |
                                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint;

// A strip docked to the frame's top or bottom edge: as high as designed,
// on its colour.
QWidget* MakeStrip(const char* name, int heightTwips, const QColor& colour) {
    auto* strip = new QWidget;
    strip->setObjectName(QString::fromLatin1(name));
    strip->setFixedHeight(Px(heightTwips));
    SetBackground(strip, colour);
    return strip;
}

// A hub button: the design's face and the text colour that goes with it.
// The buttons on one strip draw with one shared palette. The style keeps
// drawn button faces in a cache keyed by the palette they were drawn with,
// and each widget's own copy of even the same colours is a new key; with
// one palette the buttons share their faces.
class HubButton final : public QPushButton {
public:
    // The first button on a strip is given no palette and makes the one
    // the others on the strip share (Faces).
    HubButton(const QString& caption, const QString& name, std::shared_ptr<const QPalette> faces,
              QWidget* parent)
        : QPushButton(caption, parent), faces_(std::move(faces)) {
        setObjectName(name);
        if (!faces_) {
            QPalette palette = this->palette();
            palette.setColor(QPalette::Button, hd::kButtonFace.Resolve(palette));
            palette.setColor(QPalette::ButtonText, kButtonText.Resolve(palette));
            setPalette(palette);
            faces_ = std::make_shared<const QPalette>(this->palette());
        } else {
            setPalette(*faces_);
        }
        setFont(DesignFont(hd::kButtonFont));
    }

    const std::shared_ptr<const QPalette>& Faces() const { return faces_; }

protected:
    // The same colours, drawn with the shared palette (until a change of
    // desktop palette sets the buttons apart).
    void initStyleOption(QStyleOptionButton* option) const override {
        QPushButton::initStyleOption(option);
        if (option->palette == *faces_) option->palette = *faces_;
    }

private:
    std::shared_ptr<const QPalette> faces_;
};

// A transparent link label: underlined, hand pointer.
LinkLabel* MakeLink(const QString& text, const QString& name, const FontDesign& font,
                    QWidget* parent) {
    auto* link = new LinkLabel(text, parent);
    link->setObjectName(name);
    link->setFont(DesignFont(font));
    SetTextColour(link, hd::kLinkTextColour.Resolve(link->palette()));
    link->setWordWrap(true);
    return link;
}

// The child area as a screen reader learns of it: a group without a name,
// which Orca passes over as it names what lies around a control that gets
// the focus. As Qt describes it, a layered pane, Orca said "layered pane"
// each time a body window opened.
QAccessibleInterface* MakeChildAreaAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(QMdiArea::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QMdiArea*>(object), QAccessible::Grouping);
    return nullptr;
}

// picMain asks for its designed height and takes no more; on a screen too
// low for the whole hub it gives up what is missing, so that the strip at
// the bottom, with Exit, stays in the window. Its captions keep their places
// and the lowest are cut off first.
class HomePanel final : public QWidget {
public:
    HomePanel() { setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum); }
    QSize sizeHint() const override { return {0, Px(hd::kHomePanelHeight)}; }
    QSize minimumSizeHint() const override { return {0, 0}; }
};

}  // namespace

HubWindow::HubWindow(WindowHost& host, int screenWidthTwips, QWidget* parent)
    : QMainWindow(parent), host_(host), screenWidthTwips_(screenWidthTwips) {
    setObjectName(QString::fromLatin1(hd::kHubName));
    setWindowTitle(QString::fromUtf8(kApplicationCaption));
    setWindowIcon(ApplicationIcon());
    BuildMenus();

    auto* frame = new QWidget;
    auto* strips = new QVBoxLayout(frame);
    strips->setContentsMargins(0, 0, 0, 0);
    strips->setSpacing(0);
    strips->addWidget(BuildBannerStrip());
    strips->addWidget(BuildOptionStrip());
    strips->addWidget(BuildHomePanel());
    static const bool childAreaAccessible = [] {
        QAccessible::installFactory(MakeChildAreaAccessible);
        return true;
    }();
    Q_UNUSED(childAreaAccessible);
    childArea_ = new QMdiArea;
    childArea_->setObjectName(QString::fromLatin1(hd::kChildAreaName));
    childArea_->setBackground(QBrush(Qt::black));
    // The child area gets whatever the strips leave, down to nothing. A body
    // window that does not fit is brought into view with scroll bars.
    childArea_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    childArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    childArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    childArea_->viewport()->installEventFilter(this);
    strips->addWidget(childArea_, 1);
    strips->addWidget(BuildCoBrandStrip());
    setCentralWidget(frame);
    KeepRepeatedAltFromMenuBars(*this);

    const QSize restored = hd::kRestoredClientArea.ToPixels();
    resize(restored.width(), restored.height() + menuBar()->sizeHint().height());
    ArrangeHub();
    // Exit keeps the size ArrangeHub gives it.
    FitTextToRoom(*exitButton_);
    OrderTabStops();
    PressFocusedButtonOnEnter(*this);
}

QString HubWindow::OptionButtonName(int index) {
    return QString::fromLatin1(hd::kOptionButtonPrefix) + QString::number(index);
}

QString HubWindow::CaptionName(int index) {
    return QString::fromLatin1(hd::kCaptionPrefix) + QString::number(index);
}

void HubWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(Translated(menu_design::kTextGroup,
                                                menu_design::kFileMenuCaption));
    file->setObjectName(QString::fromLatin1(menu_design::kFileMenuName));
    file->addAction(Translated(menu_design::kTextGroup, menu_design::kExitItemCaption), this,
                    &QWidget::close)
        ->setObjectName(QString::fromLatin1(menu_design::kExitItemName));
    AddHelpAndDonateMenus(*menuBar(), *this, host_,
                          {.updateCaption = menu_design::kUpdateCaption,
                           .makeMoneyName = menu_design::kHubMakeMoneyName});
    PassAccessKeysOn(*menuBar());
    NameMenusByTheirCaptions(*menuBar());
}

QWidget* HubWindow::BuildBannerStrip() {
    bannerStrip_ = MakeStrip(hd::kBannerStripName, hd::kBannerStripHeight,
                             hd::kBannerStripColour.Resolve(palette()));
    bannerStrip_->setAccessibleName(Translated(hd::kTextGroup, hd::kBannerStripAccessibleName));
    bannerStrip_->setCursor(Qt::PointingHandCursor);
    OnClick(bannerStrip_, [this] { host_.OpenWebPage(WebPage::HomePage); });

    LinkLabel* banner = MakeLink(Translated(kAdvertisingTextGroup, kHubBannerText),
                                 QString::fromLatin1(hd::kBannerName), hd::kBannerFont,
                                 bannerStrip_);
    banner->setAlignment(Qt::AlignCenter);
    connect(banner, &LinkLabel::clicked, this, [this] { host_.OpenWebPage(WebPage::HomePage); });
    banner_ = banner;
    return bannerStrip_;
}

QWidget* HubWindow::BuildOptionStrip() {
    // Both take the desktop's window colour, the background of text fields.
    const QColor windowColour = palette().color(QPalette::Base);
    QWidget* strip = MakeStrip(hd::kOptionStripName, hd::kOptionStripHeight, windowColour);

    buttonContainer_ = new QWidget(strip);
    buttonContainer_->setObjectName(QString::fromLatin1(hd::kButtonContainerName));
    buttonContainer_->setAccessibleName(Translated(hd::kTextGroup,
                                                   hd::kButtonContainerAccessibleName));
    SetBackground(buttonContainer_, windowColour);

    std::shared_ptr<const QPalette> faces;
    for (int index = 0; index < kBodyCount; ++index) {
        const hd::OptionButton& design = hd::kOptionButtons[static_cast<std::size_t>(index)];
        auto* button = new HubButton(Translated(hd::kTextGroup, design.caption),
                                     OptionButtonName(index), faces, buttonContainer_);
        faces = button->Faces();
        optionButtons_.append(button);
        Place(*button, hd::OptionButtonRect(design).ToPixels());
        FitTextToRoom(*button);
        connect(button, &QPushButton::clicked, this, [this, index] { OnOptionClicked(index); });

        auto* picture = new QLabel(buttonContainer_);
        picture->setObjectName(QString::fromUtf8(design.iconName));
        picture->setAccessibleName(Translated(text_group::kBodies, BodyText(design.body)));
        Place(*picture, hd::OptionIconRect(design).ToPixels());
        picture->setAlignment(Qt::AlignCenter);
        picture->setPixmap(BodyIcon(design.body).pixmap(hd::kOptionIconPixels));
    }
    return strip;
}

QWidget* HubWindow::BuildHomePanel() {
    homePanel_ = new HomePanel;
    homePanel_->setObjectName(QString::fromLatin1(hd::kHomePanelName));
    homePanel_->setAccessibleName(Translated(hd::kTextGroup, hd::kHomePanelAccessibleName));
    homePanel_->setMaximumHeight(Px(hd::kHomePanelHeight));
    SetBackground(homePanel_, hd::kHomePanelColour.Resolve(palette()));
    homePanel_->setMouseTracking(true);
    homePanel_->installEventFilter(this);

    for (int index = 0; index < static_cast<int>(hd::kCaptions.size()); ++index) {
        const hd::Caption& design = hd::kCaptions[static_cast<std::size_t>(index)];
        auto* caption = new QLabel(Translated(hd::kTextGroup, hd::CaptionText(design)), homePanel_);
        caption->setObjectName(CaptionName(index));
        caption->setFont(DesignFont(design.points, true));
        SetTextColour(caption, design.colour.Resolve(caption->palette()));
        caption->setMouseTracking(true);
        if (design.wrapWidth > 0) {
            caption->setWordWrap(true);
            caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            caption->resize(PxSize(design.wrapWidth, design.height));
        } else {
            // One line, as large as its text: the size adjustSize() would
            // give, from one layout of the text where adjustSize() makes three.
            caption->resize(caption->fontMetrics().size(0, caption->text()));
        }
        PlaceAt(*caption, QPoint(0, Px(design.top)));
        if (design.opens) {
            caption->setCursor(Qt::PointingHandCursor);
        }
        OnClick(caption, [this, index] { OnCaptionClicked(index); });
        captions_.append(caption);
    }
    return homePanel_;
}

QWidget* HubWindow::BuildCoBrandStrip() {
    QWidget* strip = MakeStrip(hd::kCoBrandStripName, hd::kCoBrandStripHeight,
                               hd::kCoBrandStripColour.Resolve(palette()));

    exitButton_ = new HubButton(Translated(hd::kTextGroup, hd::kExitCaption),
                                QString::fromLatin1(hd::kExitButtonName), nullptr, strip);
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);

    LinkLabel* fullBrandLink = MakeLink(FullBrandText(),
                                        QString::fromLatin1(hd::kFullBrandLinkName), hd::kLinkFont,
                                        strip);
    Place(*fullBrandLink, hd::kFullBrandLink.ToPixels());
    connect(fullBrandLink, &LinkLabel::clicked, this,
            [this] { host_.OpenWebPage(WebPage::FullyBranded); });
    fullBrandLink_ = fullBrandLink;
    // In a hub too narrow for both side by side (under some 570 pixels, as
    // when tiled on half a screen at twice the scale), the link's box reaches
    // under Exit, which stays on top and takes its clicks.
    exitButton_->raise();
    return strip;
}

// Centres the banner, the option container and the captions on the width
// the hub is arranged on, and puts the Exit button near its right edge. Runs
// when the hub is created and whenever its size changes. Nothing is clamped:
// a control wider than that width gets a negative left.
void HubWindow::ArrangeHub() {
    const int width = ArrangedWidth();
    Place(*banner_, PxRect(CentredLeft(width, hd::kBanner.width), hd::kBanner.top,
                           hd::kBanner.width, hd::kBanner.height));
    // On the screen the option container is centred, as designed. In a
    // narrower hub the grid of buttons and icons it holds is centred
    // instead: a little narrower than the container and a little off its
    // centre, the grid so fits a hub tiled on half of a 1366-pixel screen,
    // and in a hub too narrow for it, it loses as much on either side.
    const int containerLeft = ArrangedOnTheScreen() ? CentredLeft(width, hd::kButtonContainer.width)
                                                    : CentredLeft(width, hd::kOptionGrid.width) -
                                                          hd::kOptionGrid.left;
    Place(*buttonContainer_, PxRect(containerLeft, hd::kButtonContainer.top,
                                    hd::kButtonContainer.width, hd::kButtonContainer.height));
    for (QLabel* caption : captions_) {
        PlaceAt(*caption,
                QPoint(Px(CentredLeft(width, Twips(caption->width()))), Designed(*caption).y()));
    }
    Place(*exitButton_, PxRect(width - (hd::kExitButton.width + hd::kExitButtonRightGap),
                               hd::kExitButton.top, hd::kExitButton.width, hd::kExitButton.height));
}

// The design arranges the hub on the width of the screen, for a hub that
// opens maximised, where its client area is as wide as the screen or short of
// it by the frame's borders. The design's arrangement stays while the client
// area reaches the design's Exit button, which ends 120 twips short of the
// screen's right edge. A narrower client area (the hub restored, tiled beside
// another window, or maximised beside a panel at the screen's side) would cut
// Exit off and the centred controls with them: there the hub is arranged on
// its client area's own width, and every control that fits is in the window.
bool HubWindow::ArrangedOnTheScreen() const {
    return Twips(width()) >= screenWidthTwips_ - hd::kExitButtonRightGap;
}

int HubWindow::ArrangedWidth() const {
    return ArrangedOnTheScreen() ? screenWidthTwips_ : Twips(width());
}

// Tab goes through the option buttons as their grid reads, row by row, and
// then to Exit: from the right in a hub that reads right to left, where the
// grid is mirrored. The buttons are made in BodyId order, which would
// zig-zag across the grid.
void HubWindow::OrderTabStops() {
    QList<QWidget*> stops(optionButtons_.cbegin(), optionButtons_.cend());
    std::sort(stops.begin(), stops.end(), [](const QWidget* a, const QWidget* b) {
        const QRect first = Designed(*a);
        const QRect second = Designed(*b);
        return std::pair(first.y(), first.x()) < std::pair(second.y(), second.x());
    });
    stops.append(exitButton_);
    for (qsizetype i = 1; i < stops.size(); ++i) {
        setTabOrder(stops[i - 1], stops[i]);
    }
}

int HubWindow::CentredLeft(int onTwips, int widthTwips) {
    // Single precision, as the layout was designed; whole twips afterwards.
    const float left = (static_cast<float>(onTwips) - static_cast<float>(widthTwips)) / 2.0F;
    return static_cast<int>(std::lround(left));
}

void HubWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ArrangeHub();
}

void HubWindow::SetHomePanelVisible(bool visible) {
    const bool again = visible && homePanel_->isHidden();
    homePanel_->setVisible(visible);
    // Qt's own reports leave the welcome and the list of bodies invisible to
    // a screen reader that looked at the hub while they were hidden.
    if (again) ReportShownAgain(*homePanel_);
}

bool HubWindow::IsHomePanelVisible() const { return !homePanel_->isHidden(); }

void HubWindow::OnOptionClicked(int index) {
    CloseAllBodyWindows();
    SetHomePanelVisible(false);
    OpenBodyProgram(hd::kOptionButtons[static_cast<std::size_t>(index)].body);
}

void HubWindow::OnCaptionClicked(int index) {
    CloseAllBodyWindows();
    if (const std::optional<BodyId> body = hd::kCaptions[static_cast<std::size_t>(index)].opens) {
        SetHomePanelVisible(false);
        OpenBodyProgram(*body);
    }
}

void HubWindow::CloseAllBodyWindows() {
    for (BodyId body : kAllBodies) {
        // Each runs its own closing step.
        if (QWidget* display = FindDisplayWindow(body)) FrameOf(display)->close();
        if (QWidget* entry = FindEntryWindow(body)) FrameOf(entry)->close();
    }
}

void HubWindow::OpenBodyProgram(BodyId body) { ShowBodyWindow(new EntryWindow(body, host_)); }

void HubWindow::ShowBodyWindow(QWidget* window) {
    QMdiSubWindow* frame = childArea_->addSubWindow(window, kBodyFrameFlags);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->installEventFilter(this);
    frame->setWindowTitle(window->windowTitle());
    frame->setWindowIcon(window->windowIcon());
    // The frame must be fixed as well: a fixed window does not fix the frame
    // around it, which would still offer a size grip.
    FixFrameSize(window);
    // Nor can it be sized, minimised or maximised from its system menu. Qt
    // offers no handle on its own items but their texts, which it translates
    // as QMdiSubWindow's, so the same translation finds them in any language.
    QMenu* systemMenu = frame->systemMenu();
    QStringList unwanted;
    for (const char* text : hd::kRemovedSystemMenuItems)
        unwanted << QtOwnText("QMdiSubWindow", text);
    for (QAction* item : systemMenu->actions()) {
        if (unwanted.contains(item->text())) {
            systemMenu->removeAction(item);
        }
    }
    PlaceBodyWindow(*frame);
    frame->show();
}

// At the top of the child area, centred on the width the hub is arranged on,
// and within the part of the child area in view, so that it lies whole in
// view where it fits. One wider than that starts at its left edge, so that
// its title bar and close box are in view and the scroll bars reach the
// rest.
void HubWindow::PlaceBodyWindow(QMdiSubWindow& frame) {
    const int centred = Px(CentredLeft(ArrangedWidth(), Twips(frame.width())));
    const int rightmost = std::max(0, childArea_->viewport()->width() - frame.width());
    PlaceAt(frame, QPoint(std::clamp(centred, 0, rightmost), 0));
}

// When the child area shrinks (the hub made smaller, or maximised on a
// screen that shrank, as when a laptop leaves its dock), each body window no
// longer wholly in view, shown or hidden, is placed again as it would open
// now. The view scrolls back to the area's top left first, where windows are
// placed. A window still in view stays where it is.
void HubWindow::BringBodyWindowsIntoView() {
    const QRect view = childArea_->viewport()->rect();
    const QList<QMdiSubWindow*> frames = childArea_->subWindowList();
    const auto outOfView = [&view](const QMdiSubWindow* frame) {
        return !view.contains(frame->geometry());
    };
    if (std::none_of(frames.cbegin(), frames.cend(), outOfView)) {
        return;
    }
    childArea_->horizontalScrollBar()->setValue(0);
    childArea_->verticalScrollBar()->setValue(0);
    for (QMdiSubWindow* frame : frames) {
        if (outOfView(frame)) {
            PlaceBodyWindow(*frame);
        }
    }
}

template <typename Window>
Window* HubWindow::FindBodyWindow(BodyId body) const {
    for (QMdiSubWindow* frame : childArea_->subWindowList()) {
        auto* window = qobject_cast<Window*>(frame->widget());
        if (window != nullptr && window->Body() == body) {
            return window;
        }
    }
    return nullptr;
}

EntryWindow* HubWindow::FindEntryWindow(BodyId body) const {
    return FindBodyWindow<EntryWindow>(body);
}

DisplayWindow* HubWindow::FindDisplayWindow(BodyId body) const {
    return FindBodyWindow<DisplayWindow>(body);
}

// A body window that closes with the focus, however it is closed, gives the
// focus to the hub's button of its body, where the user started it. Left to
// Qt, the focus went nowhere: a screen reader fell silent, and Tab started
// again at the first button.
void HubWindow::ReturnFocusFrom(const QMdiSubWindow& frame) {
    const QWidget* focus = QApplication::focusWidget();
    const auto* window = qobject_cast<const BodyWindow*>(frame.widget());
    if (focus == nullptr || window == nullptr || (focus != &frame && !frame.isAncestorOf(focus)))
        return;
    optionButtons_.at(static_cast<int>(window->Body()))->setFocus(Qt::OtherFocusReason);
}

bool HubWindow::event(QEvent* event) {
    // menuWidget(), unlike menuBar(), makes no menu bar where there is none.
    if (HandleAccessKey(*this, qobject_cast<QMenuBar*>(menuWidget()), *event)) return true;
    return QMainWindow::event(event);
}

void HubWindow::closeEvent(QCloseEvent* event) {
    CloseAllBodyWindows();
    emit closing();
    event->accept();
}

void HubWindow::OnClick(QWidget* control, std::function<void()> action) {
    clickActions_.insert(control, std::move(action));
    control->installEventFilter(this);
}

bool HubWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && childArea_ != nullptr &&
        watched == childArea_->viewport()) {
        const auto* resize = static_cast<const QResizeEvent*>(event);
        if (resize->size().width() < resize->oldSize().width() ||
            resize->size().height() < resize->oldSize().height()) {
            BringBodyWindowsIntoView();
        }
        return false;
    }
    if (event->type() == QEvent::Close) {
        if (const auto* frame = qobject_cast<const QMdiSubWindow*>(watched))
            ReturnFocusFrom(*frame);
    }
    if (FilterClick(watched, event)) {
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        if (watched == homePanel_) {
            OnPointerOverHomePanel();
            return true;
        }
        const int index = captions_.indexOf(qobject_cast<QLabel*>(watched));
        if (index >= 0) {
            // Taken here, so that the panel beneath never sees it.
            OnPointerOverCaption(index);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// A click is a left press and release on the same control.
bool HubWindow::FilterClick(QObject* watched, QEvent* event) {
    const auto action = clickActions_.constFind(watched);
    if (action == clickActions_.constEnd()) {
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) {
        return false;
    }
    const auto* control = static_cast<const QWidget*>(watched);
    if (event->type() == QEvent::MouseButtonRelease &&
        control->rect().contains(mouse->position().toPoint())) {
        const std::function<void()> run = action.value();  // the handler may change the table
        run();
    }
    return true;
}

void HubWindow::OnPointerOverCaption(int index) {
    if (!hd::kCaptions[static_cast<std::size_t>(index)].opens) {
        return;
    }
    QLabel* caption = captions_.at(index);
    QFont font = caption->font();
    font.setUnderline(true);
    caption->setFont(font);
}

void HubWindow::OnPointerOverHomePanel() {
    for (QLabel* caption : captions_) {
        QFont font = caption->font();
        font.setUnderline(false);
        caption->setFont(font);
    }
}

}  // namespace zel
