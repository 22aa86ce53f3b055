/*
 * Paints in three layers: base fill, QLineEdit's text and cursor, then the edge over them.
 */
#include "windows/kit/flat_line_edit.h"

#include <QPainter>

#include "windows/kit/flat_painting.h"

namespace zel {
namespace {

// Between the edge and the text, left and right.
constexpr int kTextPadding = 2;

}  // namespace

FlatLineEdit::FlatLineEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    // 3px in at the sides (edge 1 plus padding 2), 1px top and bottom.
    setTextMargins(kFlatEdgeWidth + kTextPadding, kFlatEdgeWidth, kFlatEdgeWidth + kTextPadding,
                   kFlatEdgeWidth);
}

void FlatLineEdit::paintEvent(QPaintEvent* event) {
    {
        // Scoped so this painter ends before QLineEdit opens its own.
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
    }
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    PaintEdge(painter, rect(), palette().color(QPalette::Text));
}

}  // namespace zel
