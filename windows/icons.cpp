#include "windows/icons.h"

#include <array>

#include "windows/cached_svg_icon_engine.h"
#include "windows/icon_files.h"
#include "windows/kit/design_types.h"
#include "windows/prerendered_icons.h"

namespace zel {
namespace {

constexpr std::string_view kApplicationIconFile = "zelorion";

// Whether `file` is `name` in lower case, as BodyIconPath names a body's icon.
constexpr bool IsLowerCaseOf(std::string_view file, std::string_view name) {
    if (file.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a')
                                                        : name[i];
        if (file[i] != c) return false;
    }
    return true;
}

constexpr bool HasIconFile(std::string_view name) {
    for (const std::string_view file : kIconFiles)
        if (IsLowerCaseOf(file, name)) return true;
    return false;
}

constexpr bool EveryIconHasItsFile() {
    for (const BodyRow& row : kBodies)
        if (!HasIconFile(row.name)) return false;
    return HasIconFile(kApplicationIconFile);
}
static_assert(EveryIconHasItsFile(),
              "every body needs its icon resources/icons/<its name in lower case>.svg, and the "
              "application its resources/icons/zelorion.svg");

// The icon of an SVG in the resource: its sizes rendered at build time
// first, the SVG itself for the rest.
QIcon MakeIcon(const QString& path) {
    const QString name = path.section(QLatin1Char('/'), -1).chopped(4);  // no ".svg"
    for (const PrerenderedIcon& rendered : PrerenderedIcons())
        if (FromUtf8(rendered.name) == name) return QIcon(new CachedSvgIconEngine(path, rendered));
    return QIcon(path);
}

// One icon object per image for the whole run: the SVG is read once, and
// every window shares the sizes already rendered instead of filling Qt's
// pixmap cache with fresh copies each time a body window opens. Made on
// first use and never destroyed, so no icon outlives the application object
// in a destructor that runs after it.
const QIcon& SharedIcon(int index, const QString& path) {
    static auto* icons = new std::array<QIcon, kBodyCount + 1>;
    QIcon& icon = (*icons)[static_cast<std::size_t>(index)];
    if (icon.isNull()) icon = MakeIcon(path);
    return icon;
}

}  // namespace

QString ApplicationIconPath() {
    return QStringLiteral(":/icons/%1.svg").arg(FromUtf8(kApplicationIconFile));
}

QString BodyIconPath(BodyId body) {
    return QStringLiteral(":/icons/%1.svg").arg(FromUtf8(BodyText(body)).toLower());
}

QIcon ApplicationIcon() { return SharedIcon(kBodyCount, ApplicationIconPath()); }
QIcon BodyIcon(BodyId body) { return SharedIcon(static_cast<int>(body), BodyIconPath(body)); }

}  // namespace zel
