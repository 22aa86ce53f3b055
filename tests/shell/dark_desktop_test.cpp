// Text stays readable on a dark desktop. Every window is rendered twice, on
// a light desktop and on a dark one, and every button and label keeps a
// contrast of at least 4.5:1 to what it stands on, or, where the design's
// own colours give less on the light desktop, at least that much.
//
// By default the dark desktop is the palette Qt takes from GTK's dark
// Adwaita theme, set in-process. Run with --desktop-palette (ctest does, on
// the xcb platform under Xvfb with QT_QPA_PLATFORMTHEME=gtk3 and
// GTK_THEME=Adwaita:dark), the dark desktop is the one the platform theme
// really gives, and the light one Qt's own.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

#include "running_application.h"
#include "shell/about/about_window.h"
#include "shell/exit_screen/exit_screen.h"
#include "shell/services/page_launcher.h"
#include "windows/body_design.h"

namespace zel {

using test::FlushDeletes;
using test::RunningApplication;

namespace {

bool useDesktopPalette = false;

// The palette Qt 6.4 takes from GTK's Adwaita theme in its dark variant.
QPalette AdwaitaDark() {
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, QRgb rgb) {
        palette.setColor(role, QColor::fromRgb(rgb));
    };
    set(QPalette::Window, 0x323232);
    set(QPalette::WindowText, 0xf0f0f0);
    set(QPalette::Base, 0x242424);
    set(QPalette::AlternateBase, 0x2b2b2b);
    set(QPalette::Text, 0xf0f0f0);
    set(QPalette::PlaceholderText, 0xf0f0f0);
    set(QPalette::Button, 0x323232);
    set(QPalette::ButtonText, 0xf0f0f0);
    set(QPalette::BrightText, 0x4b4b4b);
    set(QPalette::Light, 0x4b4b4b);
    set(QPalette::Midlight, 0x2a2a2a);
    set(QPalette::Mid, 0x262626);
    set(QPalette::Dark, 0x212121);
    set(QPalette::Shadow, 0x191919);
    set(QPalette::Highlight, 0x308cc6);
    set(QPalette::HighlightedText, 0xf0f0f0);
    set(QPalette::Link, 0x308cc6);
    return palette;
}

// WCAG's contrast ratio, from 1 to 21.
double Contrast(QRgb first, QRgb second) {
    const auto luminance = [](QRgb rgb) {
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) +
               0.0722 * linear(qBlue(rgb));
    };
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

// The contrast of the text in `area` of `image`: its background is the
// colour most of the area shows, its ink the colour furthest from that.
double TextContrast(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double contrast = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        contrast = std::max(contrast, Contrast(it.key(), background));
    return contrast;
}

// Where a control's text is drawn, in its own coordinates: a button's face
// inside its border, a check box's caption beside its box, all of a label.
QRect TextArea(QWidget* control) {
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    }
    if (qobject_cast<QAbstractButton*>(control) != nullptr)
        return control->rect().adjusted(3, 3, -3, -3);
    return control->rect();
}

bool ShowsText(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return !label->text().trimmed().isEmpty();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return !button->text().isEmpty();
    return false;
}

// The part of `area` (in `control`'s coordinates) that `root` draws of it,
// in `root`'s coordinates: what lies outside a parent is cut off.
QRect DrawnArea(QWidget* control, QRect area, const QWidget* root) {
    area.translate(control->mapTo(root, QPoint(0, 0)));
    for (QWidget* parent = control->parentWidget(); parent != root; parent = parent->parentWidget())
        area &= QRect(parent->mapTo(root, QPoint(0, 0)), parent->size());
    return area & root->rect();
}

// The contrast of every button and label that `root` shows, by objectName;
// `skip` leaves out what lies inside it.
QHash<QString, double> Contrasts(QWidget* root, const QWidget* skip = nullptr) {
    const QImage image = root->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    QHash<QString, double> contrasts;
    for (QWidget* control : root->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(root) || !ShowsText(control) ||
            (skip && skip->isAncestorOf(control)))
            continue;
        const QRect shown = DrawnArea(control, TextArea(control), root);
        if (shown.isEmpty()) continue;
        const QRect inRoot(shown.topLeft() * scale, shown.size() * scale);
        QString name = control->objectName();
        while (contrasts.contains(name)) name += QLatin1Char('+');
        contrasts.insert(name, TextContrast(image, inRoot & image.rect()));
    }
    return contrasts;
}

}  // namespace

class DarkDesktopTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void textStaysReadable_data();
    void textStaysReadable();

private:
    // Opens the row's window on `palette` and measures it.
    QHash<QString, double> Measure(const QString& window, int body, const QPalette& palette);

    QPalette light_;
    QPalette dark_;
};

void DarkDesktopTest::initTestCase() {
    test::QuietOffscreenNotices();
    Application::ConfigureProcess();
    if (useDesktopPalette) {
        dark_ = QApplication::palette();
        light_ = QPalette(QColor(0xef, 0xef, 0xef));  // Qt's own light palette
        if (dark_.color(QPalette::Window).lightness() >= 128)
            QSKIP("the platform theme gives no dark palette (is the GTK theme installed?)");
    } else {
        light_ = QApplication::palette();
        dark_ = AdwaitaDark();
    }
    QVERIFY(light_.color(QPalette::Window).lightness() >= 128);
}

void DarkDesktopTest::cleanupTestCase() { QApplication::setPalette(light_); }

void DarkDesktopTest::cleanup() { FlushDeletes(); }

QHash<QString, double> DarkDesktopTest::Measure(const QString& window, int body,
                                                const QPalette& palette) {
    QApplication::setPalette(palette);
    RunningApplication run;
    if (!run.Start()) return {};
    HubWindow* hub = run.hub();
    if (window == QLatin1String("hub")) return Contrasts(hub, hub->findChild<QMdiArea*>());
    if (window == QLatin1String("about")) {
        PageLauncher pages(run.urls);
        AboutWindow about(pages);
        about.show();
        if (!QTest::qWaitForWindowExposed(&about)) return {};
        return Contrasts(&about);
    }
    if (window == QLatin1String("exit screen")) {
        hub->close();
        ExitScreen* screen = run.application.ExitScreenWindow();
        if (screen == nullptr || !QTest::qWaitForWindowExposed(screen)) return {};
        return Contrasts(screen);
    }

    const auto bodyId = static_cast<BodyId>(body);
    hub->findChild<QPushButton*>(HubWindow::OptionButtonName(body))->click();
    QWidget* entry = hub->FindEntryWindow(bodyId);
    if (entry == nullptr) return {};
    if (window == QLatin1String("entry")) return Contrasts(entry);
    entry->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("ALEX"));
    auto* year = entry->findChild<QComboBox*>(QStringLiteral("cboYear"));
    year->setCurrentIndex(year->findText(QStringLiteral("1975")));
    entry->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
    QWidget* display = hub->FindDisplayWindow(bodyId);
    return display != nullptr ? Contrasts(display) : QHash<QString, double>{};
}

void DarkDesktopTest::textStaysReadable_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("body");
    QTest::newRow("hub") << "hub" << -1;
    for (BodyId body : kAllBodies) {
        const QString bodyName = FromUtf8(BodyText(body));
        QTest::newRow(qPrintable(bodyName + QStringLiteral(" entry"))) << "entry" << int(body);
        QTest::newRow(qPrintable(bodyName + QStringLiteral(" display"))) << "display" << int(body);
    }
    QTest::newRow("about") << "about" << -1;
    QTest::newRow("exit screen") << "exit screen" << -1;
}

void DarkDesktopTest::textStaysReadable() {
    QFETCH(QString, window);
    QFETCH(int, body);
    constexpr double kReadable = 4.5;
    constexpr double kRounding = 0.01;

    const QHash<QString, double> designed = Measure(window, body, light_);
    FlushDeletes();
    const QHash<QString, double> dark = Measure(window, body, dark_);
    QVERIFY(!designed.isEmpty());
    QCOMPARE(QStringList(dark.keys()).size(), designed.size());

    QStringList unreadable;
    for (auto it = designed.cbegin(); it != designed.cend(); ++it) {
        const double needed = std::min(kReadable, it.value()) - kRounding;
        const double got = dark.value(it.key(), 0.0);
        if (got < needed)
            unreadable << QStringLiteral("%1 %2:1 (%3:1 on the light desktop)")
                              .arg(it.key())
                              .arg(got, 0, 'f', 2)
                              .arg(it.value(), 0, 'f', 2);
    }
    unreadable.sort();
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
}

}  // namespace zel

int main(int argc, char** argv) {
    std::vector<char*> passed;
    for (int index = 0; index < argc; ++index) {
        if (qstrcmp(argv[index], "--desktop-palette") == 0)
            zel::useDesktopPalette = true;
        else
            passed.push_back(argv[index]);
    }
    int passedCount = static_cast<int>(passed.size());
    QApplication application(passedCount, passed.data());
    zel::DarkDesktopTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, passedCount, passed.data());
}

#include "dark_desktop_test.moc"
