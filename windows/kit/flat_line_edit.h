// A line edit on a flat field of the design's colours: a 1px edge in the
// text colour, the text 2px in from it. It paints its own edge, so the look
// costs no style-sheet work when its window opens.
#pragma once

#include <QLineEdit>

namespace zel {

class FlatLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FlatLineEdit(QWidget* parent = nullptr);

    // The field and the text take the palette's base and text colours
    // (SetFaceColours); the edge is in the text's colour.

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zel
