// A text on one line in a room of the design's size (windows/kit/text_fit.h):
// where it fits, its control keeps the design's font to the pixel; where it
// does not, the font is the largest quarter-point size down to the smallest
// the designs use at which it fits, and never smaller. Each kind of control
// it fits is tried with a text that fits, one a little too long, one far too
// long, and one already in the smallest size.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QtTest>
#include <functional>
#include <memory>

#include "windows/kit/captioned_panel.h"
#include "windows/kit/design_types.h"
#include "windows/kit/flat_button.h"
#include "windows/kit/text_fit.h"

using namespace zel;

namespace {

enum class Kind { Label, FlatButton, PushButton, CheckBox, CaptionedPanel, GroupBox };

// The control, its text in `font`, at `width` pixels across.
std::unique_ptr<QWidget> Make(Kind kind, const QString& text, const QFont& font, int width) {
    std::unique_ptr<QWidget> control;
    switch (kind) {
    case Kind::Label: {
        auto label = std::make_unique<QLabel>(text);
        label->setTextFormat(Qt::PlainText);
        control = std::move(label);
        break;
    }
    case Kind::FlatButton:
        control = std::make_unique<FlatButton>(text);
        break;
    case Kind::PushButton:
        control = std::make_unique<QPushButton>(text);
        break;
    case Kind::CheckBox:
        control = std::make_unique<QCheckBox>(text);
        break;
    case Kind::CaptionedPanel:
        control = std::make_unique<CaptionedPanel>(text);
        break;
    case Kind::GroupBox:
        control = std::make_unique<QGroupBox>(text);
        break;
    }
    control->setFont(font);
    control->setGeometry(0, 0, width, 40);
    return control;
}

// The width the control's text takes, and the room the control gives it, as
// the control draws it: a label without a buddy shows an "&" as it is, and a
// group box's style sizes the caption's box to the text.
QRect GroupBoxCaption(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                       &box);
}
int Needed(const QWidget& control, const QString& text) {
    if (qobject_cast<const QLabel*>(&control) != nullptr)
        return control.fontMetrics().horizontalAdvance(text);
    if (const auto* box = qobject_cast<const QGroupBox*>(&control);
        box != nullptr && qobject_cast<const CaptionedPanel*>(&control) == nullptr)
        return GroupBoxCaption(*box).width();
    return control.fontMetrics().size(Qt::TextShowMnemonic, text).width();
}
int Room(const QWidget& control) {
    if (const auto* flat = qobject_cast<const FlatButton*>(&control))
        return flat->TextRoom().width();
    if (const auto* check = qobject_cast<const QCheckBox*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()
            ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
            .width();
    }
    if (const auto* panel = qobject_cast<const CaptionedPanel*>(&control)) {
        const QRect caption = panel->CaptionRect();
        return control.width() - caption.left() -
               (caption.width() - Needed(control, panel->title()));
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control))
        return control.width() - GroupBoxCaption(*box).left();
    return control.contentsRect().width();
}

QString TextOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    return static_cast<const QGroupBox&>(control).title();
}

bool FitsIn(QWidget& control, double points) {
    QFont font = control.font();
    font.setPointSizeF(points);
    control.setFont(font);
    return Needed(control, TextOf(control)) <= Room(control);
}

constexpr double kDesigned = 12;
// With an access key, as a button's caption has.
const QString kCaption = QStringLiteral("Find My &Ceres Astrology Sign");

}  // namespace

Q_DECLARE_METATYPE(Kind)

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void fitsTheLargestSizeThatFits_data();
    void fitsTheLargestSizeThatFits();
    void leavesAWrappedLabelAlone();
};

void TextFitTest::fitsTheLargestSizeThatFits_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<double>("points");  // as designed
    QTest::addColumn<double>("roomAt");  // the room the text takes at this size...
    QTest::addColumn<int>("extra");      // ...and these pixels more
    QTest::addColumn<bool>("kept");      // whether the design's font stays
    const QList<QPair<const char*, Kind>> kinds = {{"label", Kind::Label},
                                                   {"flat button", Kind::FlatButton},
                                                   {"push button", Kind::PushButton},
                                                   {"check box", Kind::CheckBox},
                                                   {"captioned panel", Kind::CaptionedPanel},
                                                   {"group box", Kind::GroupBox}};
    for (const auto& [name, kind] : kinds) {
        const QString row = QString::fromLatin1(name);
        QTest::newRow(qPrintable(row + QStringLiteral(", fits with room to spare")))
            << kind << kDesigned << kDesigned << 20 << true;
        QTest::newRow(qPrintable(row + QStringLiteral(", fits exactly")))
            << kind << kDesigned << kDesigned << 0 << true;
        QTest::newRow(qPrintable(row + QStringLiteral(", a little too long")))
            << kind << kDesigned << 10.5 << 0 << false;
        QTest::newRow(qPrintable(row + QStringLiteral(", far too long")))
            << kind << kDesigned << 5.0 << 0 << false;
        QTest::newRow(qPrintable(row + QStringLiteral(", too long in the smallest size")))
            << kind << kSmallPoints << 6.0 << 0 << true;
    }
}

void TextFitTest::fitsTheLargestSizeThatFits() {
    QFETCH(Kind, kind);
    QFETCH(double, points);
    QFETCH(double, roomAt);
    QFETCH(int, extra);
    QFETCH(bool, kept);

    // A room as wide as the text needs at `roomAt` points, plus `extra`.
    std::unique_ptr<QWidget> probe = Make(kind, kCaption, DesignFont(roomAt, true), 1000);
    const int width = 1000 - Room(*probe) + Needed(*probe, kCaption) + extra;

    std::unique_ptr<QWidget> control = Make(kind, kCaption, DesignFont(points, true), width);
    const QFont designed = control->font();
    FitTextToRoom(*control);

    if (kept) {
        QCOMPARE(control->font(), designed);
        QVERIFY(!control->property(kDesignedPointsProperty).isValid());
        return;
    }
    const double fitted = control->font().pointSizeF();
    QCOMPARE(control->property(kDesignedPointsProperty).toDouble(), points);
    QVERIFY(fitted < points);
    QVERIFY(fitted >= kSmallPoints);
    // The largest size that fits, or the smallest there is where none does.
    if (fitted > kSmallPoints || roomAt >= kSmallPoints) QVERIFY(FitsIn(*control, fitted));
    QVERIFY(!FitsIn(*control, fitted + kFitStep));
    if (roomAt < kSmallPoints) QCOMPARE(fitted, kSmallPoints);
}

// A wrapped text takes lines, not width: its font stays.
void TextFitTest::leavesAWrappedLabelAlone() {
    QLabel label(QStringLiteral("A paragraph much longer than the label is wide, on many lines"));
    label.setWordWrap(true);
    label.setFont(DesignFont(kDesigned, true));
    label.setGeometry(0, 0, 80, 20);
    FitTextToRoom(label);
    QCOMPARE(label.font().pointSizeF(), kDesigned);
    QVERIFY(!label.property(kDesignedPointsProperty).isValid());
}

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
