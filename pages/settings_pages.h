#pragma once

#include <QList>

class QWidget;

namespace pages {

class SettingsPage;

// Every settings page, in tab order, built on `parent`.
QList<SettingsPage*> createSettingsPages(QWidget* parent);

} // namespace pages
