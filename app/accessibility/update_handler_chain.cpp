/*
 * Sends each accessibility event through the added steps in order, then to the handler that stood
 * before or to the platform's bridge. Each step gets a function that runs the rest of the chain,
 * so not calling it ends the event there.
 */
#include <app/accessibility/update_handler_chain.h>
#include <QAccessible>
#include <QList>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QtGui/private/qguiapplication_p.h>

namespace app {

namespace {

QList<AccessibilityStep>& steps() {
    static QList<AccessibilityStep> added;
    return added;
}

QAccessible::UpdateHandler g_standingBefore = nullptr;

void passOnPastTheProgram(QAccessibleEvent* event) {
    if (g_standingBefore) {
        g_standingBefore(event);
        return;
    }
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    if (QPlatformAccessibility* bridge = platform ? platform->accessibility() : nullptr)
        bridge->notifyAccessibilityUpdate(event);
}

void runStepsFrom(qsizetype first, QAccessibleEvent* event) {
    if (first == steps().size()) {
        passOnPastTheProgram(event);
        return;
    }
    steps().at(first)(event,
                      [first](QAccessibleEvent* passed) { runStepsFrom(first + 1, passed); });
}

void runSteps(QAccessibleEvent* event) {
    runStepsFrom(0, event);
}

} // namespace

void addAccessibilityStep(AccessibilityStep step) {
    if (!steps().contains(step))
        steps().append(step);
    // Installing returns the handler in place. From the second step on that is runSteps itself,
    // and keeping it as the one before would make the chain call itself without end.
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(runSteps);
    if (previous != runSteps)
        g_standingBefore = previous;
}

} // namespace app
