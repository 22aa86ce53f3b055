#include "windows/kit/flat_combo_box.h"

#include <qdrawutil.h>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "windows/kit/access_keys.h"
#include "windows/kit/flat_painting.h"

namespace zel {
namespace {

// Between the edge and the text.
constexpr int kTextPaddingX = 4;
constexpr int kTextPaddingY = 1;
// The drop-down arrow's part of the field, at its right.
constexpr int kDropDownWidth = 16;
// The drop-down part's edges, in QColor::lighter's and darker's terms.
constexpr int kLightEdge = 115;
constexpr int kDarkEdge = 150;
constexpr int kShadowEdge = 300;
// Between the drop-down part's edge and its arrow.
constexpr int kArrowInset = 3;
// What a list's text needs at least, and around it, whatever its font.
constexpr int kLeastTextHeight = 14;
constexpr int kTextMargin = 2;
// A style sheet without a rule, yet not empty.
constexpr char kNoRules[] = "/* no rules */";

// One palette of the same colours as `palette`, the same object every time.
// The style keeps the arrows it draws in Qt's pixmap cache under keys made
// from the palette object's identity, not its colours, and every new list
// has a palette object of its own: each window's lists would add entries
// that nothing ever asks for again, and since the cache's bound counts only
// their pixels, their keys and bookkeeping would pile up for the whole run.
// Lists of the same colours share one palette here instead, so the arrows
// are drawn once per colour scheme and the cache holds one entry each. The
// colours are all the style draws with, so not a pixel changes.
const QPalette& SharedPalette(const QPalette& palette) {
    // As many as there are colour schemes: a handful.
    static std::vector<QPalette> shared;
    const auto found = std::find(shared.begin(), shared.end(), palette);
    if (found != shared.end()) return *found;
    return shared.emplace_back(palette);
}

// What a screen reader learns of the list: a combo box named by its caption
// (its accessible name or the label whose buddy it is) whose value is the
// current item, also offered as read-only text. While the list has the
// focus, all of that text is selected, as a field's text is when Tab
// reaches it, and goes unselected when the focus leaves, as a field's does:
// Orca's where-am-I in the name box reads on into every selected text that
// follows it, and read the lists' values as part of the name.
class FlatComboBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit FlatComboBoxAccessible(FlatComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Value();
        return QAccessibleWidget::text(kind);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = index < selectionCount() ? characterCount() : 0;
    }
    int selectionCount() const override {
        return widget()->hasFocus() && !Value().isEmpty() ? 1 : 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return Value().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Value().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString Value() const { return static_cast<const FlatComboBox*>(widget())->currentText(); }
};

QAccessibleInterface* MakeFlatComboBoxAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(FlatComboBox::staticMetaObject.className()))
        return new FlatComboBoxAccessible(static_cast<FlatComboBox*>(object));
    return nullptr;
}

}  // namespace

FlatComboBox::FlatComboBox(QWidget* parent) : QComboBox(parent) {
    static const bool accessibleAsText = [] {
        QAccessible::installFactory(MakeFlatComboBoxAccessible);
        return true;
    }();
    Q_UNUSED(accessibleAsText);
    connect(this, &QComboBox::currentTextChanged, this, &FlatComboBox::ReportValue);
}

// The new value goes in front of the old one, which then goes: Orca speaks
// inserted text that is selected, and says nothing of text removed that is
// not what it last knew as selected.
void FlatComboBox::ReportValue(const QString& value) {
    const QString previous = std::exchange(reportedValue_, value);
    if (std::exchange(pickFollows_, false)) return;
    if (!value.isEmpty()) {
        QAccessibleTextInsertEvent inserted(this, 0, value);
        QAccessible::updateAccessibility(&inserted);
    }
    if (!previous.isEmpty()) {
        QAccessibleTextRemoveEvent removed(this, static_cast<int>(value.size()), previous);
        QAccessible::updateAccessibility(&removed);
    }
}

void FlatComboBox::keyPressEvent(QKeyEvent* event) {
    if (IsAccessKeyPress(*event)) {
        event->ignore();
        return;
    }
    // A typed character picks the next item that begins with the text typed
    // so far, which Qt looks for in the drop-down's view, moving the view's
    // current item even while the view is hidden. The view then reports
    // that item as having the focus, and Orca, taking the focus to be there,
    // said nothing more of the list's value: not of the keys that followed,
    // Down or Up, until Tab left the list and came back. The view's
    // selection keeps track of the search all the same; the view itself,
    // and so the screen reader, hears nothing of it until it is shown.
    const bool typed = event->key() != Qt::Key_Space && !event->text().isEmpty() &&
                       event->text().front().isPrint();
    const QSignalBlocker unheard(typed && !view()->isVisible() ? view()->selectionModel()
                                                               : nullptr);
    QComboBox::keyPressEvent(event);
}

// An item picked from the open list becomes the value once the list has
// closed and Qt has given the focus back to the field, which a screen reader
// reads with its value: the value is not reported again as new text. It
// comes, if at all, before the event loop runs again.
void FlatComboBox::hidePopup() {
    QComboBox::hidePopup();
    pickFollows_ = true;
    QTimer::singleShot(0, this, [this] { pickFollows_ = false; });
}

int FlatComboBox::FittingHeight() const {
    const int text = std::max(static_cast<int>(std::ceil(QFontMetricsF(font()).height())),
                              kLeastTextHeight);
    return text + kTextMargin + 2 * (kTextPaddingY + kFlatEdgeWidth);
}

QRect FlatComboBox::TextRoom() const {
    const int insetX = kFlatEdgeWidth + kTextPaddingX;
    const int insetY = kFlatEdgeWidth + kTextPaddingY;
    QRect field = rect().adjusted(insetX, insetY, -insetX, -insetY);
    field.setRight(field.right() - kDropDownWidth);
    return QStyle::visualRect(layoutDirection(), rect(), field);
}

QString FlatComboBox::DropDownStyleSheet() const {
    const QString field = palette().color(QPalette::Base).name();
    const QString text = palette().color(QPalette::Text).name();
    return QStringLiteral(
               "QComboBox { background-color: %1; color: %2; border: 1px solid %2;"
               " padding: %3px %4px; }\n"
               "QAbstractItemView { background-color: %1; color: %2;"
               " selection-background-color: %2; selection-color: %1; }")
        .arg(field, text)
        .arg(kTextPaddingY)
        .arg(kTextPaddingX);
}

void FlatComboBox::showPopup() {
    if (styleSheet().isEmpty()) {
        // Qt's style-sheet style keeps what it works out for a control until
        // the control goes, but for the drop-down's window and its view's
        // viewport, which it counts as parts of the list and the view, it
        // keeps it for the whole run: each list that dropped down would
        // leave about a kilobyte behind. Style sheets of their own, with no
        // rules, make them controls in their own right, forgotten when they
        // go, and change nothing they show.
        view()->window()->setStyleSheet(QLatin1String(kNoRules));
        view()->viewport()->setStyleSheet(QLatin1String(kNoRules));
        setStyleSheet(DropDownStyleSheet());
    }
    QComboBox::showPopup();
    // Qt names the highlighted item as the focus before the drop-down is on
    // screen, and a screen reader passes over an item it cannot see: named
    // again now, it is heard as the list drops down.
    if (view()->isVisible() && currentIndex() >= 0) {
        QAccessibleEvent focus(view(), QAccessible::Focus);
        focus.setChild(currentIndex());
        QAccessible::updateAccessibility(&focus);
    }
}

// Painted here even once the list has its style sheet for its drop-down:
// the style sheet would paint the same pixels, but with a palette made for
// this list alone, under which the style would cache its arrow once more for
// every list that has dropped down.
void FlatComboBox::paintEvent(QPaintEvent*) {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    PaintEdge(painter, rect(), palette().color(QPalette::Text));

    // The drop-down part: a raised face of the field's colour around the
    // desktop's arrow, its edges in shades of the face, the inner light
    // edge the face itself.
    // On the side the text ends on: at the left in a list that reads right
    // to left.
    const QRect dropDown = QStyle::visualRect(layoutDirection(), rect(),
                                              QRect(width() - kFlatEdgeWidth - kDropDownWidth,
                                                    kFlatEdgeWidth, kDropDownWidth,
                                                    height() - 2 * kFlatEdgeWidth));
    const QColor faceColour = palette().color(QPalette::Button);
    QPalette shades = option.palette;
    shades.setColor(QPalette::Button, faceColour.lighter(kLightEdge));
    shades.setColor(QPalette::Light, faceColour);
    shades.setColor(QPalette::Dark, faceColour.darker(kDarkEdge));
    shades.setColor(QPalette::Shadow, faceColour.darker(kShadowEdge));
    const QBrush face(faceColour);
    qDrawWinButton(&painter, dropDown, shades, false, &face);
    QStyleOption arrow = option;
    arrow.palette = SharedPalette(option.palette);
    arrow.rect = dropDown.adjusted(kArrowInset, kArrowInset, -kArrowInset, -kArrowInset);
    arrow.state = option.state & (QStyle::State_Enabled | QStyle::State_HasFocus);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);

    const QRect field = TextRoom();
    painter.setClipRect(field);
    style()->drawItemText(&painter, field,
                          QStyle::visualAlignment(layoutDirection(), option.textAlignment),
                          palette(), isEnabled(), option.currentText, QPalette::Text);
}

}  // namespace zel
