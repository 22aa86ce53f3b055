#include "windows/display_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "engine/catalogue.h"
#include "engine/texts.h"
#include "windows/kit/bordered_panel.h"
#include "windows/kit/captioned_panel.h"
#include "windows/kit/design_widgets.h"
#include "windows/kit/flat_button.h"
#include "windows/kit/placement.h"
#include "windows/kit/screen_reader_events.h"
#include "windows/kit/text_fit.h"
#include "windows/kit/translated.h"
#include "windows/kit/window_frame.h"
#include "windows/window_host.h"

namespace zel {
namespace {

// The label shows a line break as one: CR LF and a lone CR become LF.
QString WithPlainLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The display window's frame: the Exit button sits beside Back in the
// client area, the link alone in the bottom panel, centred.
BodyFrame DisplayFrame(const DisplayDesign& design) {
    return {.clientArea = design.clientArea,
            .bannerPanel = {0, design.bannerPanelTop, design.panelWidth, kBannerPanelHeight},
            .banner = {kDisplayBanner.left, kDisplayBanner.top, design.bannerWidth,
                       kDisplayBannerHeight},
            .bottomPanel = {0, design.bottomPanelTop, design.panelWidth,
                            DisplayBottomPanelHeight(design)},
            .link = design.link,
            .linkRect = design.linkRect,
            .linkAlignment = Qt::AlignHCenter | Qt::AlignTop,
            .exitButton = {design.exitButton.left, design.exitButton.top, design.exitButtonWidth,
                           kDisplayButtonHeight},
            .exitButtonInBottomPanel = false,
            .colours = design.frameColours,
            .updateCaption = menu_design::kUpdateCaptionOnC};
}

}  // namespace

DisplayWindow::DisplayWindow(BodyId body, WindowHost& host, QWidget* back, QWidget* parent)
    : BodyWindow(body, host, DisplayWindowName(body), DisplayFrame(GetDisplayDesign(body)), parent),
      back_(back),
      design_(GetDisplayDesign(body)) {
    const BodyProfile& profile = GetBodyProfile(body);
    AddFileItem(Translated(kBodyWindowTextGroup, kDisplayBackCaption), kDisplayBackItemName,
                [this] { Back(); });
    BuildMiddle();
    FinishFrame();

    // Only the two buttons take the focus, Exit first.
    setTabOrder(ExitButton(), cmdBack_);
    ExitButton()->setFocus();

    SetDescription(Translated(text_group::kCatalogue, profile.defaultDescription));
    SetSign(QString());
}

void DisplayWindow::SetDescription(const QString& text) {
    description_->setText(WithPlainLineBreaks(text));
    FitDescription();
    DescribeReading();
}

// The paragraph has its designed room, or as much more height as its lines
// need: the result panel grows by that, and Back, Exit and the bottom panel
// below it move down with the window's lower edge. The font stays the
// design's: the paragraph's is the smallest the designs use.
void DisplayWindow::FitDescription() {
    const QRect room = design_.description.ToPixels();
    constexpr int kUnbounded = 1 << 16;
    const int needed = description_->fontMetrics()
                           .boundingRect(QRect(0, 0, room.width(), kUnbounded),
                                         static_cast<int>(description_->alignment()) |
                                             Qt::TextWordWrap,
                                         description_->text())
                           .height();
    const int taller = std::max(0, needed - room.height());
    if (taller == taller_) return;
    const int below = result_->geometry().bottom() + 1;
    Resize(*result_, QSize(result_->width(), result_->height() + taller - taller_));
    Resize(*description_, QSize(room.width(), room.height() + taller));
    StretchClientArea(below, taller - taller_);
    taller_ = taller;
}

void DisplayWindow::SetSign(const QString& text) {
    sign_->setText(text);
    sign_->adjustSize();
    PlaceSign();
    DescribeReading();
}

// The reading is in plain labels, which the focus never reaches: only the
// two buttons take it. It is the description of the window and of Exit, the
// placement line and the sign on the first line, the paragraph below. A
// screen reader speaks the description of the control that gets the focus,
// not the window's: it reads the reading as the window opens with the focus
// on Exit, and again whenever Exit gets the focus back or the user asks
// where the focus is.
void DisplayWindow::DescribeReading() {
    QString line = placementLine_->text();
    if (!sign_->text().isEmpty()) line += QLatin1Char(' ') + sign_->text();
    // Read with a pause between the two, and none of the sign run into the
    // paragraph.
    const QString reading = WithSentenceBreaks(line + QLatin1Char('\n') + description_->text());
    setAccessibleDescription(reading);
    ExitButton()->setAccessibleDescription(reading);
}

// Where the sign shares the placement line's line (the slow bodies), it
// starts after that line's text, at least one blank's width away, even when
// the font on this desktop runs wider than the design allowed for.
void DisplayWindow::PlaceSign() {
    QPoint at = design_.sign.ToPixels();
    if (design_.sign.top == design_.placementLine.top) {
        const int blank = QFontMetrics(sign_->font()).horizontalAdvance(QLatin1Char(' '));
        at.setX(std::max(at.x(), Designed(*placementLine_).right() + 1 + blank));
    }
    PlaceAt(*sign_, at);
}

// The result panel with the reading, and Back beside the frame's Exit.
void DisplayWindow::BuildMiddle() {
    const BodyProfile& profile = GetBodyProfile(body_);
    // The fast bodies frame their result with a caption, the slow ones without.
    const TwipRect resultRect{0, design_.resultPanelTop, design_.panelWidth,
                              design_.resultPanelHeight};
    const DisplayColours& colours = design_.colours;
    const QColor panelColour = colours.resultPanel.Resolve(palette());
    QWidget* result = nullptr;
    if (profile.signFrameCaption) {
        auto* box = new CaptionedPanel(Translated(text_group::kCatalogue,
                                                  *profile.signFrameCaption),
                                       ClientArea());
        box->setFont(DesignFont(kLargePoints, true));
        box->SetColours(panelColour, colours.panelCaption ? colours.panelCaption->Resolve(palette())
                                                          : palette().color(QPalette::WindowText));
        result = box;
    } else {
        auto* frame = new BorderedPanel(ClientArea());
        frame->SetColour(panelColour);
        result = frame;
    }
    result_ = result;
    result->setObjectName(QString::fromLatin1(design_.resultPanelName));
    Place(*result, resultRect.ToPixels());
    FitTextToRoom(*result);

    const QFont lineFont = DesignFont(kLargePoints, true);
    // A reading centred in its panel (the fast bodies') keeps its epithet and
    // placement line centred where the design has them, in any language; the
    // others start where designed.
    const bool centred = design_.descriptionAlignment.testFlag(Qt::AlignHCenter);
    const auto addLine = [&](const char* name, std::string_view text, TwipPoint at) {
        const QString shown = Translated(text_group::kCatalogue, text);
        return centred ? AddCentredLabel(result, QString::fromLatin1(name), shown, FromUtf8(text),
                                         lineFont, at)
                       : AddSizedLabel(result, QString::fromLatin1(name), shown, lineFont, at);
    };
    if (profile.knownAsLine && design_.epithet) {
        QLabel* epithet = addLine(kDisplayEpithetName, *profile.knownAsLine, *design_.epithet);
        if (colours.epithet) SetTextColour(epithet, colours.epithet->Resolve(palette()));
    }
    placementLine_ = addLine(kDisplayPlacementLineName, profile.placementLine,
                             design_.placementLine);
    SetTextColour(placementLine_, colours.placementLine.Resolve(palette()));
    sign_ = AddSizedLabel(result, QString::fromLatin1(design_.signLabelName), QString(), lineFont,
                          design_.sign);
    SetTextColour(sign_, colours.sign.Resolve(palette()));
    description_ = AddTextBlock(result, QString::fromLatin1(kDisplaySignDescriptionName), QString(),
                                DesignFont(kSmallPoints, true), design_.description,
                                design_.descriptionAlignment);
    SetTextColour(description_, colours.description.Resolve(palette()));

    cmdBack_ = AddButton(Translated(kBodyWindowTextGroup, kDisplayBackCaption),
                         kDisplayBackButtonName, DesignFont(kButtonFont),
                         TwipRect{design_.backButton.left, design_.backButton.top,
                                  design_.backButtonWidth, kDisplayButtonHeight}
                             .ToPixels(),
                         ClientArea());
    connect(cmdBack_, &QPushButton::clicked, this, &DisplayWindow::Back);
}

// Back: the window it came from comes back as it was left, this window goes,
// and the home panel stays hidden behind it. The entry window is shown
// before this one closes, so that the focus goes straight to it: a body
// window that closes with the focus gives it to the hub.
void DisplayWindow::Back() {
    const QPointer<QWidget> back = back_;
    WindowHost& host = host_;
    if (back) ShowFrame(back);
    FrameOf(this)->close();
    host.HideExitScreen();
    host.SetHomePanelVisible(false);
}

}  // namespace zel
