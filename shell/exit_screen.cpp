/*
 * Builds the window shown at the end of a run: a randomly chosen prompt, a box that opens a web
 * page, a five-field referral form and a catalogue link, each placed from fixed twip tables. The
 * constructor creates every control, records the fields in fields_ by their ReferralField value
 * and installs itself as each field's event filter. eventFilter then routes focus changes to
 * OnFocusIn and OnFocusOut, which swap placeholder text in and out, and routes typed or composed
 * text to RefuseBlanks. Submit reads and trims every field, checks the two addresses and hands the
 * referral on. Closing the window runs the exit action once.
 */
#include "exit_screen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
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

#include "app_identity.h"
#include "body_design.h"
#include "bounded_text_edit.h"
#include "design_widgets.h"
#include "icons.h"
#include "link_label.h"
#include "message_boxes.h"
#include "page_launcher.h"

namespace zel {

namespace {

// Indexed by the prompt number that the constructor first clamps into 0..kPromptCount-1. The
// array's length is fixed by kPromptCount, so more texts than that do not compile.
const char* const kPrompts[ExitScreen::kPromptCount] = {
    "Starloom Softwares, such as this can be created and maintained only with your support. The "
    "best way to support Starloom Board is to visit Starloom regularly and take part in the "
    "discussions and other activities on the board.",
    "Visit Starloom regularly. Support Starloom by taking part in the discussions and other "
    "activities. These softwares cannot be supported and maintained, without you regularly "
    "visiting Starloom",
    "Starloom is a FREE online discussion forum for all things mystic. To help Starloom develop "
    "and maintain this software visit Starloom regularly.",
    "Starloom needs your help. All you need to do is visit Starloom regularly and take part in "
    "the various discussions and activites to help us maintain and develop more Starloom "
    "Softwares.",
};

// The two paragraphs of the catalogue frame. The constructor joins them with kParagraphBlanks
// blanks between them into one label text.
constexpr char kCatalogueInvitation[] =
    "If you have enjoyed this software, try the other Starloom Softwares: a whole catalogue of "
    "astrology, psychic, tarot, numerology and occult programs is waiting for you.";
constexpr char kSuiteInvitation[] =
    "All the programs of the suite are simple, fun and informative. Try them, and share the "
    "experience with your friends and family. ";
// Wide enough to push the second paragraph onto a line of its own.
constexpr int kParagraphBlanks = 61;

// Error texts: ShowBlankRefused shows the first one, and Submit shows one of the other two.
constexpr char kBlankInAddress[] = "Email Address Cannot Contain Space";
// Only the ASCII blank is matched: a tab or another kind of space passes RefuseBlanks untouched.
constexpr QChar kBlank = u' ';
constexpr char kSameAddresses[] = "Please Enter Distinct Email Addresses";
constexpr char kImproperAddress[] = "Please Enter Proper Email Address";
// Line breaks of the message travel as CR LF, the way a web form sends them.
constexpr char kMessageLineBreak[] = "\r\n";

// All geometry is in twips and goes through ToPixels before it reaches Qt. The client size is
// applied with setFixedSize, so the window cannot be resized.
constexpr TwipSize kClientSize{11115, 4725};
constexpr TwipRect kIconRect{360, 120, 540, 540};
constexpr TwipPoint kCaptionAt{1080, 240};
constexpr double kCaptionPoints = 18;
constexpr TwipRect kPromptRect{120, 840, 6975, 1095};
constexpr double kPromptPoints = 9.75;
constexpr TwipRect kCloseRect{6000, 2760, 1245, 375};
constexpr TwipRect kCheckRect{30, 2040, 7185, 555};
constexpr double kCheckPoints = 14.25;
constexpr double kFramePoints = 9.75;

// Frame2, the form.
constexpr TwipRect kReferFrameRect{120, 3240, 7065, 1455};
// One form field: which ReferralField it is, its object name (the style sheet's #txt selectors
// match it) and its place inside the referral frame, which is its parent.
struct FieldDesign {
    ReferralField field;
    const char* name;
    TwipRect rect;
};
// One row per ReferralField. The loop in the constructor fills fields_ by each row's enum value,
// so the row order only sets the order of creation. The tab order is set explicitly further down.
constexpr std::array<FieldDesign, kReferralFields.size()> kFields = {{
    {ReferralField::Name, "txtName", {85, 360, 3375, 285}},
    {ReferralField::Email, "txtEmail", {3600, 360, 3375, 285}},
    // Below the frame's lower edge: never seen, but reachable by Tab.
    {ReferralField::Message, "txtMessage", {4800, 3600, 1815, 495}},
    {ReferralField::FriendName, "txtFriendName", {85, 720, 3375, 285}},
    {ReferralField::FriendEmail, "txtFriendEmail", {3600, 720, 3375, 285}},
}};
// Relative to the referral frame, its parent, like the field rectangles.
constexpr TwipRect kSubmitRect{1920, 1080, 3375, 285};

// Frame6, the catalogue.
constexpr TwipRect kCatalogueFrameRect{7320, 120, 3735, 4575};
// These two are relative to the catalogue frame.
constexpr TwipRect kCatalogueTextRect{120, 360, 3495, 3855};
constexpr TwipRect kCatalogueLinkRect{75, 4250, 3585, 210};

// Verdana is seldom installed and its stand-in can be wider: a one-line text
// that would be cut off gives up a little of its size, down to this.
constexpr double kSmallestPoints = 6;
// Each pass of FitOnOneLine takes off this much. A 9.75-point font can shrink at most 15 times, to
// 6 points.
constexpr double kPointStep = 0.25;

// Every rule is keyed to an object name set in the constructor, so renaming a control drops its
// styling. The frames' zero top margin and padding-origin title put each caption inside the
// coloured area.
constexpr char kStyleSheet[] =
    "#frmExitScreen { background-color: #FFFFFF; }"
    "#lblExitScreenCaption, #Label2 { color: #000000; background: transparent; }"
    "#Check1 { color: #0000C0; }"
    "#Frame2, #Frame6 { background-color: #000080; border: 1px solid #000080;"
    " margin-top: 0px; padding-top: 0px; }"
    "#Frame2::title, #Frame6::title { color: #FFFFFF; subcontrol-origin: padding;"
    " subcontrol-position: top left; left: 6px; top: 2px; }"
    "#Label3 { color: #FFFFFF; background: transparent; }"
    "#lblGoToHome { color: #FFFF00; background: transparent; }"
    "#txtName, #txtEmail, #txtFriendName, #txtFriendEmail, #txtMessage {"
    " color: #000000; background-color: #FFFFFF; border: 1px solid #808080; padding: 0px; }";

// Sets the name, the geometry and the font, and returns the pointer with its own type, so callers
// can keep it, for example as a QCheckBox* in visitCheck_.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, const TwipRect& rect, const QFont& font) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(rect.ToPixels());
    widget->setFont(font);
    return widget;
}

// Needs the label's final geometry and its wrapping already turned off, since contentsRect() is
// read on every pass.
void FitOnOneLine(QLabel* label) {
    QFont font = label->font();
    // The next step is tested before it is taken. At 6.2 points the loop stops, because 5.95 is
    // below the floor, so the text may still overflow at the smallest size.
    while (font.pointSizeF() - kPointStep >= kSmallestPoints &&
           QFontMetrics(font).horizontalAdvance(label->text()) > label->contentsRect().width()) {
        font.setPointSizeF(font.pointSizeF() - kPointStep);
    }
    // The font is applied once, after the loop, rather than on each pass.
    label->setFont(font);
}

}  // namespace

// Uniform over 0..kPromptCount-1, the range the constructor accepts without clamping.
int ExitScreen::RandomPromptIndex() { return QRandomGenerator::global()->bounded(kPromptCount); }

// CustomizeWindowHint turns off the default decorations, so only the title, the system menu and
// the close button listed here remain. With no parent, the window stands on its own and stays
// above the others.
ExitScreen::ExitScreen(PageLauncher& launcher, MessageBoxes& messages,
                       std::function<void()> exitAction, int promptIndex)
    : QWidget(nullptr,
              Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                  Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      launcher_(launcher),
      messages_(messages),
      exitAction_(std::move(exitAction)) {
    setObjectName(QStringLiteral("frmExitScreen"));
    setWindowTitle(QLatin1String(kApplicationCaption));
    setWindowIcon(ApplicationIcon());
    // A plain QWidget paints its style sheet background only with this attribute, and
    // #frmExitScreen sets one.
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(kClientSize.ToPixels());
    setStyleSheet(QLatin1String(kStyleSheet));

    auto* close = Place(new QPushButton(QStringLiteral("E&xit"), this), "cmdClose", kCloseRect,
                        DesignFont(kSmallPoints, false));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    visitCheck_ = Place(new QCheckBox(QStringLiteral("Click Here To Visit Starloom Now"), this),
                        "Check1", kCheckRect, DesignFont(kCheckPoints, false));
    visitCheck_->setCursor(Qt::PointingHandCursor);
    connect(visitCheck_, &QCheckBox::clicked, this, &ExitScreen::OnCheckClicked);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picExitScreenIcon"));
    icon->setGeometry(kIconRect.ToPixels());
    // The icon is rendered at the label's size, which the line above has just set.
    icon->setPixmap(ApplicationIcon().pixmap(icon->size()));

    QFont captionFont = DesignFont(kCaptionPoints, false);
    // The first of these families found on the system is used; the second one is the fallback.
    captionFont.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    AddSizedLabel(this, QStringLiteral("lblExitScreenCaption"), QLatin1String(kApplicationCaption),
                  captionFont, kCaptionAt);

    // Out-of-range input falls back to the first prompt: both -1 and kPromptCount give 0.
    const int prompt = promptIndex >= 0 && promptIndex < kPromptCount ? promptIndex : 0;
    AddTextBlock(this, QStringLiteral("Label2"), QString::fromUtf8(kPrompts[prompt]),
                 DesignFont(kPromptPoints, true), kPromptRect, Qt::AlignLeft | Qt::AlignTop);

    auto* referFrame = Place(new QGroupBox(QStringLiteral("Refer A Friend"), this), "Frame2",
                             kReferFrameRect, DesignFont(kFramePoints, true));
    // message_ is set only when the Message row is reached. The table must hold that row, because
    // the line after the loop dereferences message_.
    for (const FieldDesign& design : kFields) {
        QWidget* field = nullptr;
        if (design.field == ReferralField::Message) {
            message_ = new BoundedTextEdit(MaxFieldLength(design.field), referFrame);
            message_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            message_->setTabChangesFocus(true);
            field = message_;
        } else {
            auto* line = new QLineEdit(referFrame);
            line->setMaxLength(MaxFieldLength(design.field));
            field = line;
        }
        Place(field, design.name, design.rect, DesignFont(kSmallPoints, false));
        // The placeholder is the field's only label, and it goes when the
        // field is entered: a screen reader names the field by it all along.
        field->setAccessibleName(Placeholder(design.field));
        // From here on, every focus, key and input method event of the field reaches eventFilter
        // before the field sees it.
        field->installEventFilter(this);
        fields_[static_cast<std::size_t>(design.field)] = field;
        SetFieldText(design.field, Placeholder(design.field));
    }
    // Replaces the text the loop set: the placeholder followed by a line break.
    message_->setPlainText(Placeholder(ReferralField::Message) + QLatin1String(kMessageLineBreak));
    auto* submit = Place(new QPushButton(QStringLiteral("Refer A Friend &Now"), referFrame),
                         "cmdSubmit", kSubmitRect, DesignFont(kSmallPoints, true));
    connect(submit, &QPushButton::clicked, this, &ExitScreen::Submit);

    auto* catalogueFrame =
        Place(new QGroupBox(QStringLiteral("Download Starloom Softwares"), this), "Frame6",
              kCatalogueFrameRect, DesignFont(kFramePoints, true));
    // One label holds both paragraphs, separated by the run of blanks.
    AddTextBlock(catalogueFrame, QStringLiteral("Label3"),
                 QLatin1String(kCatalogueInvitation) + QString(kParagraphBlanks, u' ') +
                     QLatin1String(kSuiteInvitation),
                 DesignFont(kLargePoints, false), kCatalogueTextRect, Qt::AlignLeft | Qt::AlignTop);
    LinkLabel* catalogueLink =
        AddLink(catalogueFrame, QStringLiteral("lblGoToHome"),
                QStringLiteral("Click Here To Visit Starloom Softwares"),
                DesignFont(kLargePoints, true, true), kCatalogueLinkRect,
                Qt::AlignLeft | Qt::AlignTop);
    catalogueLink->setWordWrap(false);
    // Called after wrapping is turned off, so the width test matches one unbroken line.
    FitOnOneLine(catalogueLink);
    connect(catalogueLink, &LinkLabel::clicked, this,
            [this] { launcher_.OpenWebPage(WebPage::StarloomSoftwares); });

    // Focus order as designed; Exit comes first and so has the focus at the
    // start, leaving every placeholder in view.
    const QList<QWidget*> order = {close,
                                   visitCheck_,
                                   Field(ReferralField::Name),
                                   submit,
                                   Field(ReferralField::Email),
                                   Field(ReferralField::FriendEmail),
                                   Field(ReferralField::FriendName),
                                   Field(ReferralField::Message)};
    // Links neighbouring pairs: eight widgets give seven setTabOrder calls, from Exit through to
    // the message field.
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    close->setFocus();
    PressFocusedButtonOnEnter(*this);

    // Where the window system lets a program place its windows (not under
    // Wayland, which ignores this).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Aligns the two centres. A 700×300 window on an available area of 1920×1040 at the origin
        // moves to (610, 370).
        move(screen->availableGeometry().center() - rect().center());
    }
}

// The close is always accepted. The flag makes the exit action run at most once, even when that
// action closes every top-level window, this one included, and so comes back here.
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

// Objects that are not fields go straight to the base class. For a field, the event is passed on
// unless a key press was consumed.
bool ExitScreen::eventFilter(QObject* watched, QEvent* event) {
    ReferralField field{};
    if (!IsField(watched, &field)) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        // Coming back from another window (or from a message box) is not
        // entering the field.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
            OnFocusIn(field);
        }
        break;
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
            OnFocusOut(field);
        }
        break;
    case QEvent::KeyPress:
        if (RefuseBlanks(field, *static_cast<QKeyEvent*>(event))) {
            return true;
        }
        break;
    case QEvent::InputMethod:
        // The event is changed in place and still delivered, so the field receives the commit
        // string without its blanks.
        RefuseBlanks(field, *static_cast<QInputMethodEvent*>(event));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Valid only after the constructor has filled every entry.
QWidget* ExitScreen::Field(ReferralField field) const {
    return fields_[static_cast<std::size_t>(field)];
}

QString ExitScreen::FieldText(ReferralField field) const {
    if (field == ReferralField::Message) {
        // QPlainTextEdit keeps line breaks as LF. Each one becomes CR LF, so "a\nb" is read as
        // "a\r\nb".
        return message_->toPlainText().replace(u'\n', QLatin1String(kMessageLineBreak));
    }
    // Every field except the message is made as a QLineEdit in the constructor, which this cast
    // relies on.
    return static_cast<const QLineEdit*>(Field(field))->text();
}

void ExitScreen::SetFieldText(ReferralField field, const QString& text) {
    if (field == ReferralField::Message) {
        message_->setPlainText(text);
    } else {
        static_cast<QLineEdit*>(Field(field))->setText(text);
    }
}

// A linear search over the five fields. When it returns false, *field is left as it was.
bool ExitScreen::IsField(const QObject* object, ReferralField* field) const {
    for (const ReferralField candidate : kReferralFields) {
        if (object == Field(candidate)) {
            *field = candidate;
            return true;
        }
    }
    return false;
}

// Clears the field only when its trimmed text equals the placeholder exactly, so text the user has
// typed is kept. Typed text that equals the placeholder is cleared as well.
void ExitScreen::OnFocusIn(ReferralField field) {
    if (TrimBlanks(FieldText(field)) == Placeholder(field)) {
        SetFieldText(field, QString());
    }
}

// A field left empty or holding only blanks, such as "   ", gets its placeholder back.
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
    // Key text " a" leaves "a" to insert. A lone blank leaves nothing, but the message still shows
    // and the key is still consumed.
    const QString rest = QString(event.text()).remove(kBlank);
    ShowBlankRefused(field);
    if (!rest.isEmpty()) {
        // QLineEdit::insert puts the text at the cursor and first removes any selected text, as
        // typing would.
        static_cast<QLineEdit*>(Field(field))->insert(rest);
    }
    return true;
}

void ExitScreen::RefuseBlanks(ReferralField field, QInputMethodEvent& event) {
    if (!IsAddress(field) || !event.commitString().contains(kBlank)) {
        return;
    }
    // The replacement range is kept, so a commit of "a b" lands as "ab" in the same place.
    event.setCommitString(QString(event.commitString()).remove(kBlank), event.replacementStart(),
                          event.replacementLength());
    ShowBlankRefused(field);
}

bool ExitScreen::IsAddress(ReferralField field) {
    return field == ReferralField::Email || field == ReferralField::FriendEmail;
}

// Setting the focus with OtherFocusReason, unlike the return from the message box, counts in
// eventFilter as entering the field.
void ExitScreen::ShowBlankRefused(ReferralField field) {
    messages_.Show(this, MessageBoxes::Icon::Error, QLatin1String(kBlankInAddress));
    Field(field)->setFocus(Qt::OtherFocusReason);
}

// The box is a link that never stays ticked: a tick is undone at once, and
// setChecked() raises no second click.
void ExitScreen::OnCheckClicked(bool checked) {
    // The box is unticked again after every tick, so a real click always arrives with checked
    // true. The false case is only a guard.
    if (!checked) {
        return;
    }
    visitCheck_->setChecked(false);
    launcher_.OpenWebPage(WebPage::HomePage);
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
    // Sameness is tested first, so two empty addresses report distinct-address trouble rather than
    // a malformed address.
    if (referral.email == referral.friendEmail) {
        problem = kSameAddresses;
    } else if (improper(referral.email, u'@') || improper(referral.friendEmail, u'@') ||
               improper(referral.email, u'.') || improper(referral.friendEmail, u'.')) {
        problem = kImproperAddress;
    }
    if (problem != nullptr) {
        messages_.Show(this, MessageBoxes::Icon::Error, QLatin1String(problem));
        return;
    }
    // Receives the trimmed values, with the message's line breaks already turned into CR LF.
    ReferAFriend(referral, messages_, launcher_, this);
}

}  // namespace zel
