// A push button with a flat face of the design's colour: a 1px edge of the
// face darkened, the face taking the edge's colour while pressed, and a 2px
// edge in the text colour while it has the focus. It paints itself, so the
// look costs no style-sheet work when its window opens.
#pragma once

#include <QColor>
#include <QPushButton>

namespace zel {

class FlatButton : public QPushButton {
    Q_OBJECT
public:
    FlatButton(const QString& text, QWidget* parent = nullptr);

    // The face and the text take the palette's button colours
    // (SetFaceColours); the edge is the face darkened.
    QColor Edge() const;
    // Where the caption is drawn: inside the edge, at its widest, which is
    // the focus edge. The caption has this room whether focused or not.
    QRect TextRoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zel
