// The web destinations every link of the application leads to, each named by
// the page key the site's redirect script expects.
#pragma once

#include <string_view>

namespace zel {

enum class WebPage {
    HomePage,
    HelpWebPage,
    DownloadWebPage,
    Donate,
    FullyBranded,
    CoBrand,
    StarloomSoftwares,
    ReferAFriend,
};

constexpr std::string_view PageKey(WebPage page) {
    switch (page) {
    case WebPage::HomePage:
        return "home-page";
    case WebPage::HelpWebPage:
        return "help-web-page";
    case WebPage::DownloadWebPage:
        return "download-web-page";
    case WebPage::Donate:
        return "donate";
    case WebPage::FullyBranded:
        return "fully-branded";
    case WebPage::CoBrand:
        return "co-brand";
    case WebPage::StarloomSoftwares:
        return "starloomsoftwares";
    case WebPage::ReferAFriend:
        return "zelms-refer-a-friend";
    }
    return {};
}

}  // namespace zel
