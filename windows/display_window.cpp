#include "display_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "catalogue.h"
#include "design_widgets.h"
#include "entry_window.h"
#include "icons.h"
#include "link_label.h"
#include "window_frame.h"
#include "window_host.h"

namespace zel {
namespace {

constexpr char kBackButtonCaption[] = "&Back";
constexpr char kExitButtonCaption[] = "&Exit";

// The label shows a line break as one: CR LF and a lone CR become LF.
QString WithPlainLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

DisplayWindow::DisplayWindow(BodyId body, WindowHost& host, EntryWindow* entry, QWidget* parent)
    : BodyWindow(body, host, DisplayWindowName(body), parent), entry_(entry), design_(GetDisplayDesign(body)) {
    const BodyProfile& profile = GetBodyProfile(body);
    Assemble(BuildMenuBar(), BuildClientArea(), StyleSheet());

    // Only the two buttons take the focus, Exit first.
    setTabOrder(cmdExit_, cmdBack_);
    cmdExit_->setFocus();

    SetDescription(FromUtf8(profile.defaultDescription));
    SetSign(QString());
}

void DisplayWindow::SetDescription(const QString& text) {
    signDesc_->setText(WithPlainLineBreaks(text));
    DescribeReading();
}

void DisplayWindow::SetSign(const QString& text) {
    signLabel_->setText(text);
    signLabel_->adjustSize();
    PlaceSignLabel();
    DescribeReading();
}

// The reading is in plain labels, which the focus never reaches: only the
// two buttons take it. A screen reader learns it from the window instead,
// the placement line and the sign on the first line, the paragraph below.
void DisplayWindow::DescribeReading() {
    QString line = placementLine_->text();
    if (!signLabel_->text().isEmpty()) line += QLatin1Char(' ') + signLabel_->text();
    setAccessibleDescription(line + QLatin1Char('\n') + signDesc_->text());
}

// Where the sign shares the placement line's line (the slow bodies), it
// starts after that line's text, at least one blank's width away, even when
// the font on this desktop runs wider than the design allowed for.
void DisplayWindow::PlaceSignLabel() {
    QPoint at = design_.signLabel.ToPixels();
    if (design_.signLabel.top == design_.label12.top) {
        const int blank = QFontMetrics(signLabel_->font()).horizontalAdvance(QLatin1Char(' '));
        at.setX(std::max(at.x(), placementLine_->geometry().right() + 1 + blank));
    }
    signLabel_->move(at);
}

QMenuBar* DisplayWindow::BuildMenuBar() {
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));

    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* back = file->addAction(QStringLiteral("&Back"), this, &DisplayWindow::Back);
    back->setObjectName(QStringLiteral("mnuFileBack"));
    QAction* exit = file->addAction(QStringLiteral("E&xit"), this, &DisplayWindow::Exit);
    exit->setObjectName(QStringLiteral("mnuExit"));

    AddHelpAndDonateMenus(*menuBar, *this, host_, QStringLiteral("&Check for Software Update"));
    return menuBar;
}

QWidget* DisplayWindow::BuildClientArea() {
    const BodyProfile& profile = GetBodyProfile(body_);
    const int width = design_.panelWidth;

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setAttribute(Qt::WA_StyledBackground);
    client->setFixedSize(design_.clientArea.ToPixels());

    QFrame* frame2 = AddPanel(client, QStringLiteral("Frame2"),
                              {0, design_.frame2Top, width, kDisplayFrame2Height});
    LinkLabel* banner = AddLink(frame2, QStringLiteral("Label61"), BannerText(),
                                DesignFont(kLargePoints, true, true),
                                {kDisplayLabel61.left, kDisplayLabel61.top, design_.label61Width,
                                 kDisplayLabel61Height},
                                Qt::AlignHCenter | Qt::AlignTop);
    connect(banner, &LinkLabel::clicked, this, [this] { host_.OpenWebPage(WebPage::HomePage); });

    // The fast bodies frame their result with a caption, the slow ones without.
    const TwipRect resultRect{0, design_.resultPanelTop, width, design_.resultPanelHeight};
    QWidget* result = nullptr;
    if (profile.signFrameCaption) {
        auto* box = new QGroupBox(FromUtf8(*profile.signFrameCaption), client);
        box->setFont(DesignFont(kLargePoints, true));
        result = box;
    } else {
        auto* frame = new QFrame(client);
        frame->setFrameShape(QFrame::NoFrame);
        result = frame;
    }
    result->setObjectName(QString::fromLatin1(design_.resultPanelName));
    result->setGeometry(resultRect.ToPixels());

    const QFont lineFont = DesignFont(kLargePoints, true);
    if (profile.knownAsLine && design_.label2)
        AddSizedLabel(result, QStringLiteral("Label2"), FromUtf8(*profile.knownAsLine), lineFont,
                      *design_.label2);
    placementLine_ = AddSizedLabel(result, QStringLiteral("Label12"),
                                   FromUtf8(profile.placementLine), lineFont, design_.label12);
    signLabel_ = AddSizedLabel(result, QString::fromLatin1(design_.signLabelName), QString(),
                               lineFont, design_.signLabel);
    signDesc_ = AddTextBlock(result, QStringLiteral("lblSignDesc"), QString(),
                             DesignFont(kSmallPoints, true), design_.signDesc,
                             design_.signDescAlignment);

    const QFont buttonFont = DesignFont(kSmallPoints, true);
    cmdBack_ = new QPushButton(QString::fromLatin1(kBackButtonCaption), client);
    cmdBack_->setObjectName(QStringLiteral("cmdBack"));
    cmdBack_->setFont(buttonFont);
    cmdBack_->setGeometry(TwipRect{design_.cmdBack.left, design_.cmdBack.top, design_.cmdBackWidth,
                                   kDisplayButtonHeight}
                              .ToPixels());
    connect(cmdBack_, &QPushButton::clicked, this, &DisplayWindow::Back);

    cmdExit_ = new QPushButton(QString::fromLatin1(kExitButtonCaption), client);
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    cmdExit_->setFont(buttonFont);
    cmdExit_->setGeometry(TwipRect{design_.cmdExit.left, design_.cmdExit.top, design_.cmdExitWidth,
                                   kDisplayButtonHeight}
                              .ToPixels());
    connect(cmdExit_, &QPushButton::clicked, this, &DisplayWindow::Exit);

    QFrame* frame5 = AddPanel(client, QStringLiteral("Frame5"),
                              {0, design_.frame5Top, width, DisplayFrame5Height(design_)});
    const AdvertisingLink link = design_.advertisingLink;
    LinkLabel* advertising = AddLink(frame5, AdvertisingLinkName(link), AdvertisingLinkText(link),
                                     DesignFont(kSmallPoints, true, true),
                                     design_.advertisingLinkRect, Qt::AlignHCenter | Qt::AlignTop);
    connect(advertising, &LinkLabel::clicked, this,
            [this, link] { host_.OpenWebPage(AdvertisingLinkPage(link)); });
    return client;
}

// One style sheet for the whole window, built from the design's colours.
QString DisplayWindow::StyleSheet() const {
    const DisplayColours& c = design_.colours;
    const QString panel = QString::fromLatin1(design_.resultPanelName);
    const QString sign = QString::fromLatin1(design_.signLabelName);
    const QColor resultEdge = c.resultPanel.Resolve(palette()).darker(150);
    const QColor buttonEdge = c.buttons.Resolve(palette()).darker(150);

    QString sheet =
        QStringLiteral(
            "#clientArea { background-color: %1; }\n"
            "QFrame#Frame2, QFrame#Frame5 { background-color: %2; }\n"
            "QLabel#Label61 { color: %3; background: transparent; }\n"
            "#%4 { background-color: %5; border: 1px solid %6; }\n"
            "QLabel#Label12 { color: %7; background: transparent; }\n"
            "QLabel#%8 { color: %9; background: transparent; }\n")
            .arg(c.window.StyleValue(), c.panels.StyleValue(), c.bannerText.StyleValue(), panel,
                 c.resultPanel.StyleValue(), resultEdge.name(), c.placementLine.StyleValue(), sign,
                 c.sign.StyleValue());
    sheet += QStringLiteral(
                 "QLabel#lblSignDesc { color: %1; background: transparent; }\n"
                 "QPushButton#cmdBack, QPushButton#cmdExit { background-color: %2; color: %4;"
                 " border: 1px solid %3; }\n"
                 "QPushButton#cmdBack:pressed, QPushButton#cmdExit:pressed { background-color: %3; }\n"
                 "QPushButton#cmdBack:focus, QPushButton#cmdExit:focus { border: 2px solid %4; }\n"
                 "QLabel#lblCobrand, QLabel#lblFullBrand { color: %5; background-color: %6; }\n")
                 .arg(c.description.StyleValue(), c.buttons.StyleValue(), buttonEdge.name(),
                      kButtonText.StyleValue(),
                      LinkTextColour(c.linkText, c.linkBackground, palette()).name(),
                      c.linkBackground.StyleValue());
    if (c.panelCaption)
        // The caption sits on the panel's top edge, on the panel's colour.
        sheet += QStringLiteral(
                     "QGroupBox#%1::title { subcontrol-origin: border; subcontrol-position: top left;"
                     " left: 8px; padding: 0 3px; color: %2; background-color: %3; }\n")
                     .arg(panel, c.panelCaption->StyleValue(), c.resultPanel.StyleValue());
    if (c.epithet)
        sheet += QStringLiteral("QLabel#Label2 { color: %1; background: transparent; }\n")
                     .arg(c.epithet->StyleValue());
    return sheet;
}

// Back: this window goes, the entry window comes back as it was left, and
// the home panel stays hidden behind it.
void DisplayWindow::Back() {
    const QPointer<EntryWindow> entry = entry_;
    WindowHost& host = host_;
    FrameOf(this)->close();
    if (entry) ShowFrame(entry);
    host.HideExitScreen();
    host.SetHomePanelVisible(false);
}

}  // namespace zel
