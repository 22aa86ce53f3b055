// A text in a room of the design's size (windows/kit/text_fit.h): where it
// fits, its control keeps the design's font to the pixel; where it does not,
// the font is the largest quarter-point size down to the smallest the
// designs use at which it fits, and never smaller; at the smallest size, its
// letters a few percent closer where that makes it fit. Each kind of control
// it fits is tried with a text that fits, one a little too long, one far too
// long, and one already in the smallest size; a wrapped label by its lines.
// And text is drawn in lines no higher than Verdana's: as Qt draws it in
// DejaVu Sans, and in Noto Sans and URW Gothic within the lines' rectangle.
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QtTest>
#include <functional>
#include <memory>

#include "windows/kit/application_style.h"
#include "windows/kit/captioned_panel.h"
#include "windows/kit/design_types.h"
#include "windows/kit/design_widgets.h"
#include "windows/kit/flat_button.h"
#include "windows/kit/link_label.h"
#include "windows/kit/text_fit.h"

using namespace zel;

namespace {

enum class Kind { Label, BuddiedLabel, FlatButton, PushButton, CheckBox, CaptionedPanel, GroupBox };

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
    case Kind::BuddiedLabel: {
        // A field's caption: its "&" marks the access key to the field.
        auto label = std::make_unique<QLabel>(text);
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(new QLineEdit(label.get()));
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
// the control draws it: a label without a buddy shows an "&" as it is, one
// with a buddy underlines the access key instead, and a group box's style
// sizes the caption's box to the text.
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
    if (const auto* label = qobject_cast<const QLabel*>(&control);
        label != nullptr && label->buddy() == nullptr)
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
    void setsLettersCloserOnlyWhereThatFits_data();
    void setsLettersCloserOnlyWhereThatFits();
    void fitsAWrappedLabelByItsLines_data();
    void fitsAWrappedLabelByItsLines();
    void theBuildersFitWhatTheyWrap_data();
    void theBuildersFitWhatTheyWrap();
    void drawsAsQtWhereTheFontsLinesAreNoHigherThanVerdanas_data();
    void drawsAsQtWhereTheFontsLinesAreNoHigherThanVerdanas();
    void drawsTallerFontsInVerdanasLines_data();
    void drawsTallerFontsInVerdanasLines();
    void theStyleDrawsALabelsLinesSo_data();
    void theStyleDrawsALabelsLinesSo();
};

void TextFitTest::fitsTheLargestSizeThatFits_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<double>("points");  // as designed
    QTest::addColumn<double>("roomAt");  // the room the text takes at this size...
    QTest::addColumn<int>("extra");      // ...and these pixels more
    QTest::addColumn<bool>("kept");      // whether the design's font stays
    const QList<QPair<const char*, Kind>> kinds = {{"label", Kind::Label},
                                                   {"label with a buddy", Kind::BuddiedLabel},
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

// At the smallest size, a text a few pixels too wide is drawn with its
// letters closer, no closer than it needs; one that closer letters would not
// fit either stays as it is.
void TextFitTest::setsLettersCloserOnlyWhereThatFits_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("extra");  // pixels beyond the room the text takes
    QTest::addColumn<bool>("closer");
    const QList<QPair<const char*, Kind>> kinds = {{"label", Kind::Label},
                                                   {"label with a buddy", Kind::BuddiedLabel},
                                                   {"flat button", Kind::FlatButton},
                                                   {"push button", Kind::PushButton},
                                                   {"check box", Kind::CheckBox},
                                                   {"captioned panel", Kind::CaptionedPanel},
                                                   {"group box", Kind::GroupBox}};
    for (const auto& [name, kind] : kinds) {
        const QString row = QString::fromLatin1(name);
        QTest::newRow(qPrintable(row + QStringLiteral(", two pixels too wide")))
            << kind << -2 << true;
        QTest::newRow(qPrintable(row + QStringLiteral(", a tenth too wide")))
            << kind << -17 << false;
    }
}

void TextFitTest::setsLettersCloserOnlyWhereThatFits() {
    QFETCH(Kind, kind);
    QFETCH(int, extra);
    QFETCH(bool, closer);

    const QFont smallest = DesignFont(kSmallPoints, true);
    std::unique_ptr<QWidget> probe = Make(kind, kCaption, smallest, 1000);
    const int width = 1000 - Room(*probe) + Needed(*probe, kCaption) + extra;
    std::unique_ptr<QWidget> control = Make(kind, kCaption, smallest, width);
    FitTextToRoom(*control);

    QCOMPARE(control->font().pointSizeF(), kSmallPoints);
    QVERIFY(!control->property(kDesignedPointsProperty).isValid());
    if (!closer) {
        QCOMPARE(control->font(), smallest);
        return;
    }
    const int spacing = qRound(control->font().letterSpacing());
    QCOMPARE(control->font().letterSpacingType(), QFont::PercentageSpacing);
    QVERIFY2(spacing < 100 && spacing >= kTightestSpacing, qPrintable(QString::number(spacing)));
    QVERIFY(Needed(*control, kCaption) <= Room(*control));
    // A percent wider would not fit.
    QFont wider = control->font();
    wider.setLetterSpacing(QFont::PercentageSpacing, spacing + 1);
    control->setFont(wider);
    QVERIFY(Needed(*control, kCaption) > Room(*control));
}

// A wrapped label fits when its lines lie within it at its width: one that
// has room for them keeps its font; one a line short takes the largest size
// whose lines fit, down to the smallest. Measured here in DejaVu Sans, whose
// lines Qt draws as they are.
void TextFitTest::fitsAWrappedLabelByItsLines_data() {
    QTest::addColumn<double>("points");  // as designed
    QTest::addColumn<int>("shortBy");    // pixels fewer than the lines need
    QTest::addColumn<bool>("kept");
    QTest::newRow("room for its lines") << kDesigned << 0 << true;
    QTest::newRow("a pixel short") << kDesigned << 1 << false;
    QTest::newRow("a line short") << kDesigned << -1 << false;
    QTest::newRow("a line short in the smallest size") << kSmallPoints << -1 << true;
}

void TextFitTest::fitsAWrappedLabelByItsLines() {
    QFETCH(double, points);
    QFETCH(int, shortBy);
    QFETCH(bool, kept);
    const QString text = QStringLiteral(
        "A paragraph much longer than the label is wide, on several lines of it");
    constexpr int kWidth = 160;
    constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QFont designed = DesignFont(points, false);
    QCOMPARE(QFontInfo(designed).family(), QStringLiteral("DejaVu Sans"));
    const auto linesHigh = [&](const QFont& font) {
        return QFontMetrics(font).boundingRect(QRect(0, 0, kWidth, 1000), kFlags, text).height();
    };
    const int needed = linesHigh(designed);
    QVERIFY(needed >= 3 * QFontMetrics(designed).lineSpacing());

    QLabel label(text);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setFont(designed);
    const int height = shortBy >= 0 ? needed - shortBy
                                    : needed - QFontMetrics(designed).lineSpacing();
    label.setGeometry(0, 0, kWidth, height);
    FitTextToRoom(label);

    if (kept) {
        QCOMPARE(label.font(), designed);
        QVERIFY(!label.property(kDesignedPointsProperty).isValid());
        return;
    }
    const double fitted = label.font().pointSizeF();
    QCOMPARE(label.property(kDesignedPointsProperty).toDouble(), points);
    QVERIFY(fitted < points);
    QVERIFY(fitted >= kSmallPoints);
    QFont larger = label.font();
    larger.setPointSizeF(fitted + kFitStep);
    QVERIFY2(linesHigh(label.font()) <= height || fitted == kSmallPoints,
             "the fitted size's lines run out of the label");
    QVERIFY2(linesHigh(larger) > height, "a larger size fits as well");
}

// A text block and a link, as the kit builds them for a design, a pixel
// shorter than their lines need in the design's font: built a size smaller.
void TextFitTest::theBuildersFitWhatTheyWrap_data() {
    QTest::addColumn<bool>("link");
    QTest::newRow("text block") << false;
    QTest::newRow("link") << true;
}

void TextFitTest::theBuildersFitWhatTheyWrap() {
    QFETCH(bool, link);
    const QString text = QStringLiteral(
        "A paragraph much longer than the label is wide, on several lines of it");
    const QFont designed = DesignFont(kDesigned, false);
    constexpr int kWidth = 160;
    const int needed = QFontMetrics(designed)
                           .boundingRect(QRect(0, 0, kWidth, 1000),
                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text)
                           .height();
    const TwipRect rect{0, 0, Twips(kWidth), Twips(needed - 1)};
    QWidget parent;
    const Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QLabel* label = link ? AddLink(&parent, QStringLiteral("lnk"), text, designed, rect, alignment)
                         : AddTextBlock(&parent, QStringLiteral("lbl"), text, designed, rect,
                                        alignment);
    QCOMPARE(label->height(), needed - 1);
    QVERIFY(label->font().pointSizeF() < kDesigned);
    QCOMPARE(label->property(kDesignedPointsProperty).toDouble(), kDesigned);
    QVERIFY(TextRect(label->font(), label->contentsRect(),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text)
                .height() <= label->height());
}

// What a text drawn by DrawText() puts on an image of `size`, in black.
QImage Drawn(const QSize& size, const std::function<void(QPainter&)>& draw) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    draw(painter);
    return image;
}

// The rows and columns of `image` with ink.
QRect Ink(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) ink |= QRect(x, y, 1, 1);
    return ink;
}

QFont Font(const QString& family, double points) {
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

void TextFitTest::drawsAsQtWhereTheFontsLinesAreNoHigherThanVerdanas_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("flags");
    // Every size a text is drawn in, from the designs' largest down to their
    // smallest, in DejaVu Sans, the stand-in on Debian, and Liberation Sans.
    for (const QString& family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")})
        for (double points = 12; points >= kSmallPoints; points -= kFitStep)
            for (const auto& [name, flags] :
                 {std::pair<const char*, int>{"wrapped",
                                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap},
                  std::pair<const char*, int>{"centred, with an access key",
                                              Qt::AlignCenter | Qt::TextShowMnemonic}})
                QTest::addRow("%s, %g points, %s", qPrintable(family), points, name)
                    << Font(family, points) << static_cast<int>(flags);
}

void TextFitTest::drawsAsQtWhereTheFontsLinesAreNoHigherThanVerdanas() {
    QFETCH(QFont, font);
    QFETCH(int, flags);
    QVERIFY2(QFontInfo(font).family() == font.family(),
             qPrintable(font.family() + QStringLiteral(" is not installed")));
    QCOMPARE(LinePitch(font), QFontMetrics(font).lineSpacing());
    const QString text = QStringLiteral("Find My &Ceres Astrology Sign, on lines of its own");
    const QRect room(4, 4, 150, 80);
    QCOMPARE(TextRect(font, room, flags, text), QFontMetrics(font).boundingRect(room, flags, text));
    const QImage ours = Drawn(QSize(160, 90),
                              [&](QPainter& p) { DrawText(p, font, room, flags, text); });
    const QImage qts = Drawn(QSize(160, 90), [&](QPainter& p) {
        p.setFont(font);
        p.drawText(room, flags, text);
    });
    QVERIFY(!Ink(ours).isEmpty());
    QVERIFY(ours == qts);
}

// Noto Sans and URW Gothic keep more room above their capitals than Verdana
// does: their lines are drawn Verdana's pitch apart, whole within the
// rectangle TextRect() gives, an access key's "&" not drawn.
void TextFitTest::drawsTallerFontsInVerdanasLines_data() {
    QTest::addColumn<QFont>("font");
    for (const QString& family : {QStringLiteral("Noto Sans"), QStringLiteral("URW Gothic")})
        for (const double points : {kSmallPoints, kLargePoints, kLargerPoints, 12.0})
            QTest::addRow("%s, %g points", qPrintable(family), points) << Font(family, points);
}

void TextFitTest::drawsTallerFontsInVerdanasLines() {
    QFETCH(QFont, font);
    QVERIFY2(QFontInfo(font).family().startsWith(font.family()),
             qPrintable(font.family() + QStringLiteral(" is not installed: build.sh installs it")));
    const int pitch = LinePitch(font);
    QCOMPARE(pitch, static_cast<int>(kVerdanaLineSpacing * QFontInfo(font).pixelSize()));
    QVERIFY(pitch < QFontMetrics(font).lineSpacing());

    // Three lines, with the letters that reach highest and lowest. (An
    // accented capital reaches above the line, in DejaVu Sans as well.)
    const QString text = QStringLiteral("&Hkdlfb Qujt\nJypq gTh\nfldb gjpqy Wk");
    const QRect room(10, 10, 300, 200);
    for (const int vertical : {int(Qt::AlignTop), int(Qt::AlignVCenter), int(Qt::AlignBottom)}) {
        const int flags = Qt::AlignLeft | vertical | Qt::TextShowMnemonic;
        const QRect lines = TextRect(font, room, flags, text);
        QCOMPARE(lines.height(), 3 * pitch);
        QVERIFY(room.contains(lines));
        const QRect ink = Ink(Drawn(QSize(320, 220),
                                    [&](QPainter& p) { DrawText(p, font, room, flags, text); }));
        // Up and down; across, a letter's ink may reach past its advance
        // (the tail of a "J"), as Qt draws it.
        QVERIFY2(ink.top() >= lines.top() && ink.bottom() <= lines.bottom(),
                 qPrintable(QStringLiteral("ink from %1 to %2, lines from %3 to %4")
                                .arg(ink.top())
                                .arg(ink.bottom())
                                .arg(lines.top())
                                .arg(lines.bottom())));
        // Three lines of ink, not one drawn over another.
        QVERIFY(ink.height() > 2 * pitch);
    }
    // The "&" of the access key takes no room.
    const QRect line(0, 0, 300, 40);
    const QRect key = TextRect(font, line, Qt::TextShowMnemonic, QStringLiteral("&Name"));
    QCOMPARE(key, TextRect(font, line, Qt::TextShowMnemonic, QStringLiteral("Name")));
    QVERIFY(key.width() < TextRect(font, line, 0, QStringLiteral("&Name")).width());
    QCOMPARE(key.height(), pitch);
}

// A label, wrapped or not, as the program's style draws it: its text in
// DrawText()'s lines within its contents.
void TextFitTest::theStyleDrawsALabelsLinesSo_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("Noto Sans, wrapped") << Font(QStringLiteral("Noto Sans"), kSmallPoints) << true;
    QTest::newRow("Noto Sans, one line")
        << Font(QStringLiteral("Noto Sans"), kSmallPoints) << false;
    QTest::newRow("DejaVu Sans, wrapped")
        << Font(QStringLiteral("DejaVu Sans"), kSmallPoints) << true;
}

void TextFitTest::theStyleDrawsALabelsLinesSo() {
    QFETCH(QFont, font);
    QFETCH(bool, wrapped);
    ApplicationStyle style;
    QLabel label(wrapped ? QStringLiteral("Co-brand this software for your site. Increase loyalty "
                                          "and traffic to your site.")
                         : QStringLiteral("Click here to visit Starloom"));
    label.setStyle(&style);
    label.setFont(font);
    label.setWordWrap(wrapped);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setGeometry(0, 0, 200, 3 * LinePitch(font));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    QImage shown(label.size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    label.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    const int flags = Qt::AlignLeft | Qt::AlignTop | (wrapped ? Qt::TextWordWrap : 0);
    const QImage expected = Drawn(label.size(), [&](QPainter& p) {
        DrawText(p, font, label.contentsRect(), flags, label.text());
    });
    QVERIFY(!Ink(shown).isEmpty());
    QVERIFY(shown == expected);
}

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
