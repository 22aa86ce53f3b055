// An icon drawn from an SVG file, with some sizes already rendered: a
// request for one of those sizes in the normal mode and off state is
// answered from the rendered pixels, which are exactly what Qt's SVG icon
// engine would draw. Every other request goes to Qt's SVG icon engine,
// made on first need.
#pragma once

#include <vector>

#include <QIcon>
#include <QIconEngine>
#include <QPixmap>

#include "windows/prerendered_icons.h"

namespace zel {

class CachedSvgIconEngine final : public QIconEngine {
public:
    CachedSvgIconEngine(const QString& svgPath, const PrerenderedIcon& rendered);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    const QIcon& Svg();

    QString svgPath_;
    const PrerenderedIcon& rendered_;
    // Pixmaps over the rendered pixels, made on first use, one per image.
    std::vector<QPixmap> pixmaps_;
    QIcon svg_;
};

}  // namespace zel
