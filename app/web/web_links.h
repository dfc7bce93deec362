#pragma once

#include <functional>
#include <QUrl>

class QObject;

namespace app {

// The maker's web pages, all on the one site address fixed at build time.
class WebLinks {
public:
    enum class Page { SupportForum, OnlineManual, MakersHome };

    static QUrl urlOf(Page page);
    // What the About window shows as the forum's address.
    static QString forumAddress();

    // Words for the user when no browser could be started for a page, its address among them.
    using Tell = std::function<void(const QString& message)>;

    // Opens the page in the desktop's browser. When no browser can be started, the page's address
    // goes to the clipboard and `tell` is given the words to show, once that is known; nothing
    // waits for it. Nothing is told once `context` is gone.
    static void open(Page page, QObject* context, const Tell& tell);

    // Starts the opening of an address; calls `unopened` once it has failed.
    using Opener = std::function<void(const QUrl& url, const std::function<void()>& unopened)>;
    // Lets tests see which address would be opened instead of starting the desktop's opener
    // (DesktopOpener). Returns the opener it replaces.
    static Opener setOpener(Opener opener);
};

} // namespace app
