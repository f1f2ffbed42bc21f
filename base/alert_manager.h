#pragma once
#include <functional>
#include <map>
#include <string>

#include "base/custom_enum.h"
#include "platform/scene/component.h"

/// The game's messages as the system's own alert dialog: "OK", or "Yes" and "no". An alert is never
/// stacked on itself: one asked for while the same dialog is still open is not shown again.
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

    ~AlertManager() override;
    static AlertManager& Instance();

    /// Counted in shownCounts under its message.
    void ShowDialog(const std::string& title, const std::string& message, AlertType type,
                    CallFunc positiveCallFunc = {}, CallFunc negativeCallFunc = {});
    /// An alert with an empty title, counted in shownCounts under `key`, the name of its message.
    void ShowMessage(const std::string& key, const std::string& message, AlertType type,
                     CallFunc positiveCallFunc = {}, CallFunc negativeCallFunc = {});
    /// The same with a localised message, counted under its type's name ("COMM_ERR").
    void ShowMessage(CustomEnum::LanguageTextType message, AlertType type, CallFunc positiveCallFunc = {},
                     CallFunc negativeCallFunc = {});
    /// The one-button alert with the localised COMM_ERR message that network failures show.
    void ShowCommError();

    /// The alerts shown in this launch, by the name of their message.
    const std::map<std::string, int>& shownCounts() const { return m_shownCounts; }

    bool mYesPressed = false;
    AlertType m_type = AlertType::OK;
    CallFunc m_positiveCallFunc;
    CallFunc m_negativeCallFunc;

private:
    void Show(const std::string& key, const std::string& title, const std::string& message, AlertType type,
              CallFunc positiveCallFunc, CallFunc negativeCallFunc);

    std::map<std::string, int> m_shownCounts;
};
