// Every text of every window, whole and readable in its control, in English
// and in each language the program speaks: the hub (maximised and
// restored), each body's entry window and its display window with every
// reading it can show, the about window, the exit screen with each of its
// prompts, and a message box for every message. Each window is built and
// shown as the program shows it, and each visible text is measured with the
// font its control draws it in (QFontMetrics) against the room the control
// gives it:
//   - a label on one line by its width and height, a wrapped label by the
//     height its text needs at the label's width, so that no wrapped line
//     lies below the label's edge; the lines as the program's style draws
//     them, no higher than Verdana's;
//   - a button's, a check box's and a list's text by the room inside the
//     style's margins (a list by its longest item), a group box's caption by
//     the box it is drawn in on the frame, a menu bar by its items;
//   - what a control shows (a label: its text, else the whole control)
//     inside its parent and every container up to the window, and apart from
//     what its visible siblings show.
// In a translated language, nothing shown or told to a screen reader is an
// English text of the program that the language translates otherwise (one
// shown untranslated, or translated in the wrong group); the texts and
// their translations are read from the translation files.
//
// A failure names the window, the control's objectName, the language and
// the text, and every failure of a window is reported at once.
#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "engine/catalogue.h"
#include "engine/texts.h"
#include "running_application.h"
#include "shell/about/about_window.h"
#include "shell/exit_screen/exit_screen.h"
#include "shell/exit_screen/exit_screen_design.h"
#include "shell/hub/hub_design.h"
#include "shell/services/start_up_design.h"
#include "shell/services/translations.h"
#include "translation_files.h"
#include "windows/body_design.h"
#include "windows/display_window.h"
#include "windows/kit/captioned_panel.h"
#include "windows/kit/flat_button.h"
#include "windows/kit/flat_combo_box.h"
#include "windows/kit/message_boxes.h"
#include "windows/kit/text_fit.h"
#include "windows/kit/translated.h"
#include "windows/kit/window_frame.h"

namespace zel {

using test::FlushDeletes;
using test::ReadTranslationFile;
using test::RunningApplication;
using test::TranslationFile;
using test::TranslationMessage;

namespace {

// ------------------------------------------------------ texts and languages

// A text as it shows: an access key's "&" gone, "&&" a plain "&", and every
// line break a plain one.
QString Shown(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            if (text[i + 1] == u'&') {
                shown += u'&';
                ++i;
            }
            continue;
        }
        shown += text[i];
    }
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

// What a language shows in place of the English texts.
struct Language {
    QString name;  // as Translations names it; empty for English
    // English texts (as shown) that this language shows otherwise, but for
    // those it also shows as the translation of another text.
    QSet<QString> untranslated;
    // Those of them that are sentences (three words or more), which must
    // not appear even within a longer text.
    QStringList sentences;
};

Language ReadLanguage(const QString& name, QString* error) {
    Language language{name, {}, {}};
    if (name.isEmpty()) return language;
    QSet<QString> shown;
    for (const TranslationMessage& message : ReadTranslationFile(TranslationFile(name), error)) {
        const QString source = Shown(message.source);
        const QString translation = Shown(message.translation);
        shown.insert(translation);
        if (translation != source) language.untranslated.insert(source);
    }
    language.untranslated.subtract(shown);
    for (const QString& text : std::as_const(language.untranslated))
        if (text.count(u' ') >= 2) language.sentences.append(text);
    return language;
}

// The languages the fit is checked in: English and every language the
// program speaks, whatever their number.
void AddLanguageRows() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString& language : Translations::Available())
        QTest::newRow(qPrintable(language)) << language;
}

// ---------------------------------------------------------------- the check

// Where the English design itself does what the check forbids, on purpose:
// the window's and the control's objectNames (wildcards), the check, the
// other control of an overlap, and by how many pixels at most.
struct DesignException {
    const char* window;
    const char* control;
    // "overlap", "height" (of a wrapped text), "inside", or "smaller" (a font
    // made smaller to fit, in English)
    const char* check;
    const char* other;  // of an overlap
    int pixels;
    const char* reason;
};
constexpr int kAnyAmount = 1 << 20;
constexpr std::array kDesignExceptions = {
    DesignException{"frm*Astrology*", "Frame2", "overlap", "*", 1,
                    "a body window's banner panel reaches 15 twips, a pixel, into the panel "
                    "below it"},
    DesignException{"frm*AstrologyMain", "Frame1", "overlap", "Frame5", 1,
                    "an entry window's middle panel reaches a pixel into the bottom panel"},
    DesignException{"frmMDI", "lblStarloomBanner", "height", "", 2,
                    "two lines of the hub banner's font are 2 pixels higher than its designed "
                    "31, by the leading above the capitals and below the underline"},
    DesignException{"frmMDI", "lblStarloomBanner", "inside", "", 1,
                    "the same leading, centred, reaches a pixel above and below the strip"},
    DesignException{"frmExitScreen", "lblGoToHome", "smaller", "", kAnyAmount,
                    "DejaVu Sans, the stand-in for the design's Verdana, runs wider: the link's "
                    "9 points become 8.5 to fit its one line"},
    DesignException{"frmExitScreen", "txtMessage", "inside", "", kAnyAmount,
                    "the refer-a-friend form's message field lies below the form's lower edge, "
                    "never seen; the form sends its fixed text"},
};

bool Matches(const char* pattern, const QString& name) {
    return QRegularExpression::fromWildcard(QString::fromLatin1(pattern), Qt::CaseSensitive)
        .match(name)
        .hasMatch();
}

// Measures every visible text of a window against its room, and collects
// what does not fit, for one language.
class FitCheck {
public:
    explicit FitCheck(const Language& language) : language_(language) {}

    // Checks `window` and every control in it; `name` says which window it is
    // in the report. A body window's frame in the hub is checked with it; the
    // hub's child area is left to the body windows.
    void CheckWindow(QWidget& window, const QString& name) {
        window_ = &window;
        windowName_ = name;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) CheckTitle(*frame);
        CheckTexts(window);
        if (auto* menuBar = window.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
            CheckMenuBar(*menuBar);
        Walk(window);
        SavePicture(window, name);
    }

    const QStringList& Problems() const { return problems_; }
    // The controls whose text was drawn smaller than designed, or with its
    // letters closer, to fit, and by how much.
    const QStringList& Fitted() const { return fitted_; }

private:
    // With ZEL_FIT_PICTURES set to a folder, each window checked is saved
    // there as it was checked, for a translator to look at:
    // <language>-<window>.png.
    void SavePicture(QWidget& window, const QString& name) const {
        const QString folder = qEnvironmentVariable("ZEL_FIT_PICTURES");
        if (folder.isEmpty()) return;
        QString file = LanguageName() + QLatin1Char('-') + name + QStringLiteral(".png");
        file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("-"));
        // A body window with the frame around it in the hub.
        QWidget* shown = qobject_cast<QMdiSubWindow*>(window.parentWidget()) != nullptr
                             ? window.parentWidget()
                             : &window;
        shown->grab().save(QDir(folder).filePath(file));
    }

    void Report(const QWidget& control, const QString& problem, const QString& text) {
        const QString name = control.objectName().isEmpty()
                                 ? QString::fromLatin1(control.metaObject()->className())
                                 : control.objectName();
        problems_ << QStringLiteral("%1, %2, %3: %4: \"%5\"")
                         .arg(windowName_, name, LanguageName(), problem, text);
    }
    QString LanguageName() const {
        return language_.name.isEmpty() ? QStringLiteral("English") : language_.name;
    }

    // Whether the design itself does this, `pixels` beyond the check.
    bool Excused(const QWidget& control, const char* check, int pixels,
                 const QWidget* other = nullptr) const {
        for (const DesignException& exception : kDesignExceptions) {
            if (Matches(exception.window, window_->objectName()) &&
                Matches(exception.control, control.objectName()) &&
                qstrcmp(exception.check, check) == 0 && pixels <= exception.pixels &&
                (other == nullptr || Matches(exception.other, other->objectName())))
                return true;
        }
        return false;
    }

    // Designed controls have names; Qt's own parts of a control have none,
    // or one of Qt's.
    static bool Designed(const QWidget& widget) {
        return !widget.objectName().isEmpty() &&
               !widget.objectName().startsWith(QLatin1String("qt_"));
    }

    void Walk(QWidget& parent) {
        QList<QPair<QWidget*, QRect>> shown;
        for (QObject* object : parent.children()) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget == nullptr || widget->isWindow() || !widget->isVisible()) continue;
            CheckTexts(*widget);
            const QRect occupied = CheckRoom(*widget);
            if (Designed(*widget)) {
                CheckFont(*widget);
                if (!TextOf(*widget).isEmpty()) CheckInside(*widget, occupied);
                shown.append({widget, occupied.translated(widget->pos())});
            }
            // The hub's child area holds the body windows, checked on their
            // own.
            if (qobject_cast<QMdiArea*>(widget) == nullptr) Walk(*widget);
        }
        for (qsizetype i = 0; i < shown.size(); ++i) {
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                const QRect common = shown[i].second.intersected(shown[j].second);
                if (common.isEmpty()) continue;
                const int pixels = std::min(common.width(), common.height());
                if (Excused(*shown[i].first, "overlap", pixels, shown[j].first) ||
                    Excused(*shown[j].first, "overlap", pixels, shown[i].first))
                    continue;
                Report(*shown[i].first,
                       QStringLiteral("overlaps %1").arg(shown[j].first->objectName()),
                       TextOf(*shown[i].first));
            }
        }
    }

    static QString TextOf(const QWidget& widget) {
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
            return button->text();
        if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) return box->title();
        if (const auto* list = qobject_cast<const QComboBox*>(&widget)) return list->currentText();
        if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) return line->text();
        return {};
    }

    // Checks the room of the control's text, and returns what the control
    // shows: a label without a background of its own, the rectangle its
    // text takes; any other control, the whole of it.
    QRect CheckRoom(QWidget& widget) {
        if (auto* label = qobject_cast<QLabel*>(&widget)) return CheckLabel(*label);
        if (auto* button = qobject_cast<FlatButton*>(&widget)) {
            CheckLine(widget, button->text(), button->TextRoom(), "button");
        } else if (qobject_cast<QToolButton*>(&widget) != nullptr) {
            // Qt's own, without text of the program's.
        } else if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
            QStyleOptionButton option;
            option.initFrom(check);
            option.text = check->text();
            CheckLine(widget, check->text(),
                      check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check),
                      "check box");
        } else if (auto* push = qobject_cast<QPushButton*>(&widget)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
            CheckLine(widget, push->text(),
                      push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push),
                      "button");
        } else if (auto* panel = qobject_cast<CaptionedPanel*>(&widget)) {
            CheckCaption(*panel, panel->CaptionRect());
        } else if (auto* box = qobject_cast<QGroupBox*>(&widget)) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.lineWidth = 1;
            option.textAlignment = box->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            CheckCaption(*box, box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                            QStyle::SC_GroupBoxLabel, box));
        } else if (auto* list = qobject_cast<FlatComboBox*>(&widget)) {
            CheckList(*list, list->TextRoom());
        } else if (auto* otherList = qobject_cast<QComboBox*>(&widget)) {
            QStyleOptionComboBox option;
            option.initFrom(otherList);
            CheckList(*otherList,
                      otherList->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, otherList));
        } else if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
            QStyleOptionFrame option;
            option.initFrom(line);
            option.lineWidth = line->hasFrame()
                                   ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                &option, line)
                                   : 0;
            const QRect contents = line->style()
                                       ->subElementRect(QStyle::SE_LineEditContents, &option, line)
                                       .marginsRemoved(line->textMargins());
            const QString text = line->text().isEmpty() ? line->placeholderText() : line->text();
            if (!text.isEmpty()) CheckTextBox(*line, text, contents);
        }
        return widget.rect();
    }

    // No text smaller than the smallest size the designs use; one made
    // smaller than designed, or with its letters closer, to fit is noted,
    // and in English is a fault.
    void CheckFont(QWidget& control) {
        const double points = control.font().pointSizeF();
        if (points < kSmallPoints)
            Report(control,
                   QStringLiteral("font of %1 points, under the designs' smallest").arg(points),
                   TextOf(control));
        const QVariant designed = control.property(kDesignedPointsProperty);
        const QFont& font = control.font();
        const bool closer = font.letterSpacingType() == QFont::PercentageSpacing &&
                            font.letterSpacing() != 0 && font.letterSpacing() != 100;
        if (!designed.isValid() && !closer) return;
        QString fitted = designed.isValid() ? QStringLiteral("%1 points instead of %2")
                                                  .arg(points)
                                                  .arg(designed.toDouble())
                                            : QStringLiteral("%1 points").arg(points);
        if (closer)
            fitted += QStringLiteral(", letters at %1 percent of their width")
                          .arg(font.letterSpacing());
        fitted_ << QStringLiteral("%1, %2, %3: %4: \"%5\"")
                       .arg(windowName_, control.objectName(), LanguageName(), fitted,
                            TextOf(control));
        if (language_.name.isEmpty() && !Excused(control, "smaller", 0))
            Report(control, QStringLiteral("English drawn in ") + fitted, TextOf(control));
    }

    // A text on one line, access keys shown as such, in `room`.
    void CheckLine(QWidget& control, const QString& text, const QRect& room, const char* kind) {
        const QSize needed = control.fontMetrics().size(Qt::TextShowMnemonic, text);
        if (needed.width() > room.width() || needed.height() > room.height())
            Report(control,
                   QStringLiteral("%1 text needs %2x%3 pixels, has %4x%5")
                       .arg(QLatin1String(kind))
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.width())
                       .arg(room.height()),
                   text);
    }

    // A text box's line as QLineEdit draws it: 2 pixels in from either side
    // of its contents, which clip it, and centred in their height, where
    // what is drawn of the text, the ink of its letters, must lie whole. The
    // line of a font made for a script with marks above and below (Noto Sans
    // CJK JP's) may be higher than the contents while its letters are not.
    void CheckTextBox(QLineEdit& box, const QString& text, const QRect& contents) {
        const QFontMetrics metrics = box.fontMetrics();
        const int width = metrics.horizontalAdvance(text);
        const int lineTop = contents.top() + (contents.height() - metrics.height() + 1) / 2;
        const QRect ink = metrics.tightBoundingRect(text).translated(0, lineTop + metrics.ascent());
        if (width > contents.width() - 4 || ink.top() < contents.top() ||
            ink.bottom() > contents.bottom())
            Report(box,
                   QStringLiteral("text box text needs %1 pixels across and rows %2 to %3, has "
                                  "%4 and rows %5 to %6")
                       .arg(width)
                       .arg(ink.top())
                       .arg(ink.bottom())
                       .arg(contents.width() - 4)
                       .arg(contents.top())
                       .arg(contents.bottom()),
                   text);
    }

    void CheckCaption(QGroupBox& box, const QRect& caption) {
        if (box.title().isEmpty()) return;
        // As the styles measure it.
        const int needed = box.fontMetrics().horizontalAdvance(Shown(box.title()));
        if (needed > caption.width() || !box.rect().contains(caption))
            Report(box,
                   QStringLiteral("caption needs %1 pixels from %2, the box is %3 wide")
                       .arg(needed)
                       .arg(caption.left())
                       .arg(box.width()),
                   box.title());
    }

    void CheckList(QComboBox& list, const QRect& room) {
        for (int i = 0; i < list.count(); ++i) CheckLine(list, list.itemText(i), room, "list item");
    }

    QRect CheckLabel(QLabel& label) {
        if (label.text().isEmpty()) return label.autoFillBackground() ? label.rect() : QRect();
        // A label whose text can be selected or is rich lays it out as a
        // document (a message box's); it says itself what that needs.
        const bool document = (label.textInteractionFlags() &
                               (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                                Qt::TextEditable)) ||
                              label.textFormat() == Qt::RichText ||
                              (label.textFormat() == Qt::AutoText &&
                               Qt::mightBeRichText(label.text()));
        if (document) {
            const int needed = label.wordWrap() ? label.heightForWidth(label.width())
                                                : label.sizeHint().height();
            if (needed > label.height())
                Report(label,
                       QStringLiteral("text needs %1 pixels at its width of %2, has %3")
                           .arg(needed)
                           .arg(label.width())
                           .arg(label.height()),
                       label.text());
            if (label.minimumSizeHint().width() > label.width())
                Report(label,
                       QStringLiteral("text needs %1 pixels across, has %2")
                           .arg(label.minimumSizeHint().width())
                           .arg(label.width()),
                       label.text());
            return label.rect();
        }
        const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(),
                                                         -label.margin(), -label.margin());
        int flags = static_cast<int>(label.alignment());
        if (label.wordWrap()) flags |= Qt::TextWordWrap;
        if (label.buddy() != nullptr) flags |= Qt::TextShowMnemonic;
        // As the program's style draws it, its lines no higher than
        // Verdana's.
        const QRect text = TextRect(label.font(), room, flags, label.text());
        if (text.height() > room.height() &&
            !Excused(label, "height", text.height() - room.height()))
            Report(label,
                   label.wordWrap()
                       ? QStringLiteral("wrapped text needs %1 pixels at its width of %2, has %3")
                             .arg(text.height())
                             .arg(room.width())
                             .arg(room.height())
                       : QStringLiteral("text needs %1 pixels high, has %2")
                             .arg(text.height())
                             .arg(room.height()),
                   label.text());
        if (text.width() > room.width())
            Report(label,
                   QStringLiteral("text needs %1 pixels across, has %2")
                       .arg(text.width())
                       .arg(room.width()),
                   label.text());
        return label.autoFillBackground() ? label.rect() : text;
    }

    // What the control shows lies inside its parent, and so on up to the
    // window: nothing of it is cut off at a container's edge.
    void CheckInside(QWidget& control, const QRect& occupied) {
        if (occupied.isEmpty()) return;
        QRect rect = occupied;
        for (QWidget* widget = &control; widget != window_; widget = widget->parentWidget()) {
            rect.translate(widget->pos());
            const QWidget* parent = widget->parentWidget();
            const QRect within = parent->rect();
            const int beyond = std::max({within.left() - rect.left(), within.top() - rect.top(),
                                         rect.right() - within.right(),
                                         rect.bottom() - within.bottom()});
            if (beyond > 0 && !Excused(control, "inside", beyond)) {
                Report(control,
                       QStringLiteral("lies beyond the edge of %1 (%2,%3 %4x%5 in %6x%7)")
                           .arg(parent->objectName())
                           .arg(rect.x())
                           .arg(rect.y())
                           .arg(rect.width())
                           .arg(rect.height())
                           .arg(parent->width())
                           .arg(parent->height()),
                       TextOf(control));
                return;
            }
        }
    }

    // Every item of the menu bar on its one row, none put away behind the
    // bar's extension button.
    void CheckMenuBar(QMenuBar& menuBar) {
        for (QAction* item : menuBar.actions()) {
            if (!item->isVisible()) continue;
            const QRect at = menuBar.actionGeometry(item);
            if (at.isEmpty() || !menuBar.rect().contains(at))
                Report(menuBar, QStringLiteral("menu bar has no room for the item"), item->text());
        }
        const auto* more = menuBar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        if (more != nullptr && more->isVisible())
            Report(menuBar, QStringLiteral("menu bar puts items away"), QString());
    }

    // A body window's title on its frame's title bar, not cut short.
    void CheckTitle(QMdiSubWindow& frame) {
        QStyleOptionTitleBar option;
        option.initFrom(&frame);
        option.text = frame.windowTitle();
        option.icon = frame.windowIcon();
        option.titleBarFlags = frame.windowFlags();
        option.subControls = QStyle::SC_All;
        option.rect.setHeight(frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option,
                                                         &frame));
        const QRect room = frame.style()->subControlRect(QStyle::CC_TitleBar, &option,
                                                         QStyle::SC_TitleBarLabel, &frame);
        const int needed = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                               .horizontalAdvance(option.text);
        if (needed > room.width())
            Report(frame,
                   QStringLiteral("title needs %1 pixels, has %2").arg(needed).arg(room.width()),
                   option.text);
    }

    // -------------------------------------------------- untranslated texts

    void CheckTexts(QWidget& widget) {
        if (language_.name.isEmpty()) return;
        QStringList texts = {widget.accessibleName(), widget.accessibleDescription(),
                             widget.toolTip(), TextOf(widget)};
        if (widget.isWindow()) texts << widget.windowTitle();
        if (const auto* line = qobject_cast<const QLineEdit*>(&widget))
            texts << line->placeholderText();
        if (const auto* edit = qobject_cast<const QPlainTextEdit*>(&widget))
            texts << edit->toPlainText();
        if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
            for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
        }
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget)) {
            texts << accessible->text(QAccessible::Name)
                  << accessible->text(QAccessible::Description);
        }
        if (auto* menuBar = qobject_cast<QMenuBar*>(&widget))
            AddMenuTexts(menuBar->actions(), texts);
        QSet<QString> checked;
        for (const QString& text : std::as_const(texts)) {
            const QString shown = Shown(text);
            if (!shown.isEmpty() && !checked.contains(shown)) CheckTranslated(widget, shown);
            checked.insert(shown);
        }
    }

    static void AddMenuTexts(const QList<QAction*>& items, QStringList& texts) {
        for (const QAction* item : items) {
            texts << item->text() << item->toolTip();
            if (item->menu() != nullptr) AddMenuTexts(item->menu()->actions(), texts);
        }
    }

    // `shown` as Shown() gives it.
    void CheckTranslated(QWidget& widget, const QString& shown) {
        if (language_.untranslated.contains(shown)) {
            Report(widget, QStringLiteral("shows an English text untranslated"), shown);
            return;
        }
        for (const QString& sentence : language_.sentences) {
            if (shown.contains(sentence)) {
                Report(widget, QStringLiteral("shows an English sentence untranslated"), sentence);
                return;
            }
        }
    }

    const Language& language_;
    QWidget* window_ = nullptr;
    QString windowName_;
    QStringList problems_;
    QStringList fitted_;
};

// Fails the test with every problem found, one to a line; lists, as
// information, each text drawn smaller than designed to fit.
#define ZEL_VERIFY_FITS(check)                                                                     \
    do {                                                                                           \
        for (const QString& fitted : (check).Fitted()) qInfo().noquote() << fitted;                \
        for (const QString& problem : (check).Problems()) qInfo().noquote() << problem;            \
        QVERIFY2((check).Problems().isEmpty(),                                                     \
                 qPrintable(                                                                       \
                     QStringLiteral("%1 problems, listed above").arg((check).Problems().size()))); \
    } while (false)

}  // namespace

class FitTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void HubFits_data() { AddLanguageRows(); }
    void HubFits();
    void EntryWindowsFit_data() { AddLanguageRows(); }
    void EntryWindowsFit();
    void EveryReadingFits_data() { AddLanguageRows(); }
    void EveryReadingFits();
    void AboutWindowFits_data() { AddLanguageRows(); }
    void AboutWindowFits();
    void ExitScreenFitsEachPrompt_data() { AddLanguageRows(); }
    void ExitScreenFitsEachPrompt();
    void EveryMessageFits_data() { AddLanguageRows(); }
    void EveryMessageFits();
    void CentredTextsKeepTheirCentre_data() { AddLanguageRows(); }
    void CentredTextsKeepTheirCentre();

private:
    // The language of the current row, installed until the row ends.
    std::unique_ptr<Translations> translations_;
    Language language_;
};

// ZEL_FIT_FONT names the font the run is for (its ctest entry points
// fontconfig at it): the windows' fonts must really be drawn in it, not in a
// fallback that fontconfig found when it is missing.
void FitTest::initTestCase() {
    test::QuietOffscreenNotices();
    Application::ConfigureProcess();
    const QString expected = qEnvironmentVariable("ZEL_FIT_FONT");
    if (expected.isEmpty()) return;
    for (const bool bold : {false, true}) {
        const QFontInfo drawn(DesignFont(kLargePoints, bold));
        // With its foundry where two foundries give the family: "URW Gothic
        // [UKWN]".
        QVERIFY2(drawn.family() == expected ||
                     drawn.family().startsWith(expected + QStringLiteral(" [")),
                 qPrintable(QStringLiteral("the design's font is drawn in %1, not in %2: is %2 "
                                           "installed, and FONTCONFIG_FILE set?")
                                .arg(drawn.family(), expected)));
    }
    qInfo().noquote() << QStringLiteral("Measuring in %1").arg(expected);
}

void FitTest::init() {
    QFETCH(QString, language);
    translations_.reset();
    translations_ = std::make_unique<Translations>(language.isEmpty() ? QStringList()
                                                                      : QStringList{language});
    QCOMPARE(translations_->Language(), language);
    QString error;
    language_ = ReadLanguage(language, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Maximised on the test screen, as the program opens it, then restored to its
// designed size.
void FitTest::HubFits() {
    RunningApplication run;
    QVERIFY(run.Start());
    HubWindow* hub = run.hub();
    QVERIFY(hub->isMaximized());
    FitCheck check(language_);
    check.CheckWindow(*hub, QStringLiteral("the hub, maximised"));
    hub->showNormal();
    QTRY_VERIFY(!hub->isMaximized());
    QTRY_COMPARE(hub->centralWidget()->width(), Px(hub_design::kRestoredClientArea.width));
    check.CheckWindow(*hub, QStringLiteral("the hub, restored"));
    ZEL_VERIFY_FITS(check);
}

void FitTest::EntryWindowsFit() {
    RunningApplication run;
    QVERIFY(run.Start());
    FitCheck check(language_);
    for (const BodyId body : kAllBodies) {
        run.Control<QPushButton>(HubWindow::OptionButtonName(static_cast<int>(body)))->click();
        QWidget* entry = run.Entry(body);
        QVERIFY(entry != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(entry));
        check.CheckWindow(*entry, entry->objectName());
    }
    ZEL_VERIFY_FITS(check);
}

// Each body's display window as Find shows it, for each sign (with its
// paragraph, or the default paragraph where the body has none for it), and
// as it is made, with the default paragraph and no sign.
void FitTest::EveryReadingFits() {
    RunningApplication run;
    QVERIFY(run.Start());
    FitCheck check(language_);
    for (const BodyId body : kAllBodies) {
        std::vector<std::optional<ZodiacSign>> readings = {std::nullopt};
        for (int sign = 0; sign < kSignCount; ++sign)
            readings.push_back(static_cast<ZodiacSign>(sign));
        for (const std::optional<ZodiacSign>& sign : readings) {
            auto* display = new DisplayWindow(body, run.application, nullptr);
            QString name = display->objectName();
            if (sign) {
                const Reading reading = ComposeReading(body, SignText(*sign));
                display->SetDescription(Translated(text_group::kCatalogue,
                                                   reading.descriptionText));
                display->SetSign(Translated(text_group::kSigns, reading.signText));
                name += QStringLiteral(" in ") + FromUtf8(SignText(*sign));
            } else {
                name += QStringLiteral(" as made");
            }
            run.application.ShowBodyWindow(display);
            QVERIFY(QTest::qWaitForWindowExposed(display));
            check.CheckWindow(*display, name);
            FrameOf(display)->close();
            FlushDeletes();
        }
    }
    ZEL_VERIFY_FITS(check);
}

void FitTest::AboutWindowFits() {
    test::RecordingUrlOpener urls;
    PageLauncher launcher(urls);
    AboutWindow about(launcher);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    FitCheck check(language_);
    check.CheckWindow(about, about.objectName());
    ZEL_VERIFY_FITS(check);
}

void FitTest::ExitScreenFitsEachPrompt() {
    test::RecordingUrlOpener urls;
    PageLauncher launcher(urls);
    test::RecordingMessageBoxes messages;
    FitCheck check(language_);
    for (int prompt = 0; prompt < ExitScreen::kPromptCount; ++prompt) {
        ExitScreen screen(launcher, messages, {}, prompt);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        check.CheckWindow(screen, QStringLiteral("frmExitScreen, prompt %1").arg(prompt));
    }
    ZEL_VERIFY_FITS(check);
}

// A real message box for every message the program has: what validation and
// the name filter say, the start-up's messages and the update reminder's
// question (every text of their groups in the translation files, so a new
// one is taken in), and the exit form's checks. The box lies on the screen,
// its text whole.
void FitTest::EveryMessageFits() {
    namespace ed = exit_screen_design;
    // Each text with its group, and whether it asks Yes or No.
    struct Text {
        QByteArray group;
        QByteArray source;
        bool question;
    };
    QList<Text> texts;
    QString error;
    // The English texts are the same in every file; the German file is read
    // for them, whichever language this row is.
    for (const TranslationMessage& message :
         ReadTranslationFile(TranslationFile(QStringLiteral("de")), &error)) {
        if (message.group == QLatin1String(text_group::kValidation) ||
            message.group == QLatin1String(start_up_design::kTextGroup))
            texts.append({message.group.toUtf8(), message.source.toUtf8(),
                          message.source == QLatin1String(start_up_design::kUpdateQuestion)});
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!texts.isEmpty());
    for (const ed::Field& field : ed::kFields)
        texts.append({ed::kTextGroup, field.missingMessage, false});
    for (const char* text : {ed::kBlankInAddress, ed::kSameAddresses, ed::kImproperAddress})
        texts.append({ed::kTextGroup, text, false});

    FitCheck check(language_);
    QtMessageBoxes boxes;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList unopened;
    for (const Text& message : std::as_const(texts)) {
        const QString text = Translated(message.group.constData(),
                                        std::string_view(message.source.constData()));
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            seen = true;
            check.CheckWindow(*box, QStringLiteral("message box"));
            if (box->width() > screen.width() || box->height() > screen.height())
                unopened << QStringLiteral("%1x%2 on a %3x%4 screen: %5")
                                .arg(box->width())
                                .arg(box->height())
                                .arg(screen.width())
                                .arg(screen.height())
                                .arg(text);
            box->done(0);
        });
        if (message.question)
            boxes.AskYesNo(nullptr, text);
        else
            boxes.Show(nullptr, MessageBoxes::Icon::Information, text);
        if (!seen) unopened << QStringLiteral("no box for: ") + text;
    }
    QVERIFY2(unopened.isEmpty(), qPrintable(unopened.join(u'\n')));
    ZEL_VERIFY_FITS(check);
}

// The texts the design centres over what they name keep the English text's
// centre in every language, longer or shorter: the captions over the day,
// month and year lists, and the epithet and placement line over a fast
// body's centred paragraph.
void FitTest::CentredTextsKeepTheirCentre() {
    RunningApplication run;
    QVERIFY(run.Start());
    QStringList offCentre;
    // The label shows `english` translated; the English text, at `at`, has
    // its centre where the translation's is.
    const auto check = [&](QWidget& window, const char* name, const QString& english,
                           TwipPoint at) {
        auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
        if (label == nullptr) {
            offCentre << window.objectName() + QStringLiteral(": no ") + QLatin1String(name);
            return;
        }
        const QFontMetrics metrics = label->fontMetrics();
        // The label is as wide as its text and its edges.
        const int edges = label->width() - metrics.size(0, label->text()).width();
        double designed = at.ToPixels().x() + (metrics.size(0, english).width() + edges) / 2.0;
        // Mirrored, in a language that reads right to left.
        if (label->isRightToLeft()) designed = label->parentWidget()->width() - designed;
        const double shown = label->x() + label->width() / 2.0;
        if (std::abs(shown - designed) > 1)
            offCentre << QStringLiteral("%1, %2: \"%3\" centred at %4, \"%5\" at %6")
                             .arg(window.objectName(), label->objectName(), label->text())
                             .arg(shown)
                             .arg(english)
                             .arg(designed);
    };
    for (const BodyId body : kAllBodies) {
        run.Control<QPushButton>(HubWindow::OptionButtonName(static_cast<int>(body)))->click();
        QWidget* entry = run.Entry(body);
        QVERIFY(entry != nullptr);
        for (const InputCaption& caption : kEntryBirthCaptions)
            if (caption.centred)
                check(*entry, caption.name, QString::fromLatin1(caption.text), caption.at);

        const DisplayDesign& design = GetDisplayDesign(body);
        if (!design.descriptionAlignment.testFlag(Qt::AlignHCenter)) continue;
        const BodyProfile& profile = GetBodyProfile(body);
        DisplayWindow display(body, run.application, nullptr);
        if (design.epithet && profile.knownAsLine)
            check(display, kDisplayEpithetName, FromUtf8(*profile.knownAsLine), *design.epithet);
        check(display, kDisplayPlacementLineName, FromUtf8(profile.placementLine),
              design.placementLine);
    }
    QVERIFY2(offCentre.isEmpty(), qPrintable(offCentre.join(u'\n')));
}

}  // namespace zel

QTEST_MAIN(zel::FitTest)
#include "fit_test.moc"
