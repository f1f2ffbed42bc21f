#pragma once
#include <functional>
#include <string>

#include "platform/scene/component.h"

/// The game's messages as the system's own alert dialog: "OK", or "Yes" and "no".
class AlertManager : public engine::Component {
public:
    enum class AlertType { OK = 0, YES_OR_NO = 1 };
    using CallFunc = std::function<void()>;

    /// Answers one button of a dialog: records the choice on the manager and runs its callback.
    class PositiveButtonListner {
    public:
        PositiveButtonListner(AlertManager* dialog, CallFunc callFunc)
            : mDialog(dialog), m_callFunc(std::move(callFunc)) {}
        void onClick();

    private:
        AlertManager* mDialog;
        CallFunc m_callFunc;
    };
    class NegativeButtonListner {
    public:
        NegativeButtonListner(AlertManager* dialog, CallFunc callFunc)
            : mDialog(dialog), m_callFunc(std::move(callFunc)) {}
        void onClick();

    private:
        AlertManager* mDialog;
        CallFunc m_callFunc;
    };

    static AlertManager& Instance();

    void ShowDialog(const std::string& title, const std::string& message, AlertType type,
                    CallFunc positiveCallFunc = {}, CallFunc negativeCallFunc = {});
    /// The one-button alert with the localised COMM_ERR message that network and ad failures show.
    void ShowCommError();

    bool mYesPressed = false;
    AlertType m_type = AlertType::OK;
    CallFunc m_positiveCallFunc;
    CallFunc m_negativeCallFunc;
};
