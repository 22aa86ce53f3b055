#include "design_widgets.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "link_label.h"
#include "window_host.h"

namespace zel {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

QLabel* AddSizedLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                      TwipPoint at) {
    QLabel* label = AddLabel(parent, name, text, font);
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

void PressFocusedButtonOnEnter(QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) button->setAutoDefault(true);
}

void AddHelpAndDonateMenus(QMenuBar& menuBar, QWidget& window, WindowHost& host,
                           const QString& updateCaption) {
    auto addPage = [&](QWidget& menu, const char* name, const QString& caption, WebPage page) {
        auto* action = new QAction(caption, &menu);
        action->setObjectName(QString::fromLatin1(name));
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

    addPage(menuBar, "mnuDonate", QStringLiteral("&Donate"), WebPage::Donate);
    QAction* makeMoney = addPage(menuBar, "mnuMakeMoneyOnline", QStringLiteral("Make Money &Online"),
                                 WebPage::FullyBranded);
    makeMoney->setEnabled(false);
}

}  // namespace zel
