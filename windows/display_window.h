// The reading display window of one body: the body's placement line, the
// sign found and its paragraph, with Back to the entry window and Exit.
//
// The entry window creates it for every reading, fills it through
// SetDescription and SetSign and hands it to the host to show. Back closes
// it and brings the entry window back with its entries; Exit closes it.
// Closing, however it happens, shows the host's home panel again.
#pragma once

#include <QPointer>

#include "windows/body_design.h"
#include "windows/body_window.h"

class QLabel;
class QPushButton;

namespace zel {

class DisplayWindow : public BodyWindow {
    Q_OBJECT
public:
    // Back shows `back` again, the entry window that found the reading,
    // unless it has gone meanwhile.
    DisplayWindow(BodyId body, WindowHost& host, QWidget* back, QWidget* parent = nullptr);

    // The paragraph under the sign; line breaks (CR LF) start a new line. A
    // paragraph that needs more lines than the design has room for (a
    // translation longer than the English) makes the result panel taller,
    // and the window with it.
    void SetDescription(const QString& text);
    // The sign text, shown as it is; empty shows nothing.
    void SetSign(const QString& text);
    // Both also keep the accessible description of the window and of Exit,
    // the reading as a screen reader reads it, up to date.

private:
    void Back();

    void BuildMiddle();
    void FitDescription();
    void PlaceSign();
    void DescribeReading();

    const QPointer<QWidget> back_;
    const DisplayDesign& design_;
    QLabel* placementLine_ = nullptr;  // Label12
    QLabel* sign_ = nullptr;
    QLabel* description_ = nullptr;  // lblSignDesc
    QWidget* result_ = nullptr;      // the result panel
    // How much taller than designed the paragraph made the result panel.
    int taller_ = 0;
    QPushButton* cmdBack_ = nullptr;
};

}  // namespace zel
