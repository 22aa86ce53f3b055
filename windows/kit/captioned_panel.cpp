#include "windows/kit/captioned_panel.h"

#include <QPainter>
#include <QStyle>

#include "windows/kit/bordered_panel.h"
#include "windows/kit/flat_painting.h"

namespace zel {
namespace {

// Where the caption's box starts on the top edge, and the panel's colour on
// either side of its text.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 3;

}  // namespace

CaptionedPanel::CaptionedPanel(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent) {}

void CaptionedPanel::SetColours(const QColor& panel, const QColor& caption) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, panel);
    setPalette(colours);
    caption_ = caption;
}

// The caption's box holds a blank after the caption too, the caption centred
// in it.
QRect CaptionedPanel::CaptionRect() const {
    if (title().isEmpty()) return {};
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, title() + QLatin1Char(' '));
    return QStyle::visualRect(layoutDirection(), rect(),
                              {kCaptionLeft, 0, text.width() + 2 * kCaptionPadding,
                               fontMetrics().height()});
}

void CaptionedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    BorderedPanel::PaintFaceAndEdge(painter, *this);
    if (title().isEmpty()) return;

    const QRect box = CaptionRect();
    painter.fillRect(box, palette().color(QPalette::Window));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, caption_);
    style()->drawItemText(&painter, box.adjusted(kCaptionPadding, 0, -kCaptionPadding, 0),
                          AccessKeyTextFlags(*this), colours, isEnabled(), title(),
                          QPalette::WindowText);
}

}  // namespace zel
