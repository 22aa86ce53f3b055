#include "windows/help_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "windows/kit/guard.h"
#include "windows/window_host.h"

namespace zel {

void AddHelpAndDonateMenus(QMenuBar& menuBar, QWidget& window, WindowHost& host,
                           const HelpMenuDesign& design) {
    const auto addItem = [&window](QWidget& menu, const char* name, const char* caption,
                                   std::function<void()> action) {
        auto* item = new QAction(QString::fromUtf8(caption), &menu);
        item->setObjectName(QString::fromLatin1(name));
        QObject::connect(item, &QAction::triggered, &window,
                         [action = std::move(action), name] { RunIgnoringFailures(action, name); });
        menu.addAction(item);
        return item;
    };
    const auto opens = [&host](WebPage page) { return [&host, page] { host.OpenWebPage(page); }; };

    QMenu* help = menuBar.addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addItem(*help, "mnuOnline", "&Online Help", opens(WebPage::HelpWebPage));
    addItem(*help, "mnuVisit", "&Visit Us Online", opens(WebPage::HomePage));
    help->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
    addItem(*help, "mnuUpdate", design.updateCaption, opens(WebPage::DownloadWebPage));
    help->addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    addItem(*help, "mnuAbout", "&About Software", [&host, &window] { host.ShowAbout(&window); });

    addItem(menuBar, "mnuDonate", "&Donate", opens(WebPage::Donate));
    // Stored switched off, and nothing switches it on: shown greyed.
    addItem(menuBar, design.makeMoneyName, "Make Money &Online", opens(WebPage::FullyBranded))
        ->setEnabled(false);
}

}  // namespace zel
