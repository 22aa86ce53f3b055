// The design of the menus every window of the program has, the hub's and
// the body windows': the File menu's Exit item, the Help menu, "&Donate" and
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
inline constexpr char kFileMenuCaption[] = QT_TRANSLATE_NOOP("Menus", "&File");
inline constexpr char kExitItemName[] = "mnuExit";
inline constexpr char kExitItemCaption[] = QT_TRANSLATE_NOOP("Menus", "E&xit");

inline constexpr char kHelpMenuName[] = "mnuHelp";
inline constexpr char kHelpMenuCaption[] = QT_TRANSLATE_NOOP("Menus", "&Help");
inline constexpr char kOnlineHelpName[] = "mnuOnline";
inline constexpr char kOnlineHelpCaption[] = QT_TRANSLATE_NOOP("Menus", "&Online Help");
inline constexpr char kVisitName[] = "mnuVisit";
inline constexpr char kVisitCaption[] = QT_TRANSLATE_NOOP("Menus", "&Visit Us Online");
inline constexpr char kFirstSeparatorName[] = "mnuSep1";
// mnuUpdate reads the same in every window but for its access key: U in the
// hub and the entry windows, C in the display windows.
inline constexpr char kUpdateName[] = "mnuUpdate";
inline constexpr char kUpdateCaption[] = QT_TRANSLATE_NOOP("Menus", "Check for Software &Update");
inline constexpr char kUpdateCaptionOnC[] = QT_TRANSLATE_NOOP("Menus",
                                                              "&Check for Software Update");
inline constexpr char kSecondSeparatorName[] = "mnuSep2";
inline constexpr char kAboutName[] = "mnuAbout";
inline constexpr char kAboutCaption[] = QT_TRANSLATE_NOOP("Menus", "&About Software");

inline constexpr char kDonateName[] = "mnuDonate";
inline constexpr char kDonateCaption[] = QT_TRANSLATE_NOOP("Menus", "&Donate");
// Switched off for good; its name differs between the hub and the body
// windows.
inline constexpr char kMakeMoneyCaption[] = QT_TRANSLATE_NOOP("Menus", "Make Money &Online");
inline constexpr char kHubMakeMoneyName[] = "mkmoney";
inline constexpr char kBodyMakeMoneyName[] = "mnuMakeMoneyOnline";

// Every name these menus take in a window, but Make Money Online's.
inline constexpr std::array<ObjectName, 10> kMenuNames = {
    kFileMenuName,       kExitItemName, kHelpMenuName,        kOnlineHelpName, kVisitName,
    kFirstSeparatorName, kUpdateName,   kSecondSeparatorName, kAboutName,      kDonateName,
};

}  // namespace zel::menu_design
