/*
 * Counts the dialogs asked for and does nothing else: texts and callbacks are dropped, so neither
 * answer's function runs.
 */
#include "ui/alert_manager.h"

#include "common/instance.h"

AlertManager& AlertManager::Instance() { return FindOrCreateInstance<AlertManager>("AlertManager", true); }

void AlertManager::ShowDialog(const std::string&, const std::string&, AlertType, std::function<void()>,
                              std::function<void()>) {
    ++m_shown;
}
