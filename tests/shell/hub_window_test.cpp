// The hub frmMDI: its controls and menus, the pages its links open, the
// layout ArrangeHub computes, the underlining that follows the pointer, and
// the frames the body windows get.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTest>
#include <algorithm>
#include <array>
#include <vector>

#include "body_oracle.h"
#include "design_oracle.h"
#include "running_application.h"
#include "windows/body_design.h"
#include "windows/icons.h"
#include "windows/kit/app_identity.h"
#include "windows/kit/twips.h"

namespace zel {

using test::FlushDeletes;
using test::RunningApplication;

class HubWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void FrameIsTheApplicationsMainWindow();
    void ControlsCarryTheirTexts_data();
    void ControlsCarryTheirTexts();
    void IconPicturesShowTheirBodies_data();
    void IconPicturesShowTheirBodies();
    void OptionButtonsSitInTheirCells_data();
    void OptionButtonsSitInTheirCells();
    void StripsShowTheirColours_data();
    void StripsShowTheirColours();
    void CaptionsShowTheirColours_data();
    void CaptionsShowTheirColours();
    void CaptionsShowTheirWholeText();
    void OptionButtonsDrawWithOnePalette();
    void MenusHoldTheirItemsInOrder();
    void LinksAndMenuItemsOpenTheirPages_data();
    void LinksAndMenuItemsOpenTheirPages();
    void MakeMoneyOnlineCannotBeChosen();
    void ClicksElsewhereDoNothing_data();
    void ClicksElsewhereDoNothing();
    void ArrangeHubCentresOnTheScreen_data();
    void ArrangeHubCentresOnTheScreen();
    void RestoringTheHubMovesNothing();
    void RestoringGivesTheDesignedClientArea();
    void BodyWindowsStayReachableInASmallChildArea();
    void BodyWindowsOpenInTheChildAreasView_data();
    void BodyWindowsOpenInTheChildAreasView();
    void BodyWindowsMoveIntoViewAsTheChildAreaShrinks_data();
    void BodyWindowsMoveIntoViewAsTheChildAreaShrinks();
    void UnderliningFollowsThePointer_data();
    void UnderliningFollowsThePointer();
    void BodyWindowsOpenInAFixedFrameWithACloseBoxOnly_data();
    void BodyWindowsOpenInAFixedFrameWithACloseBoxOnly();
    void HidingTheHomePanelGrowsTheChildArea();
    void TabFollowsTheButtonGridRowByRow();

private:
    std::unique_ptr<RunningApplication> run_;
};

namespace {

// The screen of the offscreen platform, in pixels.
int ScreenWidth() { return QGuiApplication::primaryScreen()->geometry().width(); }

// True when `rect`, or a widget, is centred on a screen `screenWidth` pixels
// wide, to the pixel that rounding twips to pixels may cost.
bool CentredOn(const QRect& rect, int screenWidth) {
    return std::abs(2 * rect.x() + rect.width() - screenWidth) <= 2;
}
bool CentredOn(const QWidget* widget, int screenWidth) {
    return CentredOn(widget->geometry(), screenWidth);
}

QString BodyName(BodyId body) { return FromUtf8(BodyText(body)); }

// The grid of option buttons in picButtonContainer, in twips: the button in
// row r and column c has its top left corner r row pitches below and c
// column pitches right of the first's, and its icon picture 600 twips to
// its left. Below the last row the container shows 60 twips of background.
constexpr int kFirstButtonLeft = 960;
constexpr int kFirstButtonTop = 188;
constexpr int kColumnPitch = 3480;
constexpr int kRowPitch = 532;
constexpr int kButtonWidth = 2610;
constexpr int kButtonHeight = 495;
constexpr int kIconLeftOfButton = 600;
constexpr int kContainerWidth = 10815;
constexpr int kContainerBelowGrid = 60;

// Each body's option button: its caption, its icon picture and its cell.
struct Option {
    BodyId body;
    const char* caption;
    const char* picture;
    int row;
    int column;
};
constexpr auto kOptions = test::PerBody<Option>({
    {BodyId::Ceres, "Ceres Astrology", "Picture2", 0, 0},
    {BodyId::Eris, "Eris Astrology", "Picture3", 1, 2},
    {BodyId::Juno, "Juno Astrology", "Picture4", 1, 0},
    {BodyId::Quaoar, "Quaoar Astrology", "Picture5", 0, 2},
    {BodyId::Sedna, "Sedna Astrology", "Picture7", 0, 1},
    {BodyId::Vesta, "Vesta Astrology", "Picture8", 1, 1},
});

constexpr int GridRows() {
    int rows = 0;
    for (const Option& option : kOptions) rows = std::max(rows, option.row + 1);
    return rows;
}
constexpr int GridColumns() {
    int columns = 0;
    for (const Option& option : kOptions) columns = std::max(columns, option.column + 1);
    return columns;
}
constexpr int kContainerHeight = kFirstButtonTop + (GridRows() - 1) * kRowPitch + kButtonHeight +
                                 kContainerBelowGrid;

}  // namespace

void HubWindowTest::initTestCase() {
    test::QuietOffscreenNotices();
    Application::ConfigureProcess();
}

void HubWindowTest::init() {
    run_ = std::make_unique<RunningApplication>();
    QVERIFY(run_->Start());
    // The tests hold the hub to its designed heights, which it keeps only on
    // a screen with room for its strips and its whole home panel. The screen
    // of this test (hub_test_screen.json) is 800 pixels wide, as offscreen's
    // own, and 1200 high, which leaves room for several more rows of option
    // buttons.
    const int panelHeight = run_->Control("picMain")->height();
    QVERIFY2(panelHeight == Px(8640),
             qPrintable(QStringLiteral("the home panel is %1 pixels high, not its designed %2: the "
                                       "screen is too short for the hub")
                            .arg(panelHeight)
                            .arg(Px(8640))));
}

void HubWindowTest::cleanup() {
    run_.reset();
    FlushDeletes();
}

void HubWindowTest::FrameIsTheApplicationsMainWindow() {
    HubWindow* hub = run_->hub();
    QCOMPARE(hub->objectName(), QStringLiteral("frmMDI"));
    QCOMPARE(hub->windowTitle(), QString::fromUtf8(kApplicationCaption));
    QVERIFY(hub->isMaximized());
    QCOMPARE(hub->windowIcon().pixmap(32).toImage(), ApplicationIcon().pixmap(32).toImage());
    QVERIFY(hub->IsHomePanelVisible());
    QCOMPARE(run_->BodyWindowCount(), 0);
}

void HubWindowTest::ControlsCarryTheirTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Each body's option button and its caption on the home panel read the same.
    for (const Option& option : kOptions) {
        const auto index = static_cast<std::size_t>(option.body);
        for (const QString& name : {HubWindow::OptionButtonName(static_cast<int>(index)),
                                    HubWindow::CaptionName(test::oracle::kBodyCaption[index])})
            QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(option.caption);
    }
    const QStringList welcome = {
        "Welcome to Zelorion",
        "Asteroids have always played an important role in astrology. Know more about how they "
        "can affect your personality. The different programs can help you analyze yourself better.",
        "Zelorion includes the following programs"};
    for (int index = 0; index < welcome.size(); ++index) {
        const QString name = HubWindow::CaptionName(index);
        QTest::newRow(qPrintable(name)) << name << welcome[index];
    }
    QTest::newRow("lblStarloomBanner")
        << "lblStarloomBanner"
        << "The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit "
           "Starloom Now";
    QTest::newRow("Label7") << "Label7"
                            << "Home Business Opportunity. Start your own Internet business and "
                               "make money online. Get this software fully branded for your "
                               "website. Click here for more details.";
    QTest::newRow("cmdMdiExit") << "cmdMdiExit"
                                << "&Exit";
}

void HubWindowTest::ControlsCarryTheirTexts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget* control = run_->Control(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    QVERIFY(control->isVisible());
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
    } else {
        QCOMPARE(qobject_cast<QPushButton*>(control)->text(), text);
    }
}

void HubWindowTest::IconPicturesShowTheirBodies_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("besideButton");
    for (const Option& option : kOptions) {
        QTest::newRow(option.picture) << QString::fromLatin1(option.picture) << option.body
                                      << HubWindow::OptionButtonName(static_cast<int>(option.body));
    }
}

void HubWindowTest::IconPicturesShowTheirBodies() {
    QFETCH(QString, name);
    QFETCH(BodyId, body);
    QFETCH(QString, besideButton);
    auto* picture = run_->Control<QLabel>(name);
    QVERIFY(picture != nullptr);
    QCOMPARE(picture->pixmap().toImage(), BodyIcon(body).pixmap(32).toImage());
    QCOMPARE(picture->accessibleName(), BodyName(body));
    // 600 twips to the left of its button, on the button's row.
    QWidget* button = run_->Control(besideButton);
    QCOMPARE(button->x() - picture->x(), Px(kIconLeftOfButton));
    QVERIFY(std::abs(button->y() - picture->y()) <= 1);
}

void HubWindowTest::OptionButtonsSitInTheirCells_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    for (const Option& option : kOptions) {
        const QString name = HubWindow::OptionButtonName(static_cast<int>(option.body));
        QTest::newRow(option.caption)
            << name
            << PxRect(kFirstButtonLeft + option.column * kColumnPitch,
                      kFirstButtonTop + option.row * kRowPitch, kButtonWidth, kButtonHeight);
    }
}

// In picButtonContainer, whose left ArrangeHub sets and whose inside is laid
// out as designed.
void HubWindowTest::OptionButtonsSitInTheirCells() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QWidget* button = run_->Control(name);
    QVERIFY(button != nullptr);
    QCOMPARE(button->parentWidget(), run_->Control("picButtonContainer"));
    QCOMPARE(button->geometry(), place);
}

void HubWindowTest::StripsShowTheirColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Picture6") << "Picture6" << QColor(0xC0, 0xC0, 0xFF);
    QTest::newRow("Picture1") << "Picture1" << QApplication::palette().color(QPalette::Base);
    QTest::newRow("picButtonContainer")
        << "picButtonContainer" << QApplication::palette().color(QPalette::Base);
    QTest::newRow("picMain") << "picMain" << QColor(0x00, 0x00, 0x00);
    QTest::newRow("PicCoBrand") << "PicCoBrand" << QColor(0xC0, 0xC0, 0xFF);
    QTest::newRow("child area") << "mdiChildArea" << QColor(0x00, 0x00, 0x00);
}

void HubWindowTest::StripsShowTheirColours() {
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QWidget* strip = run_->Control(name);
    QVERIFY(strip != nullptr);
    // A corner that no control covers.
    const QImage image = strip->grab(QRect(0, 0, 2, 2)).toImage();
    QCOMPARE(image.pixelColor(1, 1), colour);
}

void HubWindowTest::CaptionsShowTheirColours_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");
    constexpr auto colours = std::to_array<QRgb>({0x00FFFF, 0xFF0000, 0x00FFFF, 0xFFFF00, 0xFF00FF,
                                                  0x00FF00, 0xFF0000, 0x00FFFF, 0xFF8000});
    static_assert(colours.size() == test::oracle::kHubCaptionCount,
                  "one colour for each caption of the hub");
    for (int index = 0; index < static_cast<int>(colours.size()); ++index) {
        QTest::newRow(qPrintable(HubWindow::CaptionName(index)))
            << index << QColor::fromRgb(colours[static_cast<std::size_t>(index)]);
    }
}

// The text is drawn in the caption's colour on the black panel: the bold
// strokes hold pixels of exactly that colour, and no other colour but
// shades between it and black.
void HubWindowTest::CaptionsShowTheirColours() {
    QFETCH(int, index);
    QFETCH(QColor, colour);
    const QImage image = run_->Control(HubWindow::CaptionName(index))->grab().toImage();
    int exact = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            exact += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    QVERIFY2(exact > 20, qPrintable(QString::number(exact)));
}

void HubWindowTest::CaptionsShowTheirWholeText() {
    for (int index = 0; index < test::oracle::kHubCaptionCount; ++index) {
        auto* caption = run_->Control<QLabel>(HubWindow::CaptionName(index));
        if (caption->wordWrap()) {
            QVERIFY(caption->heightForWidth(caption->width()) <= caption->height());
        } else {
            QVERIFY(caption->width() >= caption->fontMetrics().horizontalAdvance(caption->text()));
            QVERIFY(caption->height() >= caption->fontMetrics().height());
            // Exactly the size Qt gives a label of that text.
            QCOMPARE(caption->size(), caption->sizeHint());
        }
    }
}

// The style caches the faces it draws by palette: the option buttons hand it
// one palette, so it draws their face once.
void HubWindowTest::OptionButtonsDrawWithOnePalette() {
    struct PaletteRecorder final : QProxyStyle {
        mutable QSet<qint64> palettes;
        void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const override {
            if (element == CE_PushButton) palettes.insert(option->palette.cacheKey());
            QProxyStyle::drawControl(element, option, painter, widget);
        }
    } recorder;
    QList<QPushButton*> buttons;
    for (int index = 0; index < kBodyCount; ++index)
        buttons.append(run_->Control<QPushButton>(HubWindow::OptionButtonName(index)));
    QList<QImage> faces;
    for (QPushButton* button : buttons) {
        button->setStyle(&recorder);
        faces.append(button->grab().toImage());
    }
    for (QPushButton* button : buttons) button->setStyle(nullptr);
    QCOMPARE(recorder.palettes.size(), 1);
    // Each still shows its own caption.
    QVERIFY(faces[0] != faces[1]);
}

void HubWindowTest::MenusHoldTheirItemsInOrder() {
    QStringList bar;
    for (QAction* item : run_->hub()->menuBar()->actions()) {
        bar << (item->menu() != nullptr ? item->menu()->objectName() : item->objectName()) + " " +
                   item->text();
    }
    QCOMPARE(bar, QStringList({"mnuFile &File", "mnuHelp &Help", "mnuDonate &Donate",
                               "mkmoney Make Money &Online"}));

    const auto items = [this](const char* menuName) {
        QStringList names;
        for (QAction* item : run_->hub()->menuBar()->findChild<QMenu*>(menuName)->actions()) {
            names << (item->isSeparator() ? item->objectName() + " ---"
                                          : item->objectName() + " " + item->text());
        }
        return names;
    };
    QCOMPARE(items("mnuFile"), QStringList({"mnuExit E&xit"}));
    QCOMPARE(items("mnuHelp"), QStringList({"mnuOnline &Online Help", "mnuVisit &Visit Us Online",
                                            "mnuSep1 ---", "mnuUpdate Check for Software &Update",
                                            "mnuSep2 ---", "mnuAbout &About Software"}));
}

void HubWindowTest::LinksAndMenuItemsOpenTheirPages_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("at");  // where a widget is clicked; null for its centre
    QTest::addColumn<WebPage>("page");
    QTest::newRow("banner strip Picture6") << "Picture6" << QPoint(3, 3) << WebPage::HomePage;
    QTest::newRow("banner lblStarloomBanner")
        << "lblStarloomBanner" << QPoint() << WebPage::HomePage;
    QTest::newRow("full-branding link Label7") << "Label7" << QPoint() << WebPage::FullyBranded;
    QTest::newRow("Help > Online Help") << "mnuOnline" << QPoint() << WebPage::HelpWebPage;
    QTest::newRow("Help > Visit Us Online") << "mnuVisit" << QPoint() << WebPage::HomePage;
    QTest::newRow("Help > Check for Software Update")
        << "mnuUpdate" << QPoint() << WebPage::DownloadWebPage;
    QTest::newRow("Donate") << "mnuDonate" << QPoint() << WebPage::Donate;
}

void HubWindowTest::LinksAndMenuItemsOpenTheirPages() {
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(WebPage, page);
    if (QAction* item = run_->MenuItem(control)) {
        item->trigger();
        item->trigger();
    } else {
        QWidget* widget = run_->Control(control);
        QVERIFY(widget != nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    }
    // Every click opens the page anew, and changes nothing else.
    QCOMPARE(run_->urls.opened, QStringList({PageUrl(page), PageUrl(page)}));
    QVERIFY(run_->hub()->isVisible());
    QVERIFY(run_->hub()->IsHomePanelVisible());
    QCOMPARE(run_->BodyWindowCount(), 0);
    QVERIFY(run_->messages.shown.isEmpty());
}

void HubWindowTest::MakeMoneyOnlineCannotBeChosen() {
    QAction* item = run_->MenuItem("mkmoney");
    QVERIFY(item != nullptr);
    QVERIFY(item->isVisible());
    QVERIFY(!item->isEnabled());
    item->trigger();
    QVERIFY(run_->urls.opened.isEmpty());
}

void HubWindowTest::ClicksElsewhereDoNothing_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("body icon Picture2") << "Picture2" << QPoint(10, 10);
    QTest::newRow("option strip Picture1") << "Picture1" << QPoint(3, 3);
    QTest::newRow("option container") << "picButtonContainer" << QPoint(3, 3);
    QTest::newRow("bottom strip beside the link") << "PicCoBrand" << QPoint(Px(7200), 20);
    QTest::newRow("home panel background") << "picMain" << QPoint(3, 3);
}

void HubWindowTest::ClicksElsewhereDoNothing() {
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QWidget* widget = run_->Control(control);
    QVERIFY(widget != nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QVERIFY(run_->urls.opened.isEmpty());
    QVERIFY(run_->messages.shown.isEmpty());
    QCOMPARE(run_->BodyWindowCount(), 0);
    QVERIFY(run_->hub()->IsHomePanelVisible());
    QVERIFY(run_->hub()->isVisible());
    QCOMPARE(run_->processEnd.ends, 0);
}

// The hub is arranged on the screen's width, as designed, while its client
// area is wide enough for that: as wide as the screen, or short of it by no
// more than the 120 twips (8 pixels) the design leaves right of Exit, which
// covers a frame's borders. A narrower hub is arranged on its own width.
void HubWindowTest::ArrangeHubCentresOnTheScreen_data() {
    QTest::addColumn<int>("screenWidth");  // in pixels
    QTest::addColumn<int>("hubWidth");     // the client area's; 0: the running hub, maximised
    QTest::addColumn<int>("arrangedOn");   // the width the controls are centred on
    QTest::newRow("this screen, maximised") << ScreenWidth() << 0 << ScreenWidth();
    QTest::newRow("wide screen, as wide") << 1920 << 1920 << 1920;
    QTest::newRow("wide screen, short by the frame's borders") << 1920 << 1912 << 1920;
    QTest::newRow("exactly the restored width")
        << Px(test::oracle::kHubRestoredWidth) << Px(test::oracle::kHubRestoredWidth)
        << Px(test::oracle::kHubRestoredWidth);
    // Narrower than the option container: it gets a negative left and is
    // cut off; nothing is clamped.
    QTest::newRow("narrow screen") << 640 << 640 << 640;
    QTest::newRow("narrow screen, hub wider than it") << 640 << 792 << 640;
    // Too narrow for the design's Exit: arranged on the hub's own width.
    QTest::newRow("wide screen, one pixel short of Exit") << 1920 << 1911 << 1911;
    QTest::newRow("wide screen, hub restored") << 1920 << 792 << 792;
    QTest::newRow("laptop screen, hub restored") << 1366 << 792 << 792;
    QTest::newRow("wide screen, hub tiled on half") << 1920 << 958 << 958;
    QTest::newRow("laptop screen, hub tiled on half") << 1366 << 681 << 681;
    // Twice the scale makes a 1920-pixel screen 960 wide.
    QTest::newRow("twice the scale, hub tiled on half") << 960 << 478 << 478;
}

void HubWindowTest::ArrangeHubCentresOnTheScreen() {
    QFETCH(int, screenWidth);
    QFETCH(int, hubWidth);
    QFETCH(int, arrangedOn);
    // The running application's hub, maximised on this screen; the others
    // are made for the row's screen and shown as wide as it, then sized to
    // the row's width.
    std::unique_ptr<HubWindow> own;
    QList<QRect> onTheScreen;
    if (hubWidth != 0) {
        own = std::make_unique<HubWindow>(run_->application, Twips(screenWidth));
        own->resize(screenWidth, own->height());
        own->show();
        QVERIFY(QTest::qWaitForWindowExposed(own.get()));
        for (QWidget* control : own->centralWidget()->findChildren<QWidget*>())
            onTheScreen << control->geometry();
        own->resize(hubWidth, own->height());
        QTRY_COMPARE(own->width(), hubWidth);
    }
    HubWindow* hub = own ? own.get() : run_->hub();
    const auto control = [hub](const QString& name) { return hub->findChild<QWidget*>(name); };

    QStringList centred = {"lblStarloomBanner"};
    for (int index = 0; index < test::oracle::kHubCaptionCount; ++index) {
        centred << HubWindow::CaptionName(index);
    }
    for (const QString& name : centred) {
        QVERIFY2(CentredOn(control(name), arrangedOn), qPrintable(name));
    }
    // On the screen the option container is centred, as designed; in a
    // narrower hub, the grid of buttons and icons it holds.
    const QWidget* container = control("picButtonContainer");
    QRect grid;
    for (const QWidget* part : container->findChildren<QWidget*>()) {
        grid |= part->geometry().translated(container->pos());
    }
    // From the left of the first column's icons to the right of the last
    // column's buttons.
    QCOMPARE(grid.width(),
             Px(kIconLeftOfButton + (GridColumns() - 1) * kColumnPitch + kButtonWidth));
    QVERIFY(CentredOn(arrangedOn == screenWidth ? container->geometry() : grid, arrangedOn));
    // The design's widths of the fixed-size controls, and the design's tops.
    QCOMPARE(control("lblStarloomBanner")->geometry().size(), PxSize(9480, 465));
    QCOMPARE(control("picButtonContainer")->size(), PxSize(kContainerWidth, kContainerHeight));
    QCOMPARE(control("lblCaption_1")->size(), PxSize(8055, 825));
    constexpr auto tops = std::to_array({240, 840, 1800, 2280, 4680, 3720, 3240, 2760, 4200});
    static_assert(tops.size() == test::oracle::kHubCaptionCount,
                  "one top for each caption of the hub");
    for (int index = 0; index < static_cast<int>(tops.size()); ++index) {
        QCOMPARE(control(HubWindow::CaptionName(index))->y(),
                 Px(tops[static_cast<std::size_t>(index)]));
    }
    // The Exit button ends 120 twips from the right edge.
    const QWidget* exit = control("cmdMdiExit");
    QCOMPARE(exit->size(), PxSize(1335, 495));
    QVERIFY(std::abs(exit->x() + exit->width() - (arrangedOn - Px(120))) <= 1);
    if (arrangedOn == screenWidth && arrangedOn < Px(kContainerWidth)) {
        QVERIFY(container->x() < 0);
    }
    // Every control that fits in the width the hub is arranged on lies
    // within the hub; the buttons and icons where their whole grid fits. No
    // other control lies over a button there: each takes the clicks at its
    // middle.
    for (QWidget* widget : hub->centralWidget()->findChildren<QWidget*>()) {
        const int width = container->isAncestorOf(widget) ? grid.width() : widget->width();
        if (widget == container || width > arrangedOn) continue;
        const QRect inHub(widget->mapTo(hub, QPoint(0, 0)), widget->size());
        QVERIFY2(inHub.left() >= 0 && inHub.right() < hub->width(),
                 qPrintable(widget->objectName()));
        if (qobject_cast<QPushButton*>(widget) != nullptr) {
            QCOMPARE(hub->childAt(inHub.center()), widget);
        }
    }
    if (own) {
        // As wide as the screen again, every control is back where the
        // design puts it.
        own->resize(screenWidth, own->height());
        QTRY_COMPARE(own->width(), screenWidth);
        QList<QRect> again;
        for (QWidget* widget : own->centralWidget()->findChildren<QWidget*>())
            again << widget->geometry();
        QCOMPARE(again, onTheScreen);
    }
}

// The restored hub on this 800-pixel screen is 792 pixels wide, which still
// reaches the design's Exit: restoring it moves nothing.
void HubWindowTest::RestoringTheHubMovesNothing() {
    HubWindow* hub = run_->hub();
    const QStringList names = {"lblStarloomBanner", "picButtonContainer", "lblCaption_0",
                               "lblCaption_8",      "cmdMdiExit",         "Label7"};
    QList<QRect> before;
    for (const QString& name : names) {
        before << run_->Control(name)->geometry();
    }
    hub->showNormal();
    QTRY_VERIFY(!hub->isMaximized());
    QTRY_COMPARE(hub->centralWidget()->width(), Px(test::oracle::kHubRestoredWidth));
    for (int index = 0; index < names.size(); ++index) {
        QCOMPARE(run_->Control(names[index])->geometry(), before[index]);
    }
}

// The home panel gives up what the restored frame lacks of its full height,
// so that the bottom strip stays in the window.
void HubWindowTest::RestoringGivesTheDesignedClientArea() {
    HubWindow* hub = run_->hub();
    hub->showNormal();
    QTRY_VERIFY(!hub->isMaximized());
    QTRY_COMPARE(hub->centralWidget()->size(),
                 PxSize(test::oracle::kHubRestoredWidth, test::oracle::kHubRestoredHeight));
    const QWidget* bottomStrip = run_->Control("PicCoBrand");
    QCOMPARE(bottomStrip->geometry().bottom(), hub->centralWidget()->height() - 1);
    QCOMPARE(bottomStrip->height(), Px(735));
    QVERIFY(run_->Control("picMain")->height() < Px(8640));
    // Nothing asks for more than that.
    QVERIFY(hub->minimumSizeHint().height() <= hub->height());
}

// In a child area smaller than a body window, the window starts at the
// area's top left, title bar and all, and the scroll bars reach the rest.
void HubWindowTest::BodyWindowsStayReachableInASmallChildArea() {
    HubWindow* hub = run_->hub();
    hub->showNormal();
    QTRY_VERIFY(!hub->isMaximized());
    hub->resize(Px(5400), Px(6000));
    auto* childArea = hub->findChild<QMdiArea*>();
    run_->Control<QPushButton>(HubWindow::OptionButtonName(0))->click();
    QWidget* window = run_->Entry(BodyId::Ceres);
    QVERIFY(window != nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QTRY_VERIFY(childArea->viewport()->height() < frame->height());
    QVERIFY(childArea->viewport()->width() < frame->width());
    QCOMPARE(frame->pos(), QPoint(0, 0));

    QScrollBar* across = childArea->horizontalScrollBar();
    QScrollBar* down = childArea->verticalScrollBar();
    QTRY_VERIFY(across->isVisible() && down->isVisible());
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    const QWidget* exit = window->findChild<QWidget*>(QStringLiteral("cmdExit"));
    const QRect exitInView(exit->mapTo(childArea->viewport(), QPoint(0, 0)), exit->size());
    QVERIFY(childArea->viewport()->rect().contains(exitInView));
}

// A body window opens centred on the width the hub is arranged on, which in
// a hub narrower than the screen is its own: the whole window is in view, or
// where it is wider than the view, its left part.
void HubWindowTest::BodyWindowsOpenInTheChildAreasView_data() {
    QTest::addColumn<int>("screenWidth");  // in pixels
    QTest::addColumn<int>("hubWidth");
    QTest::addColumn<int>("arrangedOn");
    QTest::newRow("wide screen, hub as wide") << 2560 << 2560 << 2560;
    QTest::newRow("wide screen, hub restored") << 2560 << 792 << 792;
    QTest::newRow("wide screen, hub tiled on half") << 2560 << 1278 << 1278;
    QTest::newRow("laptop screen, hub tiled on half") << 1366 << 681 << 681;
    // Twice the scale makes a 1920-pixel screen 960 wide.
    QTest::newRow("twice the scale, hub tiled on half") << 960 << 478 << 478;
}

void HubWindowTest::BodyWindowsOpenInTheChildAreasView() {
    QFETCH(int, screenWidth);
    QFETCH(int, hubWidth);
    QFETCH(int, arrangedOn);
    HubWindow hub(run_->application, Twips(screenWidth));
    hub.resize(hubWidth, hub.height());
    hub.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hub));
    auto* childArea = hub.findChild<QMdiArea*>();
    for (BodyId body : kAllBodies) {
        hub.findChild<QPushButton*>(HubWindow::OptionButtonName(static_cast<int>(body)))->click();
        QWidget* window = hub.FindEntryWindow(body);
        QVERIFY(window != nullptr);
        auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        QCOMPARE(frame->y(), 0);
        if (frame->width() > childArea->viewport()->width()) {
            // Its title bar and close box in view; the scroll bars reach the rest.
            QCOMPARE(frame->x(), 0);
            continue;
        }
        QVERIFY2(CentredOn(frame, arrangedOn), qPrintable(BodyName(body)));
        QVERIFY2(frame->x() >= 0 && frame->geometry().right() < childArea->viewport()->width(),
                 qPrintable(BodyName(body)));
    }
}

// Where the hub grows smaller (restored, or maximised on a screen that
// shrank, as when a laptop leaves its dock) while a body window is open, the
// window moves into the child area's view, placed as it would open in the
// smaller hub; a window still wholly in view stays where it is.
void HubWindowTest::BodyWindowsMoveIntoViewAsTheChildAreaShrinks_data() {
    QTest::addColumn<QSize>("shrunkTo");    // the hub, from 1920 x 1200 on a 1920-pixel screen
    QTest::addColumn<QPoint>("movedTo");    // where the user moved the window, if anywhere
    QTest::addColumn<QString>("expected");  // "centred", "left" or "unmoved"
    const QPoint stays(-1, -1);
    QTest::newRow("narrowed to 800 pixels") << QSize(800, 1200) << stays << "centred";
    QTest::newRow("narrowed below the window's width") << QSize(400, 1200) << stays << "left";
    QTest::newRow("moved by the user to the right, then narrowed")
        << QSize(1000, 1200) << QPoint(1200, 100) << "centred";
    QTest::newRow("moved by the user down, then made lower")
        << QSize(1920, 800) << QPoint(600, 500) << "centred";
    QTest::newRow("moved by the user to the left, then narrowed")
        << QSize(1000, 1200) << QPoint(10, 40) << "unmoved";
}

void HubWindowTest::BodyWindowsMoveIntoViewAsTheChildAreaShrinks() {
    QFETCH(QSize, shrunkTo);
    QFETCH(QPoint, movedTo);
    QFETCH(QString, expected);
    constexpr int kScreenWidth = 1920;
    HubWindow hub(run_->application, Twips(kScreenWidth));
    hub.resize(kScreenWidth, 1200);
    hub.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hub));
    auto* childArea = hub.findChild<QMdiArea*>();
    hub.findChild<QPushButton*>(HubWindow::OptionButtonName(0))->click();
    QWidget* window = hub.FindEntryWindow(BodyId::Ceres);
    QVERIFY(window != nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QVERIFY(CentredOn(frame, kScreenWidth));
    QApplication::processEvents();  // the child area takes the home panel's room
    if (movedTo.x() >= 0) {
        frame->move(movedTo);
        QVERIFY(childArea->viewport()->rect().contains(frame->geometry()));
    }
    const QPoint before = frame->pos();

    hub.resize(shrunkTo);
    QApplication::processEvents();
    if (expected == QLatin1String("left")) {
        QCOMPARE(frame->pos(), QPoint(0, 0));
        return;
    }
    const QRect view = childArea->viewport()->rect();
    QVERIFY2(view.contains(frame->geometry()),
             qPrintable(QStringLiteral("at %1,%2 in a view of %3 x %4")
                            .arg(frame->x())
                            .arg(frame->y())
                            .arg(view.width())
                            .arg(view.height())));
    if (expected == QLatin1String("unmoved")) {
        QCOMPARE(frame->pos(), before);
    } else {
        QCOMPARE(frame->y(), 0);
        QVERIFY(CentredOn(frame, shrunkTo.width()));
    }
}

void HubWindowTest::UnderliningFollowsThePointer_data() {
    QTest::addColumn<QStringList>("path");  // controls the pointer moves over, in turn
    QTest::addColumn<QList<int>>("underlined");
    const auto caption = [](int index) { return HubWindow::CaptionName(index); };
    QTest::newRow("over a program caption") << QStringList{caption(3)} << QList<int>{3};
    QStringList programCaptions;
    QList<int> programIndexes;
    for (const int index : test::oracle::kBodyCaption) {
        programCaptions << caption(index);
        programIndexes << index;
    }
    QTest::newRow("over every program caption") << programCaptions << programIndexes;
    QTest::newRow("over the welcome texts")
        << QStringList{caption(0), caption(1), caption(2)} << QList<int>{};
    QTest::newRow("on to the panel's background")
        << QStringList{caption(5), caption(8), "picMain"} << QList<int>{};
    QTest::newRow("from the background to a caption")
        << QStringList{caption(6), "picMain", caption(7)} << QList<int>{7};
    QTest::newRow("out of the panel onto the option strip")
        << QStringList{caption(4), "Picture1"} << QList<int>{4};
    QTest::newRow("out of the panel onto a button")
        << QStringList{caption(8), HubWindow::OptionButtonName(0)} << QList<int>{8};
    QTest::newRow("from a program caption to a welcome text")
        << QStringList{caption(3), caption(2)} << QList<int>{3};
}

void HubWindowTest::UnderliningFollowsThePointer() {
    QFETCH(QStringList, path);
    QFETCH(QList<int>, underlined);
    // The pointer starts on the banner strip: a move to where it already is
    // would send no event.
    QTest::mouseMove(run_->Control("Picture6"), QPoint(1, 1));
    for (const QString& name : path) {
        QWidget* target = run_->Control(name);
        QVERIFY(target != nullptr);
        // Captions at their middle; strips and panel in a corner no control covers.
        const QPoint at = name.startsWith("lblCaption") || name.startsWith("cmd")
                              ? target->rect().center()
                              : QPoint(3, 3);
        QTest::mouseMove(target, at);
        QCoreApplication::processEvents();
    }
    QList<int> actual;
    for (int index = 0; index < test::oracle::kHubCaptionCount; ++index) {
        if (run_->Control(HubWindow::CaptionName(index))->font().underline()) {
            actual << index;
        }
    }
    QCOMPARE(actual, underlined);
}

void HubWindowTest::BodyWindowsOpenInAFixedFrameWithACloseBoxOnly_data() {
    QTest::addColumn<int>("index");
    for (BodyId body : kAllBodies) {
        QTest::newRow(qPrintable(BodyName(body))) << static_cast<int>(body);
    }
}

void HubWindowTest::BodyWindowsOpenInAFixedFrameWithACloseBoxOnly() {
    QFETCH(int, index);
    const auto body = static_cast<BodyId>(index);
    run_->Control<QPushButton>(HubWindow::OptionButtonName(index))->click();
    QWidget* window = run_->Entry(body);
    QVERIFY(window != nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QVERIFY(frame != nullptr);
    QVERIFY(frame->isVisible());

    const Qt::WindowFlags flags = frame->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(frame->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(frame->minimumSize(), frame->maximumSize());
    QCOMPARE(frame->windowTitle(), window->windowTitle());
    QCOMPARE(frame->windowIcon().pixmap(32).toImage(), BodyIcon(body).pixmap(32).toImage());
    for (QAction* item : frame->systemMenu()->actions()) {
        const QString text = item->text();
        QVERIFY2(text != QMdiSubWindow::tr("&Size") && text != QMdiSubWindow::tr("Mi&nimize") &&
                     text != QMdiSubWindow::tr("Ma&ximize"),
                 qPrintable(text));
    }
    // Centred on the screen, at the top of the child area.
    QVERIFY(CentredOn(frame, ScreenWidth()));
    QCOMPARE(frame->y(), 0);
}

void HubWindowTest::HidingTheHomePanelGrowsTheChildArea() {
    HubWindow* hub = run_->hub();
    auto* childArea = hub->findChild<QMdiArea*>();
    const int before = childArea->height();
    hub->SetHomePanelVisible(false);
    QVERIFY(!run_->Control("picMain")->isVisible());
    QTRY_COMPARE(childArea->height(), before + Px(8640));
    hub->SetHomePanelVisible(true);
    QTRY_COMPARE(childArea->height(), before);
}

// Tab reads the grid of option buttons as it is read on screen, row by
// row, then reaches Exit and starts again; Shift+Tab goes the other way.
void HubWindowTest::TabFollowsTheButtonGridRowByRow() {
    HubWindow* hub = run_->hub();
    QVERIFY(QTest::qWaitForWindowActive(hub));
    run_->Control(HubWindow::OptionButtonName(0))->setFocus(Qt::TabFocusReason);
    std::vector<Option> byCell(kOptions.begin(), kOptions.end());
    std::sort(byCell.begin(), byCell.end(), [](const Option& a, const Option& b) {
        return std::pair(a.row, a.column) < std::pair(b.row, b.column);
    });
    QStringList grid;
    for (const Option& option : byCell) grid << QString::fromLatin1(option.caption);
    grid << QStringLiteral("&Exit");
    const auto focused = [] {
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        return button != nullptr ? button->text() : QString();
    };
    QCOMPARE(focused(), grid.front());
    QStringList forwards;
    for (qsizetype step = 0; step < grid.size(); ++step) {
        QTest::keyClick(hub, Qt::Key_Tab);
        forwards << focused();
    }
    QCOMPARE(forwards, grid.mid(1) << grid.front());
    // From Ceres back to Exit, Eris ... and round to Ceres: the grid read
    // from its end.
    QStringList backwards;
    for (qsizetype step = 0; step < grid.size(); ++step) {
        QTest::keyClick(hub, Qt::Key_Backtab, Qt::ShiftModifier);
        backwards.prepend(focused());
    }
    QCOMPARE(backwards, grid);
}

}  // namespace zel

QTEST_MAIN(zel::HubWindowTest)
#include "hub_window_test.moc"
