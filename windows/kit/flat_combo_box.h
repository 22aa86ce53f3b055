// A drop-down list on a flat field of the design's colours: a 1px edge in
// the text colour, the text 4px in from it and 1px down, the desktop's arrow
// at the right. It paints its closed look itself, so opening its window
// costs no style-sheet work. Its drop-down view takes the same colours, the
// selection inverted, through a small style sheet the list is given when it
// first drops down.
#pragma once

#include <QComboBox>

namespace zel {

class FlatComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit FlatComboBox(QWidget* parent = nullptr);

    // The field and the text take the palette's base and text colours
    // (SetFaceColours); the edge is in the text's colour.
    // As high as the font makes the field.
    int FittingHeight() const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString DropDownStyleSheet() const;
};

}  // namespace zel
