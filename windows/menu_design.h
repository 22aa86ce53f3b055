// The design of the menus every window of the program has, the hub's and
// the body windows': the hub's File menu Exit item, the Help menu, "&Donate" and
// "Make Money &Online" (windows/help_menus.h builds all but the File menu),
// with their names and captions. "&" marks an access key.
#pragma once

#include <array>

#include "windows/kit/object_names.h"
#include "windows/kit/translated.h"

namespace zel::menu_design {

// The group its texts are marked in for translation (QT_TRANSLATE_NOOP), and
// shown in through Translated (windows/kit/translated.h).
inline constexpr char kTextGroup[] = "Menus";

// The File menu, which every window begins with; its last item is Exit.
inline constexpr char kFileMenuName[] = "mnuFile";
//: The File menu's title on the menu bar of every window: the word your desktop uses
//: for its File menu. "&" marks the access key (Alt and that letter): one letter, not shared
//: with another title of the menu bar or another button of the window.
inline constexpr char kFileMenuCaption[] = QT_TRANSLATE_NOOP("Menus", "&File");
inline constexpr char kExitItemName[] = "mnuExit";
//: The hub's File menu's one item: it ends the program (the exit screen shows first). Your
//: desktop's word for a File menu's Quit item. A body window's File menu has an item of the
//: same English that closes that window only (group "BodyWindows"); the exit screen's button,
//: in the group "ExitScreen", has it too, and ends the program.
inline constexpr char kExitItemCaption[] = QT_TRANSLATE_NOOP("Menus", "E&xit");

inline constexpr char kHelpMenuName[] = "mnuHelp";
//: The Help menu's title on the menu bar: your desktop's usual word for it.
inline constexpr char kHelpMenuCaption[] = QT_TRANSLATE_NOOP("Menus", "&Help");
inline constexpr char kOnlineHelpName[] = "mnuOnline";
//: Help menu item: opens the program's help pages in the web browser.
inline constexpr char kOnlineHelpCaption[] = QT_TRANSLATE_NOOP("Menus", "&Online Help");
inline constexpr char kVisitName[] = "mnuVisit";
//: Help menu item: opens the maker's home page in the web browser.
inline constexpr char kVisitCaption[] = QT_TRANSLATE_NOOP("Menus", "&Visit Us Online");
inline constexpr char kFirstSeparatorName[] = "mnuSep1";
// mnuUpdate reads the same in every window but for its access key: U in the
// hub and the entry windows, C in the display windows.
inline constexpr char kUpdateName[] = "mnuUpdate";
//: Help menu item of the hub and the entry windows: opens the download page in the web
//: browser. The same text with its access key on "C" stands in the reading windows' Help
//: menu; both exist because the windows mark different letters. Translate both alike, but
//: for where "&" stands.
inline constexpr char kUpdateCaption[] = QT_TRANSLATE_NOOP("Menus", "Check for Software &Update");
//: The reading windows' Help menu item, the one above but with its access key on the
//: first letter (the design marks C here, U in the other windows). Same words as the other.
inline constexpr char kUpdateCaptionOnC[] = QT_TRANSLATE_NOOP("Menus",
                                                              "&Check for Software Update");
inline constexpr char kSecondSeparatorName[] = "mnuSep2";
inline constexpr char kAboutName[] = "mnuAbout";
//: Help menu item: opens the about window (the program's name, version and licence).
inline constexpr char kAboutCaption[] = QT_TRANSLATE_NOOP("Menus", "&About Software");

inline constexpr char kDonateName[] = "mnuDonate";
//: A title on the menu bar that is no menu: choosing it opens the maker's donation page
//: in the web browser. A verb or a call to give, as a menu title (KDE: "Donate").
inline constexpr char kDonateCaption[] = QT_TRANSLATE_NOOP("Menus", "&Donate");
// Switched off for good; its name differs between the hub and the body
// windows.
//: A title on the menu bar that is no menu, shown dimmed: it never opens anything. It
//: offers the maker's scheme to earn money with a web site of your own.
inline constexpr char kMakeMoneyCaption[] = QT_TRANSLATE_NOOP("Menus", "Make Money &Online");
inline constexpr char kHubMakeMoneyName[] = "mkmoney";
inline constexpr char kBodyMakeMoneyName[] = "mnuMakeMoneyOnline";

// Every name these menus take in a window, but Make Money Online's.
inline constexpr std::array<ObjectName, 10> kMenuNames = {
    kFileMenuName,       kExitItemName, kHelpMenuName,        kOnlineHelpName, kVisitName,
    kFirstSeparatorName, kUpdateName,   kSecondSeparatorName, kAboutName,      kDonateName,
};

}  // namespace zel::menu_design
