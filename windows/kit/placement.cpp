#include "windows/kit/placement.h"

#include <QEvent>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace zel {
namespace {

// On a control that reads right to left: its place as designed, and where
// that put it, to tell whether something else has moved it since.
constexpr char kDesignedProperty[] = "zelDesigned";
constexpr char kShownProperty[] = "zelMirrored";
// On a parent whose resizing places its mirrored controls again.
constexpr char kWatchedProperty[] = "zelMirrorsControls";

QRect Mirrored(const QWidget& parent, const QRect& designed) {
    return QStyle::visualRect(Qt::RightToLeft, parent.rect(), designed);
}

// Whether `control` is placed mirrored: a control of a window that reads
// right to left.
bool Mirrors(const QWidget& control) {
    return control.parentWidget() != nullptr && !control.isWindow() && control.isRightToLeft();
}

void Forget(QWidget& control) {
    control.setProperty(kDesignedProperty, QVariant());
    control.setProperty(kShownProperty, QVariant());
}

void Show(QWidget& control, const QWidget& parent, const QRect& designed) {
    const QRect shown = Mirrored(parent, designed);
    control.setProperty(kDesignedProperty, designed);
    control.setProperty(kShownProperty, shown);
    control.setGeometry(shown);
}

// Places the mirrored controls of the parent it watches again whenever that
// is resized, but those moved since by something else.
class KeepsMirrored final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Resize) return false;
        auto& parent = static_cast<QWidget&>(*watched);
        const QList<QWidget*> controls = parent.findChildren<QWidget*>(QString(),
                                                                       Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            const QVariant designed = control->property(kDesignedProperty);
            if (!designed.isValid()) continue;
            if (control->geometry() != control->property(kShownProperty).toRect()) {
                Forget(*control);
                continue;
            }
            Show(*control, parent, designed.toRect());
        }
        return false;
    }
};

}  // namespace

void Place(QWidget& control, const QRect& designed) {
    if (!Mirrors(control)) {
        control.setGeometry(designed);
        return;
    }
    QWidget* parent = control.parentWidget();
    if (!parent->property(kWatchedProperty).toBool()) {
        parent->setProperty(kWatchedProperty, true);
        parent->installEventFilter(new KeepsMirrored(parent));
    }
    Show(control, *parent, designed);
}

QRect Designed(const QWidget& control) {
    const QVariant designed = control.property(kDesignedProperty);
    if (designed.isValid() && control.geometry() == control.property(kShownProperty).toRect())
        return designed.toRect();
    return Mirrors(control) ? Mirrored(*control.parentWidget(), control.geometry())
                            : control.geometry();
}

void PlaceAt(QWidget& control, const QPoint& designedTopLeft) {
    Place(control, QRect(designedTopLeft, control.size()));
}

void Resize(QWidget& control, const QSize& size) {
    Place(control, QRect(Designed(control).topLeft(), size));
}

}  // namespace zel
