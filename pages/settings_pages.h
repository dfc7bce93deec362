#pragma once

#include <QList>

class QWidget;

namespace pages {

class SettingsPage;

// When a page makes its controls. Made at once, every control is reached by its name as soon as
// the window exists; made when first shown, the window opens sooner and smaller, and a page
// not yet shown writes the rows of its initial values.
enum class PageBuilding { AllAtOnce, WhenFirstShown };

// Every settings page, in tab order, built on `parent`.
QList<SettingsPage*> createSettingsPages(PageBuilding building, QWidget* parent);

} // namespace pages
