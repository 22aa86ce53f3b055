// The program's style draws every standard icon exactly as the desktop's
// style does, whether it loads the icon at once or when first drawn.
#include <QApplication>
#include <QStyleFactory>
#include <QtTest>

#include "windows/kit/application_style.h"

using namespace zel;

// Registers the enum as a metatype so that addColumn and QFETCH can carry it as a column's value.
Q_DECLARE_METATYPE(QStyle::StandardPixmap)

class ApplicationStyleTest final : public QObject {
    Q_OBJECT

private slots:
    void iconsAreTheDesktopStyles_data();
    void iconsAreTheDesktopStyles();
};

void ApplicationStyleTest::iconsAreTheDesktopStyles_data() {
    QTest::addColumn<QStyle::StandardPixmap>("icon");
    const QStyle::StandardPixmap icons[] = {
        QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
        QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarMaxButton, QStyle::SP_TitleBarCloseButton,
        QStyle::SP_TitleBarNormalButton, QStyle::SP_TitleBarShadeButton,
        QStyle::SP_TitleBarUnshadeButton, QStyle::SP_TitleBarContextHelpButton,
        // Two that are loaded at once.
        QStyle::SP_MessageBoxInformation, QStyle::SP_DialogOkButton};
    // Each row is named by the enum's integer value.
    for (const QStyle::StandardPixmap icon : icons) QTest::addRow("%d", int(icon)) << icon;
}

void ApplicationStyleTest::iconsAreTheDesktopStyles() {
    QFETCH(QStyle::StandardPixmap, icon);
    ApplicationStyle style;
    // The wrapped base style must be the application's own style, so that the comparison is
    // against what the desktop itself draws.
    QStyle* desktop = style.baseStyle();
    QCOMPARE(desktop->name(), QApplication::style()->name());
    // Both styles get the same owner widget, so both resolve the icon for the same context.
    QWidget owner;
    const QIcon ours = style.standardIcon(icon, nullptr, &owner);
    const QIcon theirs = desktop->standardIcon(icon, nullptr, &owner);
    QCOMPARE(ours.isNull(), theirs.isNull());
    QCOMPARE(ours.availableSizes(), theirs.availableSizes());
    // Each icon is compared as 18 pixmaps: 2 scales times 3 sizes times 3 modes.
    for (const qreal scale : {1.0, 2.0})
        for (const int size : {12, 16, 32})
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                const QPixmap shown = ours.pixmap(QSize(size, size), scale, mode);
                const QPixmap drawn = theirs.pixmap(QSize(size, size), scale, mode);
                // The failure message names the size, scale and mode whose pixels differ.
                QVERIFY2(
                    shown.toImage() == drawn.toImage(),
                    qPrintable(
                        QStringLiteral("%1 px at %2, mode %3").arg(size).arg(scale).arg(mode)));
                // The device pixel ratio is checked on its own, apart from the pixels.
                QCOMPARE(shown.devicePixelRatio(), drawn.devicePixelRatio());
            }
    // Every listed icon is expected to be deferred, except the two marked as loaded at once.
    QCOMPARE(ApplicationStyle::IsDeferred(icon),
             icon != QStyle::SP_MessageBoxInformation && icon != QStyle::SP_DialogOkButton);
}

QTEST_MAIN(ApplicationStyleTest)
#include "application_style_test.moc"
