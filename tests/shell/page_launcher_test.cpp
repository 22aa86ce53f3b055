// The page launcher: the URL of every destination, and the real opener
// handing URLs to the desktop unchanged.
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include "shell/services/page_launcher.h"

namespace zel {
namespace {

// Stands in for the desktop's browser: QDesktopServices hands it every http
// URL it is asked to open.
class UrlCatcher final : public QObject {
    Q_OBJECT

public:
    // Each URL the handler received, in the order received. The tests read it only after unsetting
    // the handler, so nothing more can be added while they compare.
    QList<QUrl> urls;

public slots:
    // QDesktopServices::setUrlHandler names this slot as the string "Catch", so renaming it or
    // changing its single const QUrl& parameter breaks the registration in both tests.
    void Catch(const QUrl& url) { urls.append(url); }
};

}  // namespace

class PageLauncherTest final : public QObject {
    Q_OBJECT

private slots:
    void PageUrlOfEveryDestination_data();
    void PageUrlOfEveryDestination();
    void ProductFolderUrlEndsInTheFolder();
    void DesktopOpenerHandsOverTheUrl_data();
    void DesktopOpenerHandsOverTheUrl();
    void LauncherOpensEachRequestAgain();
};

// Each row pairs a WebPage value with the key that must follow "page=" in its URL, so a new
// destination needs a row of its own.
void PageLauncherTest::PageUrlOfEveryDestination_data() {
    QTest::addColumn<WebPage>("page");
    QTest::addColumn<QString>("key");
    QTest::newRow("home-page") << WebPage::HomePage << "home-page";
    QTest::newRow("help-web-page") << WebPage::HelpWebPage << "help-web-page";
    QTest::newRow("download-web-page") << WebPage::DownloadWebPage << "download-web-page";
    QTest::newRow("donate") << WebPage::Donate << "donate";
    QTest::newRow("fully-branded") << WebPage::FullyBranded << "fully-branded";
    QTest::newRow("co-brand") << WebPage::CoBrand << "co-brand";
    QTest::newRow("starloomsoftwares") << WebPage::StarloomSoftwares << "starloomsoftwares";
    QTest::newRow("zelms-refer-a-friend") << WebPage::ReferAFriend << "zelms-refer-a-friend";
}

void PageLauncherTest::PageUrlOfEveryDestination() {
    QFETCH(WebPage, page);
    QFETCH(QString, key);
    QCOMPARE(PageUrl(page),
             QStringLiteral("http://" ZEL_SITE_HOST "/zelorbit/ssd.php?page=") + key);
}

void PageLauncherTest::ProductFolderUrlEndsInTheFolder() {
    // Every page URL checked above starts with this folder URL, including its trailing slash.
    QCOMPARE(ProductFolderUrl(), QStringLiteral("http://" ZEL_SITE_HOST "/zelorbit/"));
}

// Three inputs: a page URL, the folder URL, and a referral URL whose query is raw text with
// blanks, CR LF and a bare '&'.
void PageLauncherTest::DesktopOpenerHandsOverTheUrl_data() {
    QTest::addColumn<QString>("url");
    QTest::newRow("page") << PageUrl(WebPage::HelpWebPage);
    QTest::newRow("folder") << ProductFolderUrl();
    // Referral parameters go in as typed: blanks, a line break, an ampersand
    // inside a value. The URL service may encode them, but must not lose them.
    QTest::newRow("query as typed")
        << PageUrl(WebPage::ReferAFriend) +
               "&taf1=Ann Lee&taf2=ann@example.org&taf3=Your Message\r\n&taf4=Bo & Co"
               "&taf5=bo@example.org&taf6=" +
               ProductFolderUrl();
}

void PageLauncherTest::DesktopOpenerHandsOverTheUrl() {
    QFETCH(QString, url);
    UrlCatcher browser;
    // The handler is set just before opening and unset right after, while the local browser still
    // lives. In between, any http URL the opener passes to QDesktopServices lands in Catch.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "Catch");
    DesktopUrlOpener opener;
    opener.Open(url);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

    QCOMPARE(browser.urls.size(), 1);
    // Percent escapes are decoded before comparing, because QUrl may encode what was typed. For
    // example, "Ann Lee" may arrive as "Ann%20Lee", which still decodes back to the input.
    QCOMPARE(QUrl::fromPercentEncoding(browser.urls.first().toEncoded()), url);
}

void PageLauncherTest::LauncherOpensEachRequestAgain() {
    UrlCatcher browser;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "Catch");
    DesktopUrlOpener opener;
    PageLauncher launcher(opener);
    // Opening the same page twice must give two URLs: the launcher does not drop a repeated
    // request.
    launcher.OpenWebPage(WebPage::Donate);
    launcher.OpenWebPage(WebPage::Donate);
    launcher.OpenWebPage(WebPage::HomePage);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

    const QList<QUrl> expected = {QUrl(PageUrl(WebPage::Donate)), QUrl(PageUrl(WebPage::Donate)),
                                  QUrl(PageUrl(WebPage::HomePage))};
    QCOMPARE(browser.urls, expected);
}

}  // namespace zel

QTEST_MAIN(zel::PageLauncherTest)
#include "page_launcher_test.moc"
