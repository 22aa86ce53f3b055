/*
 * Serves a pixmap request from a prerendered image when one has exactly the aspect-fitted size
 * asked for, wrapping its pixels in a QPixmap the first time and keeping that pixmap; any other
 * size, mode or state falls back to a QIcon of the SVG. paint goes through pixmap, and clones
 * share the same rendered images.
 */
#include "windows/cached_svg_icon_engine.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

namespace zel {

CachedSvgIconEngine::CachedSvgIconEngine(const QString& svgPath, const PrerenderedIcon& rendered)
    : svgPath_(svgPath), rendered_(rendered), pixmaps_(rendered.images.size()) {}

QPixmap CachedSvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    if (mode == QIcon::Normal && state == QIcon::Off) {
        const QSize actual = actualSize(size, mode, state);
        for (std::size_t i = 0; i < rendered_.images.size(); ++i) {
            const PrerenderedImage& image = rendered_.images[i];
            // For a 16x16 design asked for 32x24, actualSize gives 24x24, and only a 24x24 image
            // answers.
            if (QSize(image.width, image.height) != actual) continue;
            if (pixmaps_[i].isNull())
                pixmaps_[i] = QPixmap::fromImage(
                    QImage(reinterpret_cast<const uchar*>(image.pixels), image.width, image.height,
                           QImage::Format_ARGB32_Premultiplied));
            return pixmaps_[i];
        }
    }
    return Svg().pixmap(size, 1.0, mode, state);
}

// As Qt's SVG icon engine: a pixmap for the device's pixels, drawn into the
// rectangle.
void CachedSvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                                QIcon::State state) {
    QSize pixels = rect.size();
    // On a device pixel ratio of 2, a 16x16 rectangle asks for a 32x32 pixmap.
    if (painter->device() != nullptr) pixels *= painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(pixels, mode, state));
}

// The SVG's own size scaled to fit, keeping its aspect.
QSize CachedSvgIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    return QSize(rendered_.designWidth, rendered_.designHeight).scaled(size, Qt::KeepAspectRatio);
}

// None: like an SVG, the icon has every size.
QList<QSize> CachedSvgIconEngine::availableSizes(QIcon::Mode, QIcon::State) { return {}; }

QIconEngine* CachedSvgIconEngine::clone() const {
    // The clone refers to the same rendered images and starts with no pixmaps made.
    return new CachedSvgIconEngine(svgPath_, rendered_);
}

QString CachedSvgIconEngine::key() const { return QStringLiteral("svg"); }

const QIcon& CachedSvgIconEngine::Svg() {
    // The SVG is loaded only on the first request no rendered image answers.
    if (svg_.isNull()) svg_ = QIcon(svgPath_);
    return svg_;
}

}  // namespace zel
