#include "shell/services/page_launcher.h"

#include <QDesktopServices>
#include <QUrl>

#include "shell/services/site.h"
#include "windows/kit/design_types.h"

namespace zel {

namespace {

QString SiteFolderUrl() {
    return QStringLiteral("http://") + QString::fromUtf8(kSiteHost) + QStringLiteral("/zelorbit/");
}

}  // namespace

void DesktopUrlOpener::Open(const QString& url) {
    // Hands the URL to the desktop's URL service (xdg-open or the portal),
    // which starts or reuses the default browser and does not wait for it.
    // Nothing is run through a shell, and the result is of no interest.
    QDesktopServices::openUrl(DesktopUrl(url));
}

QUrl DesktopUrl(const QString& url) { return QUrl(url, QUrl::TolerantMode); }

QString PageUrl(WebPage page) {
    return SiteFolderUrl() + QStringLiteral("ssd.php?page=") + FromUtf8(PageKey(page));
}

QString ProductFolderUrl() { return SiteFolderUrl(); }

}  // namespace zel
