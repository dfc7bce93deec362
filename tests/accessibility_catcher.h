#pragma once

#include <QAccessible>
#include <QPointer>
#include <QStringList>

// A stand-in for a screen reader's bridge, for tests: installed as the update handler before
// the application starts, it stands behind whatever the program puts before it, and keeps what
// reached assistive technology.
namespace catcher {

// What reached assistive technology, and what it could read of the object as the event came.
struct Told {
    QPointer<QObject> object;
    QAccessible::Event type;
    QAccessible::Role role;
    QStringList words;
};

inline QList<Told> g_told;

// The words a screen reader says for a notice: its own name and those of its labels.
inline QStringList wordsOf(QAccessibleInterface* accessible) {
    QStringList words;
    if (!accessible)
        return words;
    if (const QString name = accessible->text(QAccessible::Name); !name.isEmpty())
        words << name;
    for (int i = 0; i < accessible->childCount(); ++i)
        words << wordsOf(accessible->child(i));
    return words;
}

// Stands where a screen reader's bridge stands: after whatever the program puts before it.
inline void catchEvent(QAccessibleEvent* event) {
    QAccessibleInterface* accessible = event->accessibleInterface();
    g_told.append({event->object(), event->type(),
                   accessible ? accessible->role() : QAccessible::NoRole, wordsOf(accessible)});
}

inline bool isNotificationShown(const Told& told) {
    return told.type == QAccessible::ObjectShow && told.role == QAccessible::Notification;
}

// What Orca speaks at once: a notification showing.
inline QList<Told> notificationsShown() {
    QList<Told> shown;
    for (const Told& told : std::as_const(g_told)) {
        if (isNotificationShown(told))
            shown.append(told);
    }
    return shown;
}

inline QStringList wordsShown() {
    QStringList words;
    for (const Told& told : notificationsShown())
        words << told.words;
    return words;
}

inline int eventsOfType(QAccessible::Event type) {
    return static_cast<int>(std::count_if(g_told.cbegin(), g_told.cend(),
                                          [&](const Told& told) { return told.type == type; }));
}

} // namespace catcher

using namespace catcher;
