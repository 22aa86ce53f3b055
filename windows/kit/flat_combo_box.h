// A drop-down list on a flat field of the design's colours: a 1px edge in
// the text colour, the text 4px in from it and 1px down, the desktop's arrow
// at the right. It paints its closed look itself, so opening its window
// costs no style-sheet work. Its drop-down view takes the same colours, the
// selection inverted, through a small style sheet the list is given when it
// first drops down.
//
// A screen reader hears its value when the list gets the focus and each time
// the value changes, by key, pick or wheel. Orca speaks neither for a plain
// pick-only QComboBox: it reads a list's value from its text, which Qt's
// list has none of, and takes no notice of the events Qt sends when the
// value changes. This list offers its value as text, the whole of it
// selected while the list has the focus, and reports each new value as
// text put in its place.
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
    // Where the current item's text is drawn: inside the edge and the
    // padding, left of the drop-down part. Longer text is cut off there.
    QRect TextRoom() const;

    void showPopup() override;
    void hidePopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Alt with a character goes on to the window as an access key, instead
    // of picking the next item that starts with it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString DropDownStyleSheet() const;
    void ReportValue(const QString& value);

    // The value a screen reader last heard of.
    QString reportedValue_;
    // Whether the open list has just closed, and a value picked there,
    // which the screen reader reads with the field, is to come.
    bool pickFollows_ = false;
};

}  // namespace zel
