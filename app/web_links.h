#pragma once

#include <functional>
#include <QUrl>

namespace app {

// The maker's web pages, all on the one site address fixed at build time.
class WebLinks {
public:
    enum class Page { SupportForum, OnlineManual, MakersHome };

    static QUrl urlOf(Page page);
    // What the About window shows as the forum's address.
    static QString forumAddress();

    // Opens the page in the desktop's browser. A page that cannot be opened is not reported:
    // the browser, not this program, is where the admin would see why.
    static void open(Page page);

    // Lets tests see which address would be opened instead of starting a browser. Returns
    // the opener it replaces.
    using Opener = std::function<void(const QUrl&)>;
    static Opener setOpener(Opener opener);
};

} // namespace app
