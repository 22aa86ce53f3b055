// A panel of one colour with a 1px edge of that colour darkened. It paints
// itself, so the look costs no style-sheet work when its window opens.
#pragma once

#include <QFrame>

class QPainter;

namespace zel {

class BorderedPanel : public QFrame {
    Q_OBJECT
public:
    explicit BorderedPanel(QWidget* parent = nullptr);

    void SetColour(const QColor& colour);

    // Paints `widget`'s face in its palette's window colour and its edge.
    static void PaintFaceAndEdge(QPainter& painter, const QWidget& widget);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zel
