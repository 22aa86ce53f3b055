#include "shell/exit_screen/exit_screen.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>

#include "shell/exit_screen/exit_screen_design.h"
#include "shell/services/page_launcher.h"
#include "windows/icons.h"
#include "windows/kit/app_identity.h"
#include "windows/kit/bounded_text_edit.h"
#include "windows/kit/design_widgets.h"
#include "windows/kit/link_label.h"
#include "windows/kit/message_boxes.h"
#include "windows/kit/placement.h"
#include "windows/kit/screen_fit.h"
#include "windows/kit/text_fit.h"
#include "windows/kit/translated.h"

namespace zel {

namespace {

namespace ed = exit_screen_design;

constexpr QChar kBlank = u' ';
// Line breaks of the message travel as CR LF, the way a web form sends them.
constexpr char kMessageLineBreak[] = "\r\n";

static_assert(ed::kPrompts.size() == ExitScreen::kPromptCount);
static_assert(ed::kFields.size() == kReferralFields.size());

// The window's one style sheet, from the design's colours. The fields keep
// the desktop's default black on white, in a grey edge.
QString StyleSheet() {
    return QStringLiteral(
               "#frmExitScreen { background-color: %1; }"
               "#lblExitScreenCaption, #Label2 { color: %2; background: transparent; }"
               "#Check1 { color: %3; }"
               "#Frame2, #Frame6 { background-color: %4; border: 1px solid %4;"
               " margin-top: 0px; padding-top: 0px; }"
               "#Frame2::title, #Frame6::title { color: %5; subcontrol-origin: padding;"
               " subcontrol-position: top left; left: 6px; top: 2px; }"
               "#Label3 { color: %6; background: transparent; }"
               "#lblGoToHome { color: %7; background: transparent; }"
               "#txtName, #txtEmail, #txtFriendName, #txtFriendEmail, #txtMessage {"
               " color: #000000; background-color: #ffffff; border: 1px solid #808080;"
               " padding: 0px; }")
        .arg(ed::kBackground.StyleValue(), ed::kPromptColour.StyleValue(),
             ed::kCheckColour.StyleValue(), ed::kFrameColour.StyleValue(),
             ed::kFrameCaptionColour.StyleValue(), ed::kCatalogueTextColour.StyleValue(),
             ed::kCatalogueLinkColour.StyleValue());
}

// Whether the focus moving makes the user enter or leave a field. Going to
// another window (or a message box) and back is neither, and nor is a popup
// such as the field's own context menu: its Paste would otherwise land after
// the placeholder that leaving an empty field puts back.
bool EntersOrLeaves(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

// A control as designed, its text (a caption, a button's) fitted to its
// room.
template <typename Widget>
Widget* PlaceControl(Widget* widget, const char* name, const TwipRect& rect,
                     const FontDesign& font) {
    widget->setObjectName(QLatin1String(name));
    Place(*widget, rect.ToPixels());
    widget->setFont(DesignFont(font));
    FitTextToRoom(*widget);
    return widget;
}

// The exit screen as a screen reader learns of it: a window, named by its
// title, as the hub is. As Qt describes a plain top-level widget, Orca took
// it for a filler, part of some other window.
QAccessibleInterface* MakeExitScreenAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(ExitScreen::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// Check1: a click opens the maker's home page, and the box stays as it
// was, never checked. (Checked and at once unchecked again, it told a
// screen reader of two changes, and Orca said "not checked" twice.)
class VisitBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};

}  // namespace

int ExitScreen::RandomPromptIndex() { return QRandomGenerator::global()->bounded(kPromptCount); }

ExitScreen::ExitScreen(PageLauncher& launcher, MessageBoxes& messages,
                       std::function<void()> exitAction, int promptIndex)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      launcher_(launcher),
      messages_(messages),
      exitAction_(std::move(exitAction)) {
    static const bool accessible = [] {
        QAccessible::installFactory(MakeExitScreenAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(QString::fromLatin1(ed::kExitScreenName));
    setWindowTitle(QLatin1String(kApplicationCaption));
    setWindowIcon(ApplicationIcon());
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(StyleSheet());
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The window itself, or where the screen is smaller, a page that
    // scrolls; centred on the screen as far as it fits.
    QWidget* page = FitOnScreen(*this, ed::kClientArea.ToPixels(), screen);

    auto* close = PlaceControl(new QPushButton(Translated(ed::kTextGroup, ed::kCloseCaption), page),
                               ed::kCloseName, ed::kClose, ed::kCloseFont);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    visitCheck_ = PlaceControl(new VisitBox(Translated(ed::kTextGroup, ed::kCheckCaption), page),
                               ed::kCheckName, ed::kCheck, ed::kCheckFont);
    visitCheck_->setCursor(Qt::PointingHandCursor);
    connect(visitCheck_, &QCheckBox::clicked, this, &ExitScreen::OnCheckClicked);

    auto* icon = new QLabel(page);
    icon->setObjectName(QString::fromLatin1(ed::kIconName));
    Place(*icon, ed::kIcon.ToPixels());
    icon->setPixmap(ApplicationIcon().pixmap(icon->size()));

    QFont captionFont = DesignFont(ed::kCaptionFont);
    captionFont.setFamilies({QString::fromUtf8(ed::kCaptionFamily), QStringLiteral("DejaVu Sans")});
    AddSizedLabel(page, QString::fromLatin1(ed::kCaptionName), QLatin1String(kApplicationCaption),
                  captionFont, ed::kCaption);

    const int prompt = promptIndex >= 0 && promptIndex < kPromptCount ? promptIndex : 0;
    const QString promptText = Translated(ed::kTextGroup,
                                          ed::kPrompts[static_cast<std::size_t>(prompt)]);
    AddTextBlock(page, QString::fromLatin1(ed::kPromptName), promptText,
                 DesignFont(ed::kPromptFont), ed::kPrompt, Qt::AlignLeft | Qt::AlignTop);
    // The prompt is a plain label, which the focus never reaches, and the
    // window has the hub's title: a screen reader learns what the window is
    // from Exit, which has the focus as it opens, and speaks its
    // description with it.
    close->setAccessibleDescription(promptText);

    auto* referFrame = PlaceControl(
        new QGroupBox(Translated(ed::kTextGroup, ed::kReferFrameCaption), page),
        ed::kReferFrameName, ed::kReferFrame, ed::kFrameFont);
    for (const ReferralField field : kReferralFields) {
        const ed::Field& design = ed::kFields[static_cast<std::size_t>(field)];
        QWidget* widget = nullptr;
        if (field == ReferralField::Message) {
            message_ = new BoundedTextEdit(MaxFieldLength(field), referFrame);
            message_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            message_->setTabChangesFocus(true);
            // It lies below the frame's lower edge, out of sight, and so out
            // of the keyboard's reach as well: nothing is typed into it
            // unseen, and the form sends its fixed text.
            message_->setFocusPolicy(Qt::NoFocus);
            widget = message_;
        } else {
            auto* line = new QLineEdit(referFrame);
            line->setMaxLength(MaxFieldLength(field));
            widget = line;
        }
        PlaceControl(widget, design.name, design.rect, ed::kFieldFont);
        // The placeholder is the field's only label, and it goes when the
        // field is entered: a screen reader names the field by it all along.
        widget->setAccessibleName(Placeholder(field));
        widget->installEventFilter(this);
        fields_[static_cast<std::size_t>(field)] = widget;
        SetFieldText(field, Placeholder(field));
    }
    message_->setPlainText(Placeholder(ReferralField::Message) + QLatin1String(kMessageLineBreak));
    auto* submit = PlaceControl(new QPushButton(Translated(ed::kTextGroup, ed::kSubmitCaption),
                                                referFrame),
                                ed::kSubmitName, ed::kSubmit, ed::kSubmitFont);
    connect(submit, &QPushButton::clicked, this, &ExitScreen::Submit);

    auto* catalogueFrame = PlaceControl(
        new QGroupBox(Translated(ed::kTextGroup, ed::kCatalogueFrameCaption), page),
        ed::kCatalogueFrameName, ed::kCatalogueFrame, ed::kFrameFont);
    AddTextBlock(catalogueFrame, QString::fromLatin1(ed::kCatalogueTextName),
                 Translated(ed::kTextGroup, ed::kCatalogueInvitation) +
                     QString(ed::kParagraphBlanks, u' ') +
                     Translated(ed::kTextGroup, ed::kSuiteInvitation),
                 DesignFont(ed::kCatalogueTextFont), ed::kCatalogueText,
                 Qt::AlignLeft | Qt::AlignTop);
    LinkLabel* catalogueLink = AddLink(catalogueFrame, QString::fromLatin1(ed::kCatalogueLinkName),
                                       Translated(ed::kTextGroup, ed::kCatalogueLinkText),
                                       DesignFont(ed::kCatalogueLinkFont), ed::kCatalogueLink,
                                       Qt::AlignLeft | Qt::AlignTop);
    // One line, a little smaller where the font on this desktop runs wider
    // than the design allowed for.
    catalogueLink->setWordWrap(false);
    FitTextToRoom(*catalogueLink);
    connect(catalogueLink, &LinkLabel::clicked, this,
            [this] { launcher_.OpenWebPage(WebPage::StarloomSoftwares); });

    // Focus order as designed, without the unseen message field; Exit comes
    // first and so has the focus at the start, leaving every placeholder in
    // view.
    const QList<QWidget*> order = {close,
                                   visitCheck_,
                                   Field(ReferralField::Name),
                                   submit,
                                   Field(ReferralField::Email),
                                   Field(ReferralField::FriendEmail),
                                   Field(ReferralField::FriendName)};
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    close->setFocus();
    PressFocusedButtonOnEnter(*this);
}

void ExitScreen::closeEvent(QCloseEvent* event) {
    event->accept();
    if (exitActionRun_) {
        return;
    }
    exitActionRun_ = true;
    if (exitAction_) {
        exitAction_();
    }
}

bool ExitScreen::eventFilter(QObject* watched, QEvent* event) {
    ReferralField field{};
    if (!IsField(watched, &field)) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        if (EntersOrLeaves(*static_cast<QFocusEvent*>(event))) {
            OnFocusIn(field);
        }
        break;
    case QEvent::FocusOut:
        if (EntersOrLeaves(*static_cast<QFocusEvent*>(event))) {
            OnFocusOut(field);
        }
        break;
    case QEvent::KeyPress:
        if (RefuseBlanks(field, *static_cast<QKeyEvent*>(event))) {
            return true;
        }
        break;
    case QEvent::InputMethod:
        RefuseBlanks(field, *static_cast<QInputMethodEvent*>(event));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* ExitScreen::Field(ReferralField field) const {
    return fields_[static_cast<std::size_t>(field)];
}

QString ExitScreen::FieldText(ReferralField field) const {
    if (field == ReferralField::Message) {
        return message_->toPlainText().replace(u'\n', QLatin1String(kMessageLineBreak));
    }
    return static_cast<const QLineEdit*>(Field(field))->text();
}

// The caret stays at the start of the text set here, where it is once the
// placeholder is cleared: a caret that moves as the field is entered is
// taken by Orca for the focus moving, and the field is then never named.
void ExitScreen::SetFieldText(ReferralField field, const QString& text) {
    if (field == ReferralField::Message) {
        message_->setPlainText(text);
    } else {
        auto* line = static_cast<QLineEdit*>(Field(field));
        line->setText(text);
        line->setCursorPosition(0);
    }
}

bool ExitScreen::IsField(const QObject* object, ReferralField* field) const {
    for (const ReferralField candidate : kReferralFields) {
        if (object == Field(candidate)) {
            *field = candidate;
            return true;
        }
    }
    return false;
}

void ExitScreen::OnFocusIn(ReferralField field) {
    if (TrimBlanks(FieldText(field)) == Placeholder(field)) {
        SetFieldText(field, QString());
    }
}

void ExitScreen::OnFocusOut(ReferralField field) {
    if (TrimBlanks(FieldText(field)).isEmpty()) {
        SetFieldText(field, Placeholder(field));
    }
}

// The address fields take no typed blank (character 32). A key whose text
// holds blanks among other characters, or an input method's text, loses its
// blanks and keeps the rest; the message is shown once. Pasted text is not
// looked at.
bool ExitScreen::RefuseBlanks(ReferralField field, const QKeyEvent& event) {
    if (!IsAddress(field) || !event.text().contains(kBlank)) {
        return false;
    }
    const QString rest = QString(event.text()).remove(kBlank);
    ShowBlankRefused(field);
    if (!rest.isEmpty()) {
        static_cast<QLineEdit*>(Field(field))->insert(rest);
    }
    return true;
}

void ExitScreen::RefuseBlanks(ReferralField field, QInputMethodEvent& event) {
    if (!IsAddress(field) || !event.commitString().contains(kBlank)) {
        return;
    }
    event.setCommitString(QString(event.commitString()).remove(kBlank), event.replacementStart(),
                          event.replacementLength());
    ShowBlankRefused(field);
}

bool ExitScreen::IsAddress(ReferralField field) {
    return field == ReferralField::Email || field == ReferralField::FriendEmail;
}

void ExitScreen::ShowBlankRefused(ReferralField field) {
    messages_.Show(this, MessageBoxes::Icon::Error,
                   Translated(ed::kTextGroup, ed::kBlankInAddress));
    Field(field)->setFocus(Qt::OtherFocusReason);
}

// The box is a link that is never ticked (VisitBox): a click opens the page.
void ExitScreen::OnCheckClicked() {
    launcher_.OpenWebPage(WebPage::HomePage);
    // The box is the same as before, which a screen reader says once.
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent report(visitCheck_, checked);
    QAccessible::updateAccessibility(&report);
}

void ExitScreen::Submit() {
    Referral referral;
    for (const ReferralField field : kReferralFields) {
        referral.Value(field) = TrimBlanks(FieldText(field));
    }

    const auto improper = [](const QString& address, QChar mark) {
        return !address.contains(mark);
    };
    const char* problem = nullptr;
    if (referral.email == referral.friendEmail) {
        problem = ed::kSameAddresses;
    } else if (improper(referral.email, u'@') || improper(referral.friendEmail, u'@') ||
               improper(referral.email, u'.') || improper(referral.friendEmail, u'.')) {
        problem = ed::kImproperAddress;
    }
    if (problem != nullptr) {
        messages_.Show(this, MessageBoxes::Icon::Error, Translated(ed::kTextGroup, problem));
        return;
    }
    ReferAFriend(referral, messages_, launcher_, this);
}

}  // namespace zel
