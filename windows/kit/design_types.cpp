#include "windows/kit/design_types.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <QApplication>
#include <QFontDatabase>
#include <QLocale>

#include "windows/kit/program_language.h"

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

namespace {

// The writing systems Verdana lacks, and the families made for each that
// Debian's fonts-noto-ui-core and fonts-noto-cjk install, best first. For
// Arabic, Noto's UI families, whose lines are as high as Noto Sans's Latin
// ones: the others' (Noto Sans Arabic, Noto Kufi Arabic) are half as high
// again, for marks stacked above and below, and would not fit the designs'
// one-line rooms.
struct ScriptFamilies {
    QFontDatabase::WritingSystem system;
    QLocale::Script script;
    std::array<const char*, 2> families;
};
constexpr std::array kScriptFamilies = {
    ScriptFamilies{QFontDatabase::Arabic,
                   QLocale::ArabicScript,
                   {"Noto Sans Arabic UI", "Noto Naskh Arabic UI"}},
    ScriptFamilies{QFontDatabase::Hebrew, QLocale::HebrewScript, {"Noto Sans Hebrew", nullptr}},
    ScriptFamilies{QFontDatabase::Japanese,
                   QLocale::JapaneseScript,
                   {"Noto Sans CJK JP", "Noto Sans JP"}},
    ScriptFamilies{QFontDatabase::Korean,
                   QLocale::KoreanScript,
                   {"Noto Sans CJK KR", "Noto Sans KR"}},
    ScriptFamilies{QFontDatabase::SimplifiedChinese,
                   QLocale::SimplifiedHanScript,
                   {"Noto Sans CJK SC", "Noto Sans SC"}},
    ScriptFamilies{QFontDatabase::TraditionalChinese,
                   QLocale::TraditionalHanScript,
                   {"Noto Sans CJK TC", "Noto Sans TC"}},
};

const QStringList& InstalledFamilies() {
    static const QStringList installed = QFontDatabase::families();
    return installed;
}

const QStringList& BaseDesignFamilies() {
    static const QStringList design = ChooseDesignFamilies(InstalledFamilies());
    return design;
}

}  // namespace

QStringList ChooseScriptFamily(const QStringList& made, const QStringList& installed,
                               const std::function<QStringList()>& havingTheScript) {
    for (const QString& family : made)
        if (installed.contains(family)) return {family};
    const QStringList others = havingTheScript();
    if (!others.isEmpty()) return {others.front()};
    return {};
}

QStringList ScriptFamiliesFor(const QString& language) {
    if (language.isEmpty()) return {};
    const QLocale::Script script = QLocale(language).script();
    for (const ScriptFamilies& each : kScriptFamilies) {
        if (each.script != script) continue;
        QStringList made;
        for (const char* family : each.families)
            if (family != nullptr) made << QString::fromLatin1(family);
        return ChooseScriptFamily(made, InstalledFamilies(),
                                  [&] { return QFontDatabase::families(each.system); });
    }
    return {};
}

const QStringList& DesignFamilies() {
    // Worked out once for each language the run speaks: a test speaks many.
    static std::map<QString, QStringList> byLanguage;
    const QString language = ProgramLanguage();
    if (language.isEmpty()) return BaseDesignFamilies();
    auto found = byLanguage.find(language);
    if (found == byLanguage.end()) {
        QStringList families = ScriptFamiliesFor(language);
        // A family that has Latin letters too draws the whole text, as a
        // Japanese desktop draws it: one font, where two would make Qt ask
        // fontconfig for fallbacks on every size (a start a third slower).
        if (families.isEmpty() ||
            !QFontDatabase::writingSystems(families.front()).contains(QFontDatabase::Latin))
            families += BaseDesignFamilies();
        found = byLanguage.emplace(language, families).first;
    }
    return found->second;
}

void SetProgramLanguageAndFonts(const QString& language) {
    const QStringList before = DesignFamilies();
    SetProgramLanguage(language);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
    QFont font = QApplication::font();
    if (font.families() == before && before != DesignFamilies()) {
        font.setFamilies(DesignFamilies());
        QApplication::setFont(font);
    }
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
