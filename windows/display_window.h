// The reading display window of one body: the body's placement line, the
// sign found and its paragraph, with Back to the entry window and Exit.
//
// The entry window creates it for every reading, fills it through
// SetDescription and SetSign and hands it to the host to show. Back closes
// it and brings the entry window back with its entries; Exit closes it.
// Closing, however it happens, shows the host's home panel again.
#pragma once

#include <QPointer>
#include <QWidget>

#include "body_design.h"
#include "vocabulary.h"

class QLabel;
class QMenuBar;
class QPushButton;

namespace zel {

class EntryWindow;
class WindowHost;

class DisplayWindow : public QWidget {
    Q_OBJECT
public:
    DisplayWindow(BodyId body, WindowHost& host, EntryWindow* entry, QWidget* parent = nullptr);

    BodyId Body() const { return body_; }

    // The paragraph under the sign; line breaks (CR LF) start a new line.
    void SetDescription(const QString& text);
    // The sign text, shown as it is; empty shows nothing.
    void SetSign(const QString& text);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Back();
    void Exit();

    QMenuBar* BuildMenuBar();
    QWidget* BuildClientArea();
    QString StyleSheet() const;
    void PlaceSignLabel();

    BodyId body_;
    WindowHost& host_;
    QMenuBar* menuBar_ = nullptr;
    QPointer<EntryWindow> entry_;
    const DisplayDesign& design_;
    QLabel* placementLine_ = nullptr;
    QLabel* signLabel_ = nullptr;
    QLabel* signDesc_ = nullptr;
    QPushButton* cmdBack_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
};

}  // namespace zel
