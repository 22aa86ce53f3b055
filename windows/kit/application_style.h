// The program's style: the desktop's own style, unchanged, except that the
// standard icons of hidden controls are loaded when first drawn rather than
// when the control is made. A menu bar makes a hidden extension button with
// such an icon, and each child window a menu of title-bar icons; loading any
// of those PNG images makes Qt look through every image-format plugin, at
// start-up, for icons most runs never show. And a text's lines are drawn at
// most as high as Verdana's (windows/kit/text_fit.h).
#pragma once

#include <QProxyStyle>

namespace zel {

class ApplicationStyle final : public QProxyStyle {
public:
    // The desktop's default style underneath.
    ApplicationStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

    // Whether the icon is one of those loaded when first drawn.
    static bool IsDeferred(StandardPixmap icon);
};

}  // namespace zel
