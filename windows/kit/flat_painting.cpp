/*
 * Fills a flat edge as four bands, and picks caption flags by the style's underline hint.
 */
#include "windows/kit/flat_painting.h"

#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace zel {

void PaintEdge(QPainter& painter, const QRect& rect, const QColor& colour, int width) {
    painter.fillRect(rect.left(), rect.top(), rect.width(), width, colour);
    // At top 0, height 20, width 1: bottom() is 19, so this band fills row 19.
    painter.fillRect(rect.left(), rect.bottom() - width + 1, rect.width(), width, colour);
    // The sides skip the top and bottom bands, filling each corner once.
    painter.fillRect(rect.left(), rect.top() + width, width, rect.height() - 2 * width, colour);
    painter.fillRect(rect.right() - width + 1, rect.top() + width, width, rect.height() - 2 * width,
                     colour);
}

int AccessKeyTextFlags(const QWidget& widget) {
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!widget.style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, &widget))
        flags |= Qt::TextHideMnemonic;
    return flags;
}

}  // namespace zel
