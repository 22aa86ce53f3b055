#include "windows/kit/design_types.h"

#include <algorithm>
#include <cmath>

#include <QFontDatabase>

namespace zel {

QColor DesignColour::Resolve(const QPalette& palette) const {
    return kind == Kind::DesktopButtonFace ? palette.color(QPalette::Button) : QColor(rgb);
}

QString DesignColour::StyleValue() const {
    return kind == Kind::DesktopButtonFace ? QStringLiteral("palette(button)") : QColor(rgb).name();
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
    if (background.kind != DesignColour::Kind::DesktopButtonFace ||
        ContrastRatio(designed, background.Resolve(palette)) >= kReadableContrast)
        return designed;
    return palette.color(QPalette::ButtonText);
}

QString ShownCaption(const QString& designed) {
    QString shown = designed;
    return shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QStringList ChooseDesignFamilies(const QStringList& installed) {
    const QString verdana = QStringLiteral("Verdana");
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    if (installed.contains(verdana)) return {verdana};
    if (installed.contains(dejaVu)) return {dejaVu};
    return {verdana, dejaVu};
}

const QStringList& DesignFamilies() {
    static const QStringList families = ChooseDesignFamilies(QFontDatabase::families());
    return families;
}

QFont DesignFont(double points, bool bold, bool underline) {
    QFont font;
    font.setFamilies(DesignFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setUnderline(underline);
    return font;
}

}  // namespace zel
