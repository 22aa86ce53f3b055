// A label that works as a link: coloured and underlined by its window's
// design, a pointing hand over it, and a click that reports itself. Screen
// readers see it as a link, which they can press.
#pragma once

#include <QLabel>

namespace zel {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace zel
