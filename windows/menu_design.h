// The design of the menus every window of the program has, the hub's and
// the body windows': the File menu's Exit item, the Help menu, "&Donate" and
// "Make Money &Online" (windows/help_menus.h builds all but the File menu),
// with their names and captions. "&" marks an access key.
#pragma once

#include <array>

#include "windows/kit/object_names.h"

namespace zel::menu_design {

// The File menu, which every window begins with; its last item is Exit.
inline constexpr char kFileMenuName[] = "mnuFile";
inline constexpr char kFileMenuCaption[] = "&File";
inline constexpr char kExitItemName[] = "mnuExit";
inline constexpr char kExitItemCaption[] = "E&xit";

inline constexpr char kHelpMenuName[] = "mnuHelp";
inline constexpr char kHelpMenuCaption[] = "&Help";
inline constexpr char kOnlineHelpName[] = "mnuOnline";
inline constexpr char kOnlineHelpCaption[] = "&Online Help";
inline constexpr char kVisitName[] = "mnuVisit";
inline constexpr char kVisitCaption[] = "&Visit Us Online";
inline constexpr char kFirstSeparatorName[] = "mnuSep1";
// mnuUpdate reads the same in every window but for its access key: U in the
// hub and the entry windows, C in the display windows.
inline constexpr char kUpdateName[] = "mnuUpdate";
inline constexpr char kUpdateCaption[] = "Check for Software &Update";
inline constexpr char kUpdateCaptionOnC[] = "&Check for Software Update";
inline constexpr char kSecondSeparatorName[] = "mnuSep2";
inline constexpr char kAboutName[] = "mnuAbout";
inline constexpr char kAboutCaption[] = "&About Software";

inline constexpr char kDonateName[] = "mnuDonate";
inline constexpr char kDonateCaption[] = "&Donate";
// Switched off for good; its name differs between the hub and the body
// windows.
inline constexpr char kMakeMoneyCaption[] = "Make Money &Online";
inline constexpr char kHubMakeMoneyName[] = "mkmoney";
inline constexpr char kBodyMakeMoneyName[] = "mnuMakeMoneyOnline";

// Every name these menus take in a window, but Make Money Online's.
inline constexpr std::array<ObjectName, 10> kMenuNames = {
    kFileMenuName,       kExitItemName, kHelpMenuName,        kOnlineHelpName, kVisitName,
    kFirstSeparatorName, kUpdateName,   kSecondSeparatorName, kAboutName,      kDonateName,
};

}  // namespace zel::menu_design
