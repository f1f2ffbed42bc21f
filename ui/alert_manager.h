#pragma once
#include <functional>
#include <string>

#include "platform/scene/component.h"

/// Native alert dialogs: a message with "OK", or with "Yes" and "no".
class AlertManager : public engine::Component {
public:
    enum class AlertType { OK = 0, YES_OR_NO = 1 };

    static AlertManager& Instance();
    void ShowDialog(const std::string& title, const std::string& message, AlertType type,
                    std::function<void()> positive = {}, std::function<void()> negative = {});
    int shownCount() const { return m_shown; }

private:
    int m_shown = 0;
};
