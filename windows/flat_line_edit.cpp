/*
 * A line edit with no native frame that paints its own flat look. It fills the base colour, lets
 * QLineEdit draw the text and cursor over it, and then draws a one-pixel edge in the text colour.
 * The text margins keep the text clear of that edge.
 */
#include "flat_line_edit.h"

#include <QPainter>

namespace zel {
namespace {

constexpr int kEdgeWidth = 1;
// Between the edge and the text, left and right.
constexpr int kTextPadding = 2;

}  // namespace

FlatLineEdit::FlatLineEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setTextMargins(kEdgeWidth + kTextPadding, kEdgeWidth, kEdgeWidth + kTextPadding, kEdgeWidth);
}

void FlatLineEdit::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
    }
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Text), kEdgeWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -kEdgeWidth, -kEdgeWidth));
}

}  // namespace zel
