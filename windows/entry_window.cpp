#include "entry_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogue.h"
#include "design_widgets.h"
#include "display_window.h"
#include "icons.h"
#include "link_label.h"
#include "message_boxes.h"
#include "sign_table.h"
#include "validation.h"
#include "window_frame.h"
#include "window_host.h"

namespace zel {
namespace {

// Captions of the entry window's own controls.
constexpr char kNameCaption[] = "Name";
constexpr char kDateOfBirthCaption[] = "Date Of Birth";
constexpr char kDateCaption[] = "Date";
constexpr char kMonthCaption[] = "Month";
constexpr char kYearCaption[] = "Year";
constexpr char kExitButtonCaption[] = "&Exit";

QStringList ListTexts(const std::vector<std::string>& texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) list.append(QString::fromStdString(text));
    return list;
}

QComboBox* AddList(QWidget* parent, const char* name, const QString& caption,
                   const std::vector<std::string>& texts, TwipPoint at, int width) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(caption);
    list->setEditable(false);
    list->setFont(DesignFont(kSmallPoints, true));
    list->addItems(ListTexts(texts));
    list->setCurrentIndex(0);
    list->setGeometry(QRect(at.ToPixels(), QSize(Px(width), list->sizeHint().height())));
    return list;
}

// Keys whose text is no typed character: focus movement, the window's
// cancel key and the editing keys the box handles by itself.
bool IsTypedCharacter(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return false;
    default:
        return !event.text().isEmpty();
    }
}

}  // namespace

EntryWindow::EntryWindow(BodyId body, WindowHost& host, QWidget* parent)
    : BodyWindow(body, host, EntryWindowName(body), parent), design_(GetEntryDesign(body)) {
    Assemble(BuildMenuBar(), BuildClientArea(), StyleSheet());
    // The lists are as high as their font and style make them.
    for (QComboBox* list : {cboDate_, cboMonth_, cboYear_}) {
        list->ensurePolished();
        list->resize(list->width(), list->sizeHint().height());
    }

    setTabOrder(txtName_, cboDate_);
    setTabOrder(cboDate_, cboMonth_);
    setTabOrder(cboMonth_, cboYear_);
    setTabOrder(cboYear_, cmdNext_);
    setTabOrder(cmdNext_, cmdExit_);
    txtName_->setFocus();
}

QMenuBar* EntryWindow::BuildMenuBar() {
    const BodyProfile& profile = GetBodyProfile(body_);
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));

    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* find = file->addAction(FromUtf8(profile.findCaption), this, &EntryWindow::Find);
    find->setObjectName(QString::fromLatin1(design_.findMenuItem));
    QAction* exit = file->addAction(QStringLiteral("E&xit"), this, &EntryWindow::Exit);
    exit->setObjectName(QStringLiteral("mnuExit"));

    AddHelpAndDonateMenus(*menuBar, *this, host_, QStringLiteral("Check for Software &Update"));
    return menuBar;
}

QWidget* EntryWindow::BuildClientArea() {
    const BodyProfile& profile = GetBodyProfile(body_);
    const int width = design_.clientArea.width;

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setAttribute(Qt::WA_StyledBackground);
    client->setFixedSize(design_.clientArea.ToPixels());

    QFrame* frame2 = AddPanel(client, QStringLiteral("Frame2"),
                              {0, design_.frame2Top, width, kEntryFrame2Height});
    LinkLabel* banner = AddLink(frame2, QStringLiteral("Label61"), BannerText(),
                                DesignFont(kLargePoints, true, true), kEntryLabel61,
                                Qt::AlignHCenter | Qt::AlignTop);
    connect(banner, &LinkLabel::clicked, this, [this] { host_.OpenWebPage(WebPage::HomePage); });

    QFrame* frame1 = AddPanel(client, QStringLiteral("Frame1"),
                              {0, design_.frame1Top, width, design_.frame1Height});
    AddTextBlock(frame1, QStringLiteral("Label3"), FromUtf8(profile.entryDescription),
                 DesignFont(kSmallPoints, true), design_.label3, Qt::AlignHCenter | Qt::AlignTop);

    QFrame* picture1 = AddPanel(frame1, QStringLiteral("Picture1"),
                                {kEntryPicture1Left, design_.picture1Top, kEntryPicture1Size.width,
                                 kEntryPicture1Size.height});
    const QFont captionFont = DesignFont(kSmallPoints, true, true);
    const QFont listCaptionFont = DesignFont(kSmallPoints, false, true);
    QLabel* nameCaption = AddSizedLabel(picture1, QStringLiteral("Label1"),
                                        QString::fromLatin1(kNameCaption), captionFont, kEntryLabel1);
    txtName_ = new QLineEdit(picture1);
    txtName_->setObjectName(QStringLiteral("txtName"));
    txtName_->setAccessibleName(nameCaption->text());
    txtName_->setFont(DesignFont(kSmallPoints, true));
    txtName_->setGeometry(kEntryTxtName.ToPixels());
    txtName_->setMaxLength(kLongestName);
    txtName_->installEventFilter(this);
    nameCaption->setBuddy(txtName_);

    AddSizedLabel(picture1, QStringLiteral("Label2"), QString::fromLatin1(kDateOfBirthCaption),
                  captionFont, kEntryLabel2);
    QLabel* dateCaption = AddSizedLabel(picture1, QStringLiteral("Label5"),
                                        QString::fromLatin1(kDateCaption), listCaptionFont,
                                        kEntryLabel5);
    QLabel* monthCaption = AddSizedLabel(picture1, QStringLiteral("Label7"),
                                         QString::fromLatin1(kMonthCaption), listCaptionFont,
                                         kEntryLabel7);
    QLabel* yearCaption = AddSizedLabel(picture1, QStringLiteral("Label6"),
                                        QString::fromLatin1(kYearCaption), listCaptionFont,
                                        kEntryLabel6);
    cboDate_ = AddList(picture1, "cboDate", dateCaption->text(), DayListTexts(), kEntryCboDate,
                       kEntryCboDateWidth);
    cboMonth_ = AddList(picture1, "cboMonth", monthCaption->text(), MonthListTexts(),
                        kEntryCboMonth, kEntryCboMonthWidth);
    cboYear_ = AddList(picture1, "cboYear", yearCaption->text(), YearListTexts(body_),
                       kEntryCboYear, kEntryCboYearWidth);
    dateCaption->setBuddy(cboDate_);
    monthCaption->setBuddy(cboMonth_);
    yearCaption->setBuddy(cboYear_);

    cmdNext_ = new QPushButton(FromUtf8(profile.findCaption), frame1);
    cmdNext_->setObjectName(QStringLiteral("cmdNext"));
    cmdNext_->setFont(DesignFont(kLargePoints, true));
    cmdNext_->setGeometry(QRect(TwipPoint{kEntryCmdNextLeft, design_.cmdNextTop}.ToPixels(),
                                kEntryCmdNextSize.ToPixels()));
    connect(cmdNext_, &QPushButton::clicked, this, &EntryWindow::Find);

    QFrame* frame5 = AddPanel(client, QStringLiteral("Frame5"),
                              {0, design_.frame5Top, width, kEntryFrame5Height});
    const AdvertisingLink link = design_.advertisingLink;
    LinkLabel* advertising = AddLink(frame5, AdvertisingLinkName(link), AdvertisingLinkText(link),
                                     DesignFont(kSmallPoints, true, true),
                                     design_.advertisingLinkRect, Qt::AlignLeft | Qt::AlignTop);
    connect(advertising, &LinkLabel::clicked, this,
            [this, link] { host_.OpenWebPage(AdvertisingLinkPage(link)); });

    cmdExit_ = new QPushButton(QString::fromLatin1(kExitButtonCaption), frame5);
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    cmdExit_->setFont(DesignFont(kSmallPoints, true));
    cmdExit_->setGeometry(design_.cmdExit.ToPixels());
    connect(cmdExit_, &QPushButton::clicked, this, &EntryWindow::Exit);
    return client;
}

// One style sheet for the whole window, built from the design's colours.
QString EntryWindow::StyleSheet() const {
    const EntryColours& c = design_.colours;
    const QColor buttons = c.buttons.Resolve(palette());
    return QStringLiteral(
               "#clientArea { background-color: %1; }\n"
               "QFrame#Frame2, QFrame#Frame5 { background-color: %2; }\n"
               "QLabel#Label61 { color: %3; background: transparent; }\n"
               "QFrame#Frame1 { background-color: %4; }\n"
               "QFrame#Picture1 { background-color: %5; }\n"
               "QLineEdit#txtName { background-color: %6; color: %7; border: 1px solid %8;"
               " padding: 0 2px; }\n"
               "QComboBox#cboDate, QComboBox#cboMonth, QComboBox#cboYear { background-color: %6;"
               " color: %7; border: 1px solid %8; padding: 1px 4px; }\n"
               "QComboBox#cboDate QAbstractItemView, QComboBox#cboMonth QAbstractItemView,"
               " QComboBox#cboYear QAbstractItemView { background-color: %6; color: %7;"
               " selection-background-color: %7; selection-color: %6; }\n"
               "QLabel#Label1, QLabel#Label2, QLabel#Label5, QLabel#Label7, QLabel#Label6"
               " { color: %9; background: transparent; }\n"
               "QLabel#Label3 { color: %10; background: transparent; }\n"
               "QPushButton#cmdNext, QPushButton#cmdExit { background-color: %11; color: %13;"
               " border: 1px solid %12; }\n"
               "QPushButton#cmdNext:pressed, QPushButton#cmdExit:pressed { background-color: %12; }\n"
               "QPushButton#cmdNext:focus, QPushButton#cmdExit:focus { border: 2px solid %13; }\n"
               "QLabel#lblCobrand, QLabel#lblFullBrand { color: %14; background-color: %15; }\n")
        .arg(c.window.StyleValue(), c.panels.StyleValue(), c.bannerText.StyleValue(),
             c.middlePanel.StyleValue(), c.inputPanel.StyleValue(), c.fieldBackground.StyleValue(),
             c.fieldText.StyleValue(), c.fieldText.StyleValue())
        .arg(c.fieldCaptions.StyleValue(), c.description.StyleValue(), c.buttons.StyleValue(),
             buttons.darker(150).name(), kButtonText.StyleValue(),
             LinkTextColour(c.linkText, c.linkBackground, palette()).name(),
             c.linkBackground.StyleValue());
}

BirthData EntryWindow::ReadBirthData() const {
    return {txtName_->text().toStdString(), cboDate_->currentText().toStdString(),
            cboMonth_->currentText().toStdString(), cboYear_->currentText().toStdString()};
}

void EntryWindow::Find() {
    const BirthData birth = ReadBirthData();
    const BirthDataVerdict verdict = ValidateBirthData(birth);
    if (!verdict.accepted) {
        host_.Messages().Show(this, MessageBoxes::Icon::Information,
                              QString::fromStdString(verdict.message));
        if (verdict.focusName) txtName_->setFocus();
        return;
    }

    FindSign(body_, birth);
    const Reading reading = ComposeReading(body_, CurrentSign(body_));

    auto* display = new DisplayWindow(body_, host_, this);
    display->SetDescription(QString::fromStdString(reading.descriptionText));
    display->SetSign(QString::fromStdString(reading.signText));

    // Hidden, not closed: Back in the display window brings it back as it is.
    FrameOf(this)->hide();
    host_.HideExitScreen();
    host_.ShowBodyWindow(display);
    host_.SetHomePanelVisible(false);
}

bool EntryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtName_ && event->type() == QEvent::KeyPress)
        return FilterNameKeyPress(*static_cast<QKeyEvent*>(event));
    if (watched == txtName_ && event->type() == QEvent::InputMethod)
        FilterComposedText(*static_cast<QInputMethodEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

bool EntryWindow::FilterNameKeyPress(const QKeyEvent& event) {
    if (!IsTypedCharacter(event)) return false;
    // Alt with a key is a menu or button access key, never a character.
    if (event.modifiers() & Qt::AltModifier) return true;

    const QString text = event.text();
    if (text.size() == 1) {
        const NameKeyVerdict verdict = FilterNameKey(text.front().unicode());
        // Backspace and Enter pass unchanged: the box deletes, the window
        // takes Enter as its default button.
        if (verdict.code == text.front().unicode() && verdict.code < ' ') return false;
    }
    const QString accepted = FilterTypedText(text);
    if (!accepted.isEmpty()) txtName_->insert(accepted);
    return true;
}

// Text composed through an input method (dead keys, compose sequences)
// reaches the box as a commit string rather than as key presses; it is
// typed all the same and goes through the same filter.
void EntryWindow::FilterComposedText(QInputMethodEvent& event) {
    if (event.commitString().isEmpty()) return;
    event.setCommitString(FilterTypedText(event.commitString()), event.replacementStart(),
                          event.replacementLength());
}

// Each typed character through the name filter: what may be inserted, in
// capitals. A refused character shows the filter's message once.
QString EntryWindow::FilterTypedText(const QString& text) {
    QString accepted;
    std::string message;
    for (const QChar character : text) {
        const NameKeyVerdict verdict = FilterNameKey(character.unicode());
        if (!verdict.message.empty()) message = verdict.message;
        if (verdict.code >= ' ') accepted.append(QChar(verdict.code));
    }
    if (!message.empty())
        host_.Messages().Show(this, MessageBoxes::Icon::Information, QString::fromStdString(message));
    return accepted;
}

}  // namespace zel
