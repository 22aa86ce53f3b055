#include "windows/kit/application_style.h"

#include <functional>

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "windows/kit/text_fit.h"

namespace zel {
namespace {

// An icon made by `make` the first time it is asked for anything but a copy
// of itself.
class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    // `size` is in device pixels.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QString iconName() override { return Icon().name(); }
    QString key() const override { return QStringLiteral("deferred"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& Icon() {
        if (!made_) {
            icon_ = make_();
            made_ = true;
        }
        return icon_;
    }

    std::function<QIcon()> make_;
    bool made_ = false;
    QIcon icon_;
};

}  // namespace

ApplicationStyle::ApplicationStyle() : QProxyStyle(nullptr) {}

// A text, enabled (a disabled one is drawn etched or dithered by the style
// underneath), in lines of LinePitch().
void ApplicationStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                    const QPalette& palette, bool enabled, const QString& text,
                                    QPalette::ColorRole textRole) const {
    if (!enabled || text.isEmpty()) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    painter->save();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), painter->pen().widthF()));
    DrawText(*painter, painter->font(), rect, flags, text);
    painter->restore();
}

bool ApplicationStyle::IsDeferred(StandardPixmap icon) {
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton:
    case SP_TitleBarMinButton:
    case SP_TitleBarMaxButton:
    case SP_TitleBarCloseButton:
    case SP_TitleBarNormalButton:
    case SP_TitleBarShadeButton:
    case SP_TitleBarUnshadeButton:
    case SP_TitleBarContextHelpButton:
        return true;
    default:
        return false;
    }
}

// Only icons asked for without a style option are deferred: an option is
// gone once this returns.
QIcon ApplicationStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                     const QWidget* widget) const {
    if (option != nullptr || !IsDeferred(icon))
        return QProxyStyle::standardIcon(icon, option, widget);
    const QPointer<QStyle> base = baseStyle();
    // QPointer takes no pointer to const; the widget is only handed back.
    const QPointer<QWidget> owner = const_cast<QWidget*>(widget);
    return QIcon(new DeferredIconEngine([base, owner, icon] {
        const QStyle* style = base ? base.data() : QApplication::style();
        return style->standardIcon(icon, nullptr, owner.data());
    }));
}

}  // namespace zel
