#include "icons.h"

#include <array>

#include "cached_svg_icon_engine.h"
#include "design_types.h"
#include "prerendered_icons.h"

namespace zel {
namespace {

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

QString ApplicationIconPath() { return QStringLiteral(":/icons/zelorion.svg"); }

QString BodyIconPath(BodyId body) {
    return QStringLiteral(":/icons/%1.svg").arg(FromUtf8(BodyText(body)).toLower());
}

QIcon ApplicationIcon() { return SharedIcon(kBodyCount, ApplicationIconPath()); }
QIcon BodyIcon(BodyId body) { return SharedIcon(static_cast<int>(body), BodyIconPath(body)); }

}  // namespace zel
