/*
 * Builds the designed controls of the windows. Each helper creates one child widget under a
 * parent, sets its objectName and font, converts its twip position or rectangle to pixels, and
 * returns it; the parent owns it from then on. PressFocusedButtonOnEnter puts one shared event
 * filter on a window's push buttons, so Enter clicks the button that receives the key.
 * AddHelpAndDonateMenus fills a menu bar with actions that ask the WindowHost to open a web page
 * or the about window.
 */
#include "design_widgets.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "link_label.h"
#include "window_host.h"

namespace zel {

QString FromUtf8(std::string_view text) {
    // The size is passed along, so the view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text means tags in the text are shown as typed rather than read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

QLabel* AddSizedLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                      TwipPoint at) {
    QLabel* label = AddLabel(parent, name, text, font);
    // Sizing must come first, because move keeps the size adjustSize set, so the label spans
    // exactly its text from the designed point.
    label->adjustSize();
    label->move(at.ToPixels());
    return label;
}

QLabel* AddTextBlock(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                     const TwipRect& rect, Qt::Alignment alignment) {
    QLabel* label = AddLabel(parent, name, text, font);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    label->setGeometry(rect.ToPixels());
    return label;
}

QFrame* AddPanel(QWidget* parent, const QString& name, const TwipRect& rect) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setGeometry(rect.ToPixels());
    return panel;
}

LinkLabel* AddLink(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                   const TwipRect& rect, Qt::Alignment alignment) {
    auto* link = new LinkLabel(text, parent);
    link->setObjectName(name);
    link->setFont(font);
    link->setAlignment(alignment);
    link->setWordWrap(true);
    link->setGeometry(rect.ToPixels());
    return link;
}

namespace {

// Presses the button it watches when Enter or Return reaches it, which only
// happens while the button has the focus.
class EnterPressesButton final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Keypad Enter carries KeypadModifier, so that flag is masked off. Enter held with Shift,
        // Ctrl or Alt is left to the button's own handling.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // The cast holds because the filter is only installed on push buttons. Returning true
        // keeps the key from reaching the button itself.
        static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

}  // namespace

void PressFocusedButtonOnEnter(QWidget& window) {
    auto* filter = new EnterPressesButton(&window);
    // One filter, owned by the window, serves every button that exists at this call. Buttons added
    // later are not watched.
    for (QPushButton* button : window.findChildren<QPushButton*>()) button->installEventFilter(filter);
}

void AddHelpAndDonateMenus(QMenuBar& menuBar, QWidget& window, WindowHost& host,
                           const QString& updateCaption) {
    auto addPage = [&](QWidget& menu, const char* name, const QString& caption, WebPage page) {
        auto* action = new QAction(caption, &menu);
        action->setObjectName(QString::fromLatin1(name));
        // The host is captured by reference and must outlive the window. With the window as the
        // context object, the connection ends when the window is destroyed.
        QObject::connect(action, &QAction::triggered, &window, [&host, page] { host.OpenWebPage(page); });
        menu.addAction(action);
        return action;
    };

    QMenu* help = menuBar.addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addPage(*help, "mnuOnline", QStringLiteral("&Online Help"), WebPage::HelpWebPage);
    addPage(*help, "mnuVisit", QStringLiteral("&Visit Us Online"), WebPage::HomePage);
    help->addSeparator();
    addPage(*help, "mnuUpdate", updateCaption, WebPage::DownloadWebPage);
    help->addSeparator();
    QAction* about = help->addAction(QStringLiteral("&About Software"), &window,
                                     [&host, &window] { host.ShowAbout(&window); });
    about->setObjectName(QStringLiteral("mnuAbout"));

    // Passing the menu bar as the widget puts these actions directly on the bar, not inside a
    // menu.
    addPage(menuBar, "mnuDonate", QStringLiteral("&Donate"), WebPage::Donate);
    QAction* makeMoney = addPage(menuBar, "mnuMakeMoneyOnline", QStringLiteral("Make Money &Online"),
                                 WebPage::FullyBranded);
    // The item stays visible but cannot be chosen.
    makeMoney->setEnabled(false);
}

}  // namespace zel
