#include "windows/kit/text_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QVariant>

#include "windows/kit/captioned_panel.h"
#include "windows/kit/design_types.h"
#include "windows/kit/flat_button.h"

namespace zel {
namespace {

// Whether a text on one line, an access key's "&" shown as such, fits
// `room` across.
bool FitsAcross(const QWidget& control, const QString& text, int room) {
    return control.fontMetrics().size(Qt::TextShowMnemonic, text).width() <= room;
}

// Whether the control's text fits its room in the control's present font;
// true for a control this does not fit.
bool Fits(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->wordWrap() || label->text().isEmpty()) return true;
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        const int needed =
            label->buddy() != nullptr
                ? label->fontMetrics().size(Qt::TextShowMnemonic, label->text()).width()
                : label->fontMetrics().horizontalAdvance(label->text());
        return needed <= room.width();
    }
    if (const auto* flat = qobject_cast<const FlatButton*>(&control))
        return FitsAcross(control, flat->text(), flat->TextRoom().width());
    if (const auto* check = qobject_cast<const QCheckBox*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        return FitsAcross(
            control, check->text(),
            check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width());
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
        return FitsAcross(control, button->text(),
                          button->style()
                              ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                              .width());
    }
    if (const auto* panel = qobject_cast<const CaptionedPanel*>(&control))
        return panel->rect().contains(panel->CaptionRect());
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        if (box->title().isEmpty()) return true;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        // The style sizes the caption's box to its text.
        return box->rect().contains(box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                 QStyle::SC_GroupBoxLabel, box));
    }
    return true;
}

}  // namespace

void FitTextToRoom(QWidget& control) {
    if (Fits(control)) return;
    const double designed = control.font().pointSizeF();
    QFont font = control.font();
    while (font.pointSizeF() - kFitStep >= kSmallPoints - 0.001) {
        font.setPointSizeF(font.pointSizeF() - kFitStep);
        control.setFont(font);
        if (Fits(control)) break;
    }
    if (control.font().pointSizeF() != designed)
        control.setProperty(kDesignedPointsProperty, designed);
}

}  // namespace zel
