/*
 * Turns a page into an address on the site and passes it to a replaceable opener,
 * DesktopOpener::open unless setOpener() has changed it. The opener is also given a callback,
 * which handles a failure by way of the clipboard and `tell`.
 */
#include "site_address.h"

#include <app/web/desktop_opener.h>
#include <app/web/web_links.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace app {
namespace {

// The static is made at the first call, and setOpener() replaces it through the returned
// reference.
WebLinks::Opener& opener() {
    static WebLinks::Opener current = &DesktopOpener::open;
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
    // Only a value outside the enum gets here; urlOf() then gives the bare site address.
    return {};
}

} // namespace

QUrl WebLinks::urlOf(Page page) {
    return QUrl(QStringLiteral(TOLVANE_SITE_ADDRESS) + pathOf(page));
}

QString WebLinks::forumAddress() {
    return QStringLiteral(TOLVANE_SITE_ADDRESS "/forums/");
}

// The address that could not be opened is ready to be pasted into a browser started by hand.
void WebLinks::open(Page page, QObject* context, const Tell& tell) {
    const QUrl url = urlOf(page);
    // The callback may run after open() has returned, so it holds copies of the address and of
    // `tell`. The QPointer turns null when the context is destroyed.
    opener()(url, [url, context = QPointer<QObject>(context), tell] {
        // Checked before the clipboard is touched: with the context gone, or null from the start,
        // the user's clipboard stays as it was.
        if (!context)
            return;
        const QString address = url.toString();
        QGuiApplication::clipboard()->setText(address);
        tell(QStringLiteral("No web browser could be started for %1; the address is on the "
                            "clipboard.")
                 .arg(address));
    });
}

WebLinks::Opener WebLinks::setOpener(Opener replacement) {
    return std::exchange(opener(), std::move(replacement));
}

} // namespace app
