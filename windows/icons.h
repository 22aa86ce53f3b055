// The application's icons: SVG images in the Qt resource ":/icons/", sharp
// at any size. The body icon is the window icon of both windows of a body
// and stands beside the body's button in the hub.
#pragma once

#include <QIcon>
#include <QString>

#include "engine/vocabulary.h"

namespace zel {

// ":/icons/zelorion.svg"
QString ApplicationIconPath();
// ":/icons/ceres.svg", ":/icons/eris.svg", ...
QString BodyIconPath(BodyId body);

QIcon ApplicationIcon();
QIcon BodyIcon(BodyId body);

}  // namespace zel
