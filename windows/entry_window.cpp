#include "windows/entry_window.h"

#include <array>
#include <utility>

#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "engine/catalogue.h"
#include "engine/sign_table.h"
#include "engine/texts.h"
#include "engine/validation.h"
#include "windows/display_window.h"
#include "windows/kit/design_widgets.h"
#include "windows/kit/flat_button.h"
#include "windows/kit/flat_combo_box.h"
#include "windows/kit/flat_line_edit.h"
#include "windows/kit/message_boxes.h"
#include "windows/kit/placement.h"
#include "windows/kit/translated.h"
#include "windows/kit/window_frame.h"
#include "windows/name_filter.h"
#include "windows/window_host.h"

namespace zel {
namespace {

// A list on the field's colours, as high as its font makes it, named by
// the caption above it. Where `group` names the group its texts are
// translated in (the months), it shows them in the user's language, and each
// item holds its text as the engine has it (EngineText); where `group` is
// null (days, years), it shows the engine's texts as they are.
QComboBox* AddList(QWidget* parent, const char* name, QLabel& caption,
                   const std::vector<std::string>& texts, const char* group, TwipPoint at,
                   int width, const EntryColours& colours) {
    auto* list = new FlatComboBox(parent);
    SetFaceColours(list, colours.fieldBackground.Resolve(parent->palette()),
                   colours.fieldText.Resolve(parent->palette()));
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(caption.text());
    caption.setBuddy(list);
    list->setEditable(false);
    list->setFont(DesignFont(kSmallPoints, true));
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts)
        shown.append(group != nullptr ? Translated(group, text) : QString::fromStdString(text));
    list->addItems(shown);
    if (group != nullptr) {
        for (int i = 0; i < list->count(); ++i)
            list->setItemData(i, QString::fromStdString(texts[static_cast<std::size_t>(i)]));
    }
    list->setCurrentIndex(0);
    Place(*list, QRect(at.ToPixels(), QSize(Px(width), list->FittingHeight())));
    return list;
}

// The text of the list's item as the engine has it (see AddList).
std::string EngineText(const QComboBox& list) {
    const QVariant engineText = list.currentData();
    return (engineText.isValid() ? engineText.toString() : list.currentText()).toStdString();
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

// The entry window's frame: the Exit button sits in the bottom panel, the
// link beside it, left-aligned.
BodyFrame EntryFrame(const EntryDesign& design) {
    const int width = design.clientArea.width;
    return {.clientArea = design.clientArea,
            .bannerPanel = {0, design.bannerPanelTop, width, kBannerPanelHeight},
            .banner = kEntryBanner,
            .bottomPanel = {0, design.bottomPanelTop, width, kEntryBottomPanelHeight},
            .link = design.link,
            .linkRect = design.linkRect,
            .linkAlignment = Qt::AlignLeft | Qt::AlignTop,
            .exitButton = design.exitButton,
            .exitButtonInBottomPanel = true,
            .colours = design.frameColours,
            .updateCaption = menu_design::kUpdateCaption};
}

}  // namespace

EntryWindow::EntryWindow(BodyId body, WindowHost& host, QWidget* parent)
    : BodyWindow(body, host, EntryWindowName(body), EntryFrame(GetEntryDesign(body)), parent),
      design_(GetEntryDesign(body)) {
    const BodyProfile& profile = GetBodyProfile(body_);
    AddFileItem(Translated(text_group::kCatalogue, profile.findCaption), design_.findMenuItem,
                [this] { Find(); });
    BuildMiddle();
    FinishFrame();

    setTabOrder(txtName_, cboDate_);
    setTabOrder(cboDate_, cboMonth_);
    setTabOrder(cboMonth_, cboYear_);
    setTabOrder(cboYear_, cmdNext_);
    setTabOrder(cmdNext_, ExitButton());
}

// Frame1, the middle panel: the body's description, the input panel with
// the name and the birth date, and the find button.
void EntryWindow::BuildMiddle() {
    const BodyProfile& profile = GetBodyProfile(body_);
    const EntryColours& colours = design_.colours;
    QFrame* middle = AddPanel(ClientArea(), QString::fromLatin1(kEntryMiddlePanelName),
                              {0, design_.middlePanelTop, design_.clientArea.width,
                               design_.middlePanelHeight});
    SetBackground(middle, colours.middlePanel.Resolve(palette()));
    QLabel* description = AddTextBlock(middle, QString::fromLatin1(kEntryDescriptionName),
                                       Translated(text_group::kCatalogue, profile.entryDescription),
                                       DesignFont(kSmallPoints, true), design_.description,
                                       Qt::AlignHCenter | Qt::AlignTop);
    SetTextColour(description, colours.description.Resolve(palette()));

    QFrame* input = AddPanel(middle, QString::fromLatin1(kEntryInputPanelName),
                             {kEntryInputPanelLeft, design_.inputPanelTop,
                              kEntryInputPanelSize.width, kEntryInputPanelSize.height});
    SetBackground(input, colours.inputPanel.Resolve(palette()));
    const QColor captionColour = colours.captions.Resolve(palette());
    QLabel* nameCaption = AddSizedLabel(input, QString::fromLatin1(kEntryNameCaptionName),
                                        Translated(kBodyWindowTextGroup, kEntryNameCaptionText),
                                        DesignFont(kSmallPoints, true, true), kEntryNameCaption);
    SetTextColour(nameCaption, captionColour);
    auto* nameBox = new FlatLineEdit(input);
    SetFaceColours(nameBox, colours.fieldBackground.Resolve(palette()),
                   colours.fieldText.Resolve(palette()));
    txtName_ = nameBox;
    txtName_->setObjectName(QString::fromLatin1(kEntryNameBoxName));
    txtName_->setAccessibleName(nameCaption->text());
    // What the body stands for is a plain label, which the focus never
    // reaches: a screen reader speaks it as the description of the name box,
    // which has the focus as the window opens.
    txtName_->setAccessibleDescription(description->text());
    txtName_->setFont(DesignFont(kSmallPoints, true));
    Place(*txtName_, kEntryNameBox.ToPixels());
    txtName_->installEventFilter(this);
    nameFilter_ = new NameFilter(*txtName_);
    connect(nameFilter_, &NameFilter::Refused, this,
            [this](const QString& message) { ShowNameRefused(message); });
    nameCaption->setBuddy(txtName_);

    std::array<QLabel*, kEntryBirthCaptions.size()> birthCaptions{};
    for (std::size_t i = 0; i < kEntryBirthCaptions.size(); ++i) {
        const InputCaption& caption = kEntryBirthCaptions[i];
        const QString name = QString::fromLatin1(caption.name);
        const QString text = Translated(kBodyWindowTextGroup, caption.text);
        const QFont font = DesignFont(kSmallPoints, caption.bold, true);
        birthCaptions[i] = caption.centred ? AddCentredLabel(input, name, text,
                                                             QString::fromLatin1(caption.text),
                                                             font, caption.at)
                                           : AddSizedLabel(input, name, text, font, caption.at);
        SetTextColour(birthCaptions[i], captionColour);
    }
    cboDate_ = AddList(input, kEntryDayListName, *birthCaptions[kDayCaptionRow], DayListTexts(),
                       nullptr, kEntryDayList, kEntryDayListWidth, colours);
    cboMonth_ = AddList(input, kEntryMonthListName, *birthCaptions[kMonthCaptionRow],
                        MonthListTexts(), text_group::kMonths, kEntryMonthList,
                        kEntryMonthListWidth, colours);
    cboYear_ = AddList(input, kEntryYearListName, *birthCaptions[kYearCaptionRow],
                       YearListTexts(body_), nullptr, kEntryYearList, kEntryYearListWidth, colours);

    cmdNext_ = AddButton(Translated(text_group::kCatalogue, profile.findCaption),
                         kEntryFindButtonName, DesignFont(kLargePoints, true),
                         QRect(TwipPoint{kEntryFindButtonLeft, design_.findButtonTop}.ToPixels(),
                               kEntryFindButtonSize.ToPixels()),
                         middle);
    connect(cmdNext_, &QPushButton::clicked, this, &EntryWindow::Find);
}

BirthData EntryWindow::ReadBirthData() const {
    // The lists hand over their items' texts as the engine has them: a month
    // shown in the user's language is looked up by its English name.
    return {txtName_->text().toStdString(), EngineText(*cboDate_), EngineText(*cboMonth_),
            EngineText(*cboYear_)};
}

void EntryWindow::Find() {
    const BirthData birth = ReadBirthData();
    const BirthDataVerdict verdict = ValidateBirthData(birth);
    if (!verdict.accepted) {
        host_.Messages().Show(this, MessageBoxes::Icon::Information,
                              Translated(text_group::kValidation, verdict.message));
        if (verdict.focusName) txtName_->setFocus();
        return;
    }

    FindSign(body_, birth);
    const Reading reading = ComposeReading(body_, CurrentSign(body_));

    auto* display = new DisplayWindow(body_, host_, this);
    display->SetDescription(Translated(text_group::kCatalogue, reading.descriptionText));
    display->SetSign(Translated(text_group::kSigns, reading.signText));

    // Hidden, not closed: Back in the display window brings it back as it is.
    FrameOf(this)->hide();
    host_.HideExitScreen();
    host_.ShowBodyWindow(display);
    host_.SetHomePanelVisible(false);
}

// The name box has the focus whenever the window shows: as it opens, and
// when Back brings it back however Find was pressed.
void EntryWindow::showEvent(QShowEvent* event) {
    BodyWindow::showEvent(event);
    txtName_->setFocus(Qt::OtherFocusReason);
}

bool EntryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtName_ && event->type() == QEvent::KeyPress)
        return FilterNameKeyPress(*static_cast<QKeyEvent*>(event));
    if (watched == txtName_ && event->type() == QEvent::InputMethod)
        FilterComposedText(*static_cast<QInputMethodEvent*>(event));
    if (watched == txtName_ && event->type() == QEvent::ContextMenu) {
        ShowNameMenu(*static_cast<QContextMenuEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The name box's menu is the line edit's own, naming no keys. Keys in the
// box are typing: a key with Ctrl types a control character, which is no
// letter, and the box refuses it with the filter's message, Ctrl+Z and
// Ctrl+A as Ctrl+V and Ctrl+C. A menu that said "Undo Ctrl+Z" would promise
// what the key refuses. Its items work as they always do, from the mouse
// and from the keyboard through the menu key. Each item is named as Qt's
// icon theme names the action (edit-undo ...), whatever the language.
void EntryWindow::ShowNameMenu(const QContextMenuEvent& event) {
    // The line edit's captions, in its own translation context.
    static constexpr std::array<std::pair<const char*, const char*>, 7> kItems = {{
        {"&Undo", "edit-undo"},
        {"&Redo", "edit-redo"},
        {"Cu&t", "edit-cut"},
        {"&Copy", "edit-copy"},
        {"&Paste", "edit-paste"},
        {"Delete", "edit-delete"},
        {"Select All", "select-all"},
    }};
    QMenu* menu = txtName_->createStandardContextMenu();
    for (QAction* item : menu->actions()) {
        const QString caption = item->text().section(u'\t', 0, 0);
        for (const auto& [source, name] : kItems)
            if (caption == QCoreApplication::translate("QLineEdit", source))
                item->setObjectName(QString::fromLatin1(name));
        item->setText(caption);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event.globalPos());
}

bool EntryWindow::FilterNameKeyPress(QKeyEvent& event) {
    if (!IsTypedCharacter(event)) return false;
    // Alt with a key is a menu or button access key, never a character: it
    // goes past the box to the window (access_keys.h).
    if (event.modifiers() & Qt::AltModifier) {
        event.ignore();
        return true;
    }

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
// capitals, as much as the box has room for. A refused character shows the
// filter's message once.
QString EntryWindow::FilterTypedText(const QString& text) {
    const FilteredName filtered = nameFilter_->Filter(text);
    if (!filtered.message.isEmpty()) ShowNameRefused(filtered.message);
    return nameFilter_->Fit(filtered.accepted);
}

void EntryWindow::ShowNameRefused(const QString& message) {
    host_.Messages().Show(this, MessageBoxes::Icon::Information, message);
}

}  // namespace zel
