#include "body_design.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace zel {
namespace {

// The co-brand caption as designed: "&&" is a literal ampersand. The wide
// variant has four spaces between "details." and "Click".
constexpr char kCoBrandCaption[] =
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. "
    "Put your site's name &&  link here. See \"Help\" for details.Click Here for more info on "
    "co-branding.";
constexpr char kCoBrandWideCaption[] =
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. "
    "Put your site's name &&  link here. See \"Help\" for details.    Click Here for more info "
    "on co-branding.";
constexpr char kFullBrandCaption[] =
    "Home Business Opportunity. Start your own Internet business and make money online. Get "
    "this software fully branded for your website. Click here for more details.";
constexpr char kBannerCaption[] =
    "The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. "
    "Visit Starloom Now";

constexpr std::size_t Index(BodyId body) { return static_cast<std::size_t>(body); }

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// ------------------------------------------------------------ entry window
// Rows in BodyId order: Ceres, Eris, Juno, Quaoar, Sedna, Vesta.

constexpr std::array<EntryDesign, kBodyCount> kEntryDesigns = {{
    {   // Ceres: the only one with its top panel 120 twips down
        {7260, 5475}, 120, 720, 3735, 1320, 3000, {240, 180, 6735, 975}, 4560,
        {6000, 240, 1140, 465}, {120, 160, 5745, 615}, AdvertisingLink::CoBrand,
        {Rgb(0x804040), Rgb(0x3EBDEE), Rgb(0x800000), Rgb(0x804040), Rgb(0x3EBDEE),
         Rgb(0x3EBDEE), Rgb(0x800000), Rgb(0x000000), Rgb(0x80FFFF), Rgb(0x808080),
         Rgb(0x0000FF), kButtonFace},
        "mnuFindMotheringSign"},
    {   // Eris
        {7260, 5055}, 0, 600, 3615, 1200, 2880, {120, 360, 6975, 615}, 4200,
        {6120, 195, 1020, 465}, {120, 120, 5985, 615}, AdvertisingLink::FullBrand,
        {Rgb(0xE0E0E0), Rgb(0xE0E0E0), Rgb(0x000080), Rgb(0xE0E0E0), Rgb(0x808080),
         Rgb(0xE0E0E0), Rgb(0x0000FF), Rgb(0x0000FF), Rgb(0x0000FF), Rgb(0xE0E0E0),
         Rgb(0x000080), Rgb(0xE0E0E0)},
        "mnuFindSexualitySign"},
    {   // Juno
        {7245, 5085}, 0, 600, 3615, 1200, 2880, {120, 140, 6975, 975}, 4200,
        {5880, 240, 1260, 465}, {120, 160, 5745, 615}, AdvertisingLink::FullBrand,
        {Rgb(0x400040), Rgb(0xFFE0C0), Rgb(0xFF00FF), Rgb(0x400040), Rgb(0x0000FF),
         Rgb(0xFFE0C0), Rgb(0x0000FF), Rgb(0xFFE0C0), Rgb(0xFFE0C0), Rgb(0xE0E0E0),
         Rgb(0x0000FF), kButtonFace},
        "mnuFindSoulmateSign"},
    {   // Quaoar
        {7260, 5055}, 0, 600, 3615, 1200, 2880, {120, 240, 6975, 735}, 4200,
        {6120, 240, 1020, 465}, {120, 120, 5985, 615}, AdvertisingLink::FullBrand,
        {Rgb(0xFFC0FF), Rgb(0xFF80FF), Rgb(0x000080), Rgb(0xFF80FF), Rgb(0xFFC0C0),
         Rgb(0xFF80FF), Rgb(0x0000FF), Rgb(0x0000FF), Rgb(0x0000FF), Rgb(0xE0E0E0),
         Rgb(0x000080), Rgb(0xFF80FF)},
        "mnuFindSexualitySign"},
    {   // Sedna
        {7260, 5055}, 0, 600, 3615, 1200, 2880, {120, 360, 6975, 735}, 4200,
        {6120, 240, 1020, 465}, {120, 120, 5985, 615}, AdvertisingLink::CoBrandWide,
        {Rgb(0xFFE0C0), Rgb(0x0000C0), Rgb(0xFFE0C0), Rgb(0xFFE0C0), Rgb(0xFFE0C0),
         Rgb(0xFFE0C0), Rgb(0x0000FF), Rgb(0x0000FF), Rgb(0x0000FF), Rgb(0xE0E0E0),
         Rgb(0xFFE0C0), Rgb(0x0000C0)},
        "mnuFindSexualitySign"},
    {   // Vesta
        {7260, 5055}, 0, 600, 3615, 1200, 2880, {143, 120, 6975, 975}, 4200,
        {5880, 240, 1260, 465}, {120, 165, 5745, 615}, AdvertisingLink::CoBrand,
        {Rgb(0xDCCE81), Rgb(0xDCCE81), Rgb(0xFF00FF), Rgb(0xDCCE81), Rgb(0xFF80FF),
         Rgb(0xDCCE81), Rgb(0xFF00FF), Rgb(0x423F13), Rgb(0x400000), Rgb(0x808080),
         Rgb(0x0000FF), kButtonFace},
        "mnuFindSexualitySign"},
}};

// ---------------------------------------------------------- display window

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr std::optional<DesignColour> kNone = std::nullopt;

constexpr std::array<DisplayDesign, kBodyCount> kDisplayDesigns = {{
    {   // Ceres
        {7230, 5415}, 7215, 120, 7080, 720, 3135,
        TwipPoint{1530, 360}, {2070, 840}, {2775, 1200}, {120, 1560, 6975, 1335}, kCentred,
        {0, 3980}, 5895, {6000, 3980}, 1215, 4560, {143, 160, 6945, 615}, AdvertisingLink::FullBrand,
        {Rgb(0x804040), Rgb(0x3EBDEE), Rgb(0x800000), Rgb(0x804040), Rgb(0x80FFFF), Rgb(0x80FFFF),
         Rgb(0x80FFFF), Rgb(0xFFFFFF), Rgb(0xFFFFFF), Rgb(0x808080), Rgb(0x0000FF), kButtonFace},
        "fraPowerSign", "lblMotheringSign"},
    {   // Eris
        {7215, 4935}, 7215, 0, 7080, 600, 2895,
        std::nullopt, {240, 360}, {3960, 360}, {150, 840, 6975, 1935}, kLeft,
        {0, 3600}, 5895, {6000, 3600}, 1215, 4080, {120, 160, 6945, 615}, AdvertisingLink::CoBrandWide,
        {Rgb(0xFFFFFF), Rgb(0xE0E0E0), Rgb(0x000080), Rgb(0xE0E0E0), kNone, kNone,
         Rgb(0x0000C0), Rgb(0x000000), Rgb(0x0000FF), Rgb(0xE0E0E0), Rgb(0x000080), Rgb(0xE0E0E0)},
        "fraSexualitySign", "lblXenaSign"},
    {   // Juno: wider than the others, with a wider banner link
        {7575, 5295}, 7575, 0, 7440, 600, 3255,
        TwipPoint{1785, 360}, {2287, 720}, {2977, 1200}, {180, 1800, 7215, 1335}, kCentred,
        {0, 3920}, 6135, {6240, 3920}, 1335, 4440, {315, 160, 6945, 615}, AdvertisingLink::FullBrand,
        {Rgb(0x400040), Rgb(0xFFE0C0), Rgb(0xFF00FF), Rgb(0x400040), Rgb(0xFFFFFF), Rgb(0xFFC0C0),
         Rgb(0xFFE0C0), Rgb(0xFFE0C0), Rgb(0xFFC0C0), Rgb(0xE0E0E0), Rgb(0x0000FF), kButtonFace},
        "fraSoulmateSign", "lblSoulmateSign"},
    {   // Quaoar
        {7215, 4455}, 7215, 0, 7080, 600, 2415,
        std::nullopt, {120, 480}, {3480, 480}, {150, 960, 6975, 1335}, kLeft,
        {0, 3120}, 5895, {6000, 3120}, 1215, 3600, {135, 160, 6945, 615}, AdvertisingLink::CoBrandWide,
        {Rgb(0xFF80FF), Rgb(0xFF80FF), Rgb(0x000080), Rgb(0xFF80FF), kNone, kNone,
         Rgb(0x0000C0), Rgb(0x000000), Rgb(0x0000FF), Rgb(0xE0E0E0), Rgb(0x000080), Rgb(0xFF80FF)},
        "fraSexualitySign", "lblQuaoarSign"},
    {   // Sedna
        {7215, 4095}, 7215, 0, 7080, 600, 2055,
        std::nullopt, {240, 360}, {3480, 360}, {150, 720, 6975, 1335}, kLeft,
        {0, 2760}, 5895, {6000, 2760}, 1215, 3240, {120, 165, 6945, 615}, AdvertisingLink::FullBrand,
        {Rgb(0xFFE0C0), Rgb(0x0000C0), Rgb(0xFFE0C0), Rgb(0xFFE0C0), kNone, kNone,
         Rgb(0x0000C0), Rgb(0x000000), Rgb(0x0000FF), Rgb(0xE0E0E0), Rgb(0xFFE0C0), Rgb(0x0000C0)},
        "fraSexualitySign", "lblSednaSign"},
    {   // Vesta
        {7215, 4920}, 7215, 0, 7080, 600, 2895,
        TwipPoint{1560, 360}, {2092, 720}, {2827, 1080}, {150, 1440, 6975, 1335}, kCentred,
        {0, 3600}, 5895, {6000, 3600}, 1215, 4080, {135, 160, 6945, 615}, AdvertisingLink::FullBrand,
        {Rgb(0xDCCE81), Rgb(0xDCCE81), Rgb(0xFF00FF), Rgb(0xFF80FF), Rgb(0x423F13), Rgb(0x400000),
         Rgb(0x423F13), Rgb(0x423F13), Rgb(0x400000), Rgb(0x808080), Rgb(0x0000FF), kButtonFace},
        "fraSexualitySign", "lblSexualitySign"},
}};

// Every control of a design lies inside its container.
constexpr bool Inside(const TwipRect& r, int width, int height) {
    return r.left >= 0 && r.top >= 0 && r.left + r.width <= width && r.top + r.height <= height;
}

constexpr bool EntryFits(const EntryDesign& d) {
    const int w = d.clientArea.width;
    return Inside({0, d.frame2Top, w, kEntryFrame2Height}, w, d.clientArea.height) &&
           Inside({0, d.frame1Top, w, d.frame1Height}, w, d.clientArea.height) &&
           Inside({0, d.frame5Top, w, kEntryFrame5Height}, w, d.clientArea.height) &&
           Inside(kEntryLabel61, w, kEntryFrame2Height) &&
           Inside(d.label3, w, d.frame1Height) &&
           Inside({kEntryPicture1Left, d.picture1Top, kEntryPicture1Size.width,
                   kEntryPicture1Size.height}, w, d.frame1Height) &&
           Inside({kEntryCmdNextLeft, d.cmdNextTop, kEntryCmdNextSize.width,
                   kEntryCmdNextSize.height}, w, d.frame1Height) &&
           Inside(d.cmdExit, w, kEntryFrame5Height) &&
           Inside(d.advertisingLinkRect, w, kEntryFrame5Height) &&
           d.advertisingLinkRect.left + d.advertisingLinkRect.width <= d.cmdExit.left;
}

constexpr bool DisplayFits(const DisplayDesign& d) {
    const int w = d.clientArea.width;
    const int h = d.clientArea.height;
    return d.panelWidth <= w &&
           Inside({0, d.frame2Top, d.panelWidth, kDisplayFrame2Height}, w, h) &&
           Inside({kDisplayLabel61.left, kDisplayLabel61.top, d.label61Width, kDisplayLabel61Height},
                  d.panelWidth, kDisplayFrame2Height) &&
           Inside({0, d.resultPanelTop, d.panelWidth, d.resultPanelHeight}, w, h) &&
           Inside(d.signDesc, d.panelWidth, d.resultPanelHeight) &&
           Inside({d.cmdBack.left, d.cmdBack.top, d.cmdBackWidth, kDisplayButtonHeight}, w, h) &&
           Inside({d.cmdExit.left, d.cmdExit.top, d.cmdExitWidth, kDisplayButtonHeight}, w, h) &&
           d.cmdBack.left + d.cmdBackWidth <= d.cmdExit.left &&
           d.resultPanelTop + d.resultPanelHeight <= d.cmdBack.top &&
           d.cmdBack.top + kDisplayButtonHeight <= d.frame5Top &&
           Inside(d.advertisingLinkRect, d.panelWidth, DisplayFrame5Height(d));
}

constexpr bool AllFit() {
    for (const EntryDesign& d : kEntryDesigns)
        if (!EntryFits(d)) return false;
    for (const DisplayDesign& d : kDisplayDesigns)
        if (!DisplayFits(d)) return false;
    return true;
}
static_assert(AllFit(), "a designed control lies outside its container");

}  // namespace

QColor DesignColour::Resolve(const QPalette& palette) const {
    return kind == Kind::ButtonFace ? palette.color(QPalette::Button) : QColor(rgb);
}

QString DesignColour::StyleValue() const {
    return kind == Kind::ButtonFace ? QStringLiteral("palette(button)") : QColor(rgb).name();
}

double ContrastRatio(const QColor& first, const QColor& second) {
    // Relative luminance of an sRGB colour.
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

QColor LinkTextColour(const DesignColour& text, const DesignColour& background,
                      const QPalette& palette) {
    const QColor designed = text.Resolve(palette);
    if (background.kind != DesignColour::Kind::ButtonFace ||
        ContrastRatio(designed, background.Resolve(palette)) >= kReadableContrast)
        return designed;
    return palette.color(QPalette::ButtonText);
}

QString AdvertisingLinkName(AdvertisingLink link) {
    return link == AdvertisingLink::FullBrand ? QStringLiteral("lblFullBrand")
                                              : QStringLiteral("lblCobrand");
}

QString AdvertisingLinkText(AdvertisingLink link) {
    switch (link) {
    case AdvertisingLink::CoBrand: return ShownCaption(QString::fromUtf8(kCoBrandCaption));
    case AdvertisingLink::CoBrandWide: return ShownCaption(QString::fromUtf8(kCoBrandWideCaption));
    case AdvertisingLink::FullBrand: return ShownCaption(QString::fromUtf8(kFullBrandCaption));
    }
    return {};
}

WebPage AdvertisingLinkPage(AdvertisingLink link) {
    return link == AdvertisingLink::FullBrand ? WebPage::FullyBranded : WebPage::CoBrand;
}

QString BannerText() { return ShownCaption(QString::fromUtf8(kBannerCaption)); }

QString ShownCaption(const QString& designed) {
    QString shown = designed;
    return shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QFont DesignFont(double points, bool bold, bool underline) {
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setUnderline(underline);
    return font;
}

const EntryDesign& GetEntryDesign(BodyId body) { return kEntryDesigns.at(Index(body)); }
const DisplayDesign& GetDisplayDesign(BodyId body) { return kDisplayDesigns.at(Index(body)); }

QString EntryWindowName(BodyId body) {
    return QStringLiteral("frm%1AstrologyMain").arg(FromUtf8(BodyText(body)));
}

QString DisplayWindowName(BodyId body) {
    return QStringLiteral("frm%1AstrologyDisplay").arg(FromUtf8(BodyText(body)));
}

}  // namespace zel
