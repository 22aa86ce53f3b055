// Window designs are measured in twips, 1440 to the inch: 15 twips to a pixel
// at 96 dots per inch. Every design value goes through here once; Qt scales
// the pixels for high-DPI screens.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zel {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) {
    return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}
constexpr int Twips(int pixels) { return pixels * kTwipsPerPixel; }

inline QPoint PxPoint(int left, int top) { return {Px(left), Px(top)}; }
inline QSize PxSize(int width, int height) { return {Px(width), Px(height)}; }
inline QRect PxRect(int left, int top, int width, int height) {
    return {PxPoint(left, top), PxSize(width, height)};
}

}  // namespace zel
