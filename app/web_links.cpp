/*
 * Turns a page into an address on the site and passes it to a replaceable opener, which by default
 * hands it to QDesktopServices.
 */
#include "site_address.h"

#include <app/web_links.h>
#include <QDesktopServices>

namespace app {
namespace {

WebLinks::Opener& opener() {
    // The result of openUrl() is dropped here, so open() has no failure to pass on.
    static WebLinks::Opener current = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return current;
}

QString pathOf(WebLinks::Page page) {
    switch (page) {
    case WebLinks::Page::SupportForum:
        return QStringLiteral("/forums/index.php");
    case WebLinks::Page::OnlineManual:
        return QStringLiteral(TOLVANE_MANUAL_PATH);
    case WebLinks::Page::MakersHome:
        return QStringLiteral("/main/index.php");
    }
    return {};
}

} // namespace

QUrl WebLinks::urlOf(Page page) {
    return QUrl(QStringLiteral(TOLVANE_SITE_ADDRESS) + pathOf(page));
}

QString WebLinks::forumAddress() {
    return QStringLiteral(TOLVANE_SITE_ADDRESS "/forums/");
}

void WebLinks::open(Page page) {
    opener()(urlOf(page));
}

// The caller gets the old opener back and can restore it with a second call.
WebLinks::Opener WebLinks::setOpener(Opener replacement) {
    return std::exchange(opener(), std::move(replacement));
}

} // namespace app
