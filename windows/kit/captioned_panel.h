// A bordered panel (see bordered_panel.h) with its caption sitting on its
// top edge, near the left, on the panel's colour. A group box to screen
// readers, named by its caption.
#pragma once

#include <QGroupBox>

namespace zel {

class CaptionedPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit CaptionedPanel(const QString& caption, QWidget* parent = nullptr);

    void SetColours(const QColor& panel, const QColor& caption);
    // The box the caption is drawn in on the top edge, on the panel's
    // colour; empty without a caption.
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor caption_;
};

}  // namespace zel
