/*
 * Adds the Help menu and two items placed directly on the menu bar. Each item is a QAction owned
 * by its menu or bar and named for lookup. When triggered, it runs its step under the guard, in
 * the window's context, and opens its page or the about window through the host.
 */
#include "windows/help_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "windows/kit/guard.h"
#include "windows/kit/translated.h"
#include "windows/menu_design.h"
#include "windows/window_host.h"

namespace zel {

namespace md = menu_design;

void AddHelpAndDonateMenus(QMenuBar& menuBar, QWidget& window, WindowHost& host,
                           const HelpMenuDesign& design) {
    // The target is taken as QWidget& so that both a QMenu and the QMenuBar itself can take items.
    // The action is returned so that the caller can disable it.
    const auto addItem = [&window](QWidget& menu, const char* name, const char* caption,
                                   std::function<void()> action) {
        auto* item = new QAction(Translated(md::kTextGroup, caption), &menu);
        item->setObjectName(QString::fromLatin1(name));
        // With the window as the connection's context, the connection is dropped once the window
        // is destroyed.
        QObject::connect(item, &QAction::triggered, &window,
                         [action = std::move(action), name] { RunIgnoringFailures(action, name); });
        menu.addAction(item);
        return item;
    };
    // The host is captured by reference, so it must outlive every item built here.
    const auto opens = [&host](WebPage page) { return [&host, page] { host.OpenWebPage(page); }; };

    QMenu* help = menuBar.addMenu(Translated(md::kTextGroup, md::kHelpMenuCaption));
    help->setObjectName(QString::fromLatin1(md::kHelpMenuName));
    addItem(*help, md::kOnlineHelpName, md::kOnlineHelpCaption, opens(WebPage::HelpWebPage));
    addItem(*help, md::kVisitName, md::kVisitCaption, opens(WebPage::HomePage));
    help->addSeparator()->setObjectName(QString::fromLatin1(md::kFirstSeparatorName));
    addItem(*help, md::kUpdateName, design.updateCaption, opens(WebPage::DownloadWebPage));
    help->addSeparator()->setObjectName(QString::fromLatin1(md::kSecondSeparatorName));
    addItem(*help, md::kAboutName, md::kAboutCaption,
            [&host, &window] { host.ShowAbout(&window); });

    // These items have no menu of their own, so choosing one runs its step directly from the bar.
    addItem(menuBar, md::kDonateName, md::kDonateCaption, opens(WebPage::Donate));
    // Stored switched off, and nothing switches it on: shown greyed.
    addItem(menuBar, design.makeMoneyName, md::kMakeMoneyCaption, opens(WebPage::FullyBranded))
        ->setEnabled(false);
}

}  // namespace zel
