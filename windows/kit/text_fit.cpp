#include "windows/kit/text_fit.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>
#include <QVariant>
#include <QtMath>

#include <algorithm>

#include "windows/kit/captioned_panel.h"
#include "windows/kit/design_types.h"
#include "windows/kit/flat_button.h"

namespace zel {
namespace {

// A text as drawn: with Qt::TextShowMnemonic or Qt::TextHideMnemonic, an
// access key's "&" gone and "&&" a plain "&", the access key's position in
// `key` (or -1); every line break one of QTextLayout's, or with
// Qt::TextSingleLine a space.
QString DrawnText(const QString& text, int flags, int* key) {
    *key = -1;
    QString drawn;
    drawn.reserve(text.size());
    const bool mnemonics = (flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)) != 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (mnemonics && text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != u'&' && *key < 0 && (flags & Qt::TextShowMnemonic) != 0)
                *key = static_cast<int>(drawn.size());
        }
        if (text[i] == u'\n' || text[i] == u'\r')
            drawn += (flags & Qt::TextSingleLine) != 0 ? QChar(u' ') : QChar(QChar::LineSeparator);
        else
            drawn += text[i];
    }
    return drawn;
}

// Lays the text out in lines of `room`'s width, LinePitch() high, and
// returns the rectangle they take in `room`.
QRect LayOut(QTextLayout& layout, const QFont& font, const QRect& room, int flags,
             const QString& text) {
    int key = -1;
    layout.setText(DrawnText(text, flags, &key));
    layout.setFont(font);
    QTextOption option(Qt::Alignment(flags) & Qt::AlignHorizontal_Mask);
    option.setWrapMode((flags & Qt::TextWrapAnywhere) != 0 ? QTextOption::WrapAnywhere
                       : (flags & Qt::TextWordWrap) != 0   ? QTextOption::WordWrap
                                                           : QTextOption::ManualWrap);
    if ((flags & Qt::TextForceRightToLeft) != 0)
        option.setTextDirection(Qt::RightToLeft);
    else if ((flags & Qt::TextForceLeftToRight) != 0)
        option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    if (key >= 0) {
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        layout.setFormats({{key, 1, underlined}});
    }
    // Each line's baseline where it would lie in lines of the pitch with
    // the font's ascent and descent in their proportion.
    const QFontMetrics metrics(font);
    const int pitch = LinePitch(font);
    const int ascent = qRound(metrics.ascent() * static_cast<double>(pitch) /
                              std::max(1, metrics.ascent() + metrics.descent()));
    layout.beginLayout();
    int lines = 0;
    qreal width = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0, lines * pitch + ascent - line.ascent()));
        width = std::max(width, line.naturalTextWidth());
        ++lines;
    }
    layout.endLayout();
    const QSize size(qCeil(width), lines * pitch);
    QRect taken(room.topLeft(), size);
    if ((flags & Qt::AlignHCenter) != 0)
        taken.moveLeft(room.left() + (room.width() - size.width()) / 2);
    else if ((flags & Qt::AlignRight) != 0)
        taken.moveRight(room.right());
    if ((flags & Qt::AlignVCenter) != 0)
        taken.moveTop(room.top() + (room.height() - size.height()) / 2);
    else if ((flags & Qt::AlignBottom) != 0)
        taken.moveBottom(room.bottom());
    return taken;
}

// Whether the font's own line spacing is wider than LinePitch().
bool Tightened(const QFont& font) { return LinePitch(font) < QFontMetrics(font).lineSpacing(); }

// Whether a text on one line, an access key's "&" shown as such, fits
// `room` across.
bool FitsAcross(const QWidget& control, const QString& text, int room) {
    return control.fontMetrics().size(Qt::TextShowMnemonic, text).width() <= room;
}

// Whether the control's text fits its room in the control's present font;
// true for a control this does not fit.
bool Fits(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty()) return true;
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        if (label->wordWrap()) {
            // A rich text lays itself out as a document, which this does not
            // measure.
            if (label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
                return true;
            // Its lines as the label draws them, an access key's "&" shown as
            // such where the label has a buddy.
            int flags = static_cast<int>(label->alignment()) | Qt::TextWordWrap;
            if (label->buddy() != nullptr) flags |= Qt::TextShowMnemonic;
            const QRect needed = TextRect(label->font(), room, flags, label->text());
            return needed.height() <= room.height() && needed.width() <= room.width();
        }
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
    if (Fits(control)) return;
    const QFont smallest = control.font();
    for (int spacing = 99; spacing >= kTightestSpacing; --spacing) {
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
        control.setFont(font);
        if (Fits(control)) return;
    }
    control.setFont(smallest);
}

int LinePitch(const QFont& font) {
    const int own = QFontMetrics(font).lineSpacing();
    return std::min(own, static_cast<int>(kVerdanaLineSpacing * QFontInfo(font).pixelSize()));
}

QRect TextRect(const QFont& font, const QRect& room, int flags, const QString& text) {
    if (!Tightened(font)) return QFontMetrics(font).boundingRect(room, flags, text);
    QTextLayout layout;
    return LayOut(layout, font, room, flags, text);
}

void DrawText(QPainter& painter, const QFont& font, const QRect& room, int flags,
              const QString& text) {
    if (!Tightened(font)) {
        painter.save();
        painter.setFont(font);
        painter.drawText(room, flags, text);
        painter.restore();
        return;
    }
    QTextLayout layout;
    const QRect taken = LayOut(layout, font, room, flags, text);
    // The lines are laid out as wide as the room, each aligned within it.
    layout.draw(&painter, QPointF(room.left(), taken.top()));
}

}  // namespace zel
