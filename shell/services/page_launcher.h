// The page launcher: turns a page key into its URL on the maker's site and
// hands URLs to the desktop's browser, without waiting and without
// reporting anything. Every page and URL the program opens passes here, and
// here alone runs under the guard (windows/kit/guard.h): an opener that fails
// is let go, and the log names the place that asked for the page.
#pragma once

#include <QString>
#include <QUrl>

#include "windows/kit/guard.h"
#include "windows/kit/web_page.h"

namespace zel {

// The seam to the desktop: the real one calls QDesktopServices::openUrl.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const QString& url) = 0;
};

class DesktopUrlOpener final : public UrlOpener {
public:
    void Open(const QString& url) override;
};

// The URL as DesktopUrlOpener hands it to the desktop (whose URL service
// passes on its encoded form).
QUrl DesktopUrl(const QString& url);

// "http://" + site host + "/zelorbit/ssd.php?page=" + the page key.
QString PageUrl(WebPage page);
// "http://" + site host + "/zelorbit/".
QString ProductFolderUrl();

class PageLauncher {
public:
    explicit PageLauncher(UrlOpener& opener) : opener_(opener) {}

    void OpenWebPage(WebPage page, SourcePlace where = SourcePlace::Here()) {
        OpenUrl(PageUrl(page), where);
    }
    void OpenUrl(const QString& url, SourcePlace where = SourcePlace::Here()) {
        RunIgnoringFailures([&] { opener_.Open(url); }, nullptr, where);
    }

private:
    UrlOpener& opener_;
};

}  // namespace zel
