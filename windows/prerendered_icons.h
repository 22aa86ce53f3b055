// The program's SVG icons rendered at build time (tools/icon_prerender) at
// the pixel sizes its windows ask for at start-up: a cache that spares the
// start the SVG icon plugin and its parsing and drawing. The SVG files stay
// the source of every other size, state and mode (cached_svg_icon_engine.h).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zel {

// Premultiplied ARGB32 pixels, row after row, as QImage keeps them.
struct PrerenderedImage {
    int width;
    int height;
    const std::uint32_t* pixels;
};

struct PrerenderedIcon {
    std::string_view name;  // the SVG file's name without ".svg"
    int designWidth;        // the SVG's own size
    int designHeight;
    std::span<const PrerenderedImage> images;
};

std::span<const PrerenderedIcon> PrerenderedIcons();

}  // namespace zel
