#include "icons.h"

namespace zel {

QString ApplicationIconPath() { return QStringLiteral(":/icons/zelorion.svg"); }

QString BodyIconPath(BodyId body) {
    const std::string_view name = BodyText(body);
    return QStringLiteral(":/icons/%1.svg")
        .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower());
}

QIcon ApplicationIcon() { return QIcon(ApplicationIconPath()); }
QIcon BodyIcon(BodyId body) { return QIcon(BodyIconPath(body)); }

}  // namespace zel
