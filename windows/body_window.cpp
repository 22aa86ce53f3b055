#include "body_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "access_keys.h"
#include "catalogue.h"
#include "design_texts.h"
#include "design_widgets.h"
#include "icons.h"
#include "link_label.h"
#include "window_frame.h"
#include "window_host.h"

namespace zel {
namespace {

constexpr char kExitButtonCaption[] = "&Exit";

}  // namespace

BodyWindow::BodyWindow(BodyId body, WindowHost& host, const QString& name, const BodyFrame& frame,
                       QWidget* parent)
    : QWidget(parent), body_(body), host_(host), frame_(frame) {
    setObjectName(name);
    setWindowTitle(FromUtf8(GetBodyProfile(body).windowTitle));
    setWindowIcon(BodyIcon(body));
    setAttribute(Qt::WA_DeleteOnClose);

    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QStringLiteral("clientArea"));
    clientArea_->setAttribute(Qt::WA_StyledBackground);
    clientArea_->setFixedSize(frame_.clientArea.ToPixels());

    QFrame* bannerPanel = AddPanel(clientArea_, QStringLiteral("Frame2"), frame_.bannerPanel);
    LinkLabel* banner = AddLink(bannerPanel, QStringLiteral("Label61"),
                                QString::fromUtf8(kBodyBannerText), DesignFont(kBannerFont),
                                frame_.banner, Qt::AlignHCenter | Qt::AlignTop);
    connect(banner, &LinkLabel::clicked, this, [this] { host_.OpenWebPage(WebPage::HomePage); });

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    fileMenu_ = menuBar_->addMenu(QStringLiteral("&File"));
    fileMenu_->setObjectName(QStringLiteral("mnuFile"));
    exitItem_ = fileMenu_->addAction(QStringLiteral("E&xit"), this, &BodyWindow::Exit);
    exitItem_->setObjectName(QStringLiteral("mnuExit"));
    AddHelpAndDonateMenus(*menuBar_, *this, host_, {.updateCaption = frame_.updateCaption, .makeMoneyName = "mnuMakeMoneyOnline"});
}

void BodyWindow::AddFileItem(const QString& caption, const char* name,
                             const std::function<void()>& action) {
    auto* item = new QAction(caption, fileMenu_);
    item->setObjectName(QString::fromLatin1(name));
    connect(item, &QAction::triggered, this, action);
    fileMenu_->insertAction(exitItem_, item);
}

void BodyWindow::FinishFrame(const QString& middleStyleSheet) {
    BuildBottomPanel();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(menuBar_);
    layout->addWidget(clientArea_);
    setStyleSheet(FrameStyleSheet() + middleStyleSheet);
    PressFocusedButtonOnEnter(*this);
}

void BodyWindow::BuildBottomPanel() {
    const auto addExitButton = [this](QWidget* container) {
        exitButton_ = new QPushButton(QString::fromLatin1(kExitButtonCaption), container);
        exitButton_->setObjectName(QStringLiteral("cmdExit"));
        exitButton_->setFont(DesignFont(kButtonFont));
        exitButton_->setGeometry(frame_.exitButton.ToPixels());
        connect(exitButton_, &QPushButton::clicked, this, &BodyWindow::Exit);
    };
    if (!frame_.exitButtonInBottomPanel) addExitButton(clientArea_);

    QFrame* bottomPanel = AddPanel(clientArea_, QStringLiteral("Frame5"), frame_.bottomPanel);
    const AdvertisingLink link = frame_.link;
    LinkLabel* advertising = AddLink(bottomPanel, AdvertisingLinkName(link), AdvertisingLinkText(link),
                                     DesignFont(kLinkFont), frame_.linkRect, frame_.linkAlignment);
    connect(advertising, &LinkLabel::clicked, this,
            [this, link] { host_.OpenWebPage(AdvertisingLinkPage(link)); });

    if (frame_.exitButtonInBottomPanel) addExitButton(bottomPanel);
}

// The frame's part of the window's one style sheet, from the design's colours.
QString BodyWindow::FrameStyleSheet() const {
    const FrameColours& c = frame_.colours;
    QStringList buttons;
    for (const QPushButton* button : clientArea_->findChildren<QPushButton*>())
        buttons.append(QStringLiteral("QPushButton#") + button->objectName());
    QStringList pressed;
    QStringList focused;
    for (const QString& button : buttons) {
        pressed.append(button + QStringLiteral(":pressed"));
        focused.append(button + QStringLiteral(":focus"));
    }
    const QString edge = c.buttons.Resolve(palette()).darker(150).name();
    return QStringLiteral(
               "#clientArea { background-color: %1; }\n"
               "QFrame#Frame2, QFrame#Frame5 { background-color: %2; }\n"
               "QLabel#Label61 { color: %3; background: transparent; }\n"
               "%4 { background-color: %5; color: %6; border: 1px solid %7; }\n"
               "%8 { background-color: %7; }\n"
               "%9 { border: 2px solid %6; }\n")
               .arg(c.window.StyleValue(), c.panels.StyleValue(), c.bannerText.StyleValue(),
                    buttons.join(QStringLiteral(", ")), c.buttons.StyleValue(),
                    kButtonText.StyleValue(), edge, pressed.join(QStringLiteral(", ")),
                    focused.join(QStringLiteral(", "))) +
           QStringLiteral("QLabel#%1 { color: %2; background-color: %3; }\n")
               .arg(AdvertisingLinkName(frame_.link),
                    LinkTextColour(c.linkText, c.linkBackground, palette()).name(),
                    c.linkBackground.StyleValue());
}

void BodyWindow::Exit() { FrameOf(this)->close(); }

bool BodyWindow::event(QEvent* event) {
    if (ClaimAccessKey(*this, menuBar_, *event)) return true;
    return QWidget::event(event);
}

void BodyWindow::closeEvent(QCloseEvent* event) {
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
