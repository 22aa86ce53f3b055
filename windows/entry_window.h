// The birth-data entry window of one body: a name box, three lists for the
// birth date and the find button.
//
// How data moves: the user types a name (each character through the name
// filter of the program's language before it reaches the box; pasted or
// dropped text through the same filter in the box's NameFilter) and picks a
// date; Find
// reads the four texts into a BirthData, has ValidateBirthData check them
// (a refusal becomes an information box through the host), runs FindSign,
// turns the body's CurrentSign into a Reading with ComposeReading, writes it
// into a new DisplayWindow and hands over: the entry window hides (keeping
// its entries for Back), the host shows the display window and hides its
// home panel. Closing the window, however it happens, shows the home panel
// again. Links and the Help menu open pages through the host.
#pragma once

#include "windows/body_design.h"
#include "windows/body_window.h"

class QComboBox;
class QContextMenuEvent;
class QInputMethodEvent;
class QLineEdit;
class QPushButton;

namespace zel {

class NameFilter;

class EntryWindow : public BodyWindow {
    Q_OBJECT
public:
    EntryWindow(BodyId body, WindowHost& host, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Find();

    void BuildMiddle();
    BirthData ReadBirthData() const;
    // True when the key press was a typed character that the name filter
    // has dealt with (inserted, refused with a message, or, with Alt, sent
    // on to the window).
    bool FilterNameKeyPress(QKeyEvent& event);
    void FilterComposedText(QInputMethodEvent& event);
    void ShowNameMenu(const QContextMenuEvent& event);
    QString FilterTypedText(const QString& text);
    void ShowNameRefused(const QString& message);

    const EntryDesign& design_;
    QLineEdit* txtName_ = nullptr;
    NameFilter* nameFilter_ = nullptr;  // the name box's, owned by it
    QComboBox* cboDate_ = nullptr;
    QComboBox* cboMonth_ = nullptr;
    QComboBox* cboYear_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
};

}  // namespace zel
