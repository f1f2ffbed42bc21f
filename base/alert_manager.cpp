/*
 * Builds requests for the system's alert dialog and routes the button pressed back to the caller's
 * callback. The public calls all end in Show, which drops a repeat of an open dialog, counts the
 * alert, records it in the public fields and hands the request over. The answer arrives later
 * through a listener object, which sets mYesPressed and then runs the callback.
 */
#include "base/alert_manager.h"

#include "base/game_manager.h"
#include "base/instance.h"
#include "platform/native/alert_dialog.h"

namespace {
void Nothing() {}
}  // namespace

AlertManager::~AlertManager() {
    ForgetInstance(*this);
}

AlertManager& AlertManager::Instance() {
    return FindOrCreateInstance<AlertManager>("AlertManager", true);
}

void AlertManager::PositiveButtonListner::onClick() {
    // The manager lives as long as the application; the dialog cannot outlive it.
    mDialog->mYesPressed = true;
    // Runs after mYesPressed is set, so the callback can read the answer from the manager.
    m_callFunc();
}

void AlertManager::NegativeButtonListner::onClick() {
    mDialog->mYesPressed = false;
    m_callFunc();
}

void AlertManager::ShowDialog(const std::string& title, const std::string& message, AlertType type,
                              CallFunc positiveCallFunc, CallFunc negativeCallFunc) {
    Show(message, title, message, type, std::move(positiveCallFunc), std::move(negativeCallFunc));
}

void AlertManager::ShowMessage(const std::string& key, const std::string& message, AlertType type,
                               CallFunc positiveCallFunc, CallFunc negativeCallFunc) {
    Show(key, "", message, type, std::move(positiveCallFunc), std::move(negativeCallFunc));
}

void AlertManager::ShowMessage(CustomEnum::LanguageTextType message, AlertType type,
                               CallFunc positiveCallFunc, CallFunc negativeCallFunc) {
    // The count goes under the enumerator's name, not the translated text, so it is the same in
    // every language.
    ShowMessage(std::string(CustomEnum::ToString(message)), GameManager::Instance().GetLanguageText(message),
                type, std::move(positiveCallFunc), std::move(negativeCallFunc));
}

void AlertManager::ShowCommError() {
    ShowMessage(CustomEnum::LanguageTextType::COMM_ERR, AlertType::OK);
}

void AlertManager::Show(const std::string& key, const std::string& title, const std::string& message,
                        AlertType type, CallFunc positiveCallFunc, CallFunc negativeCallFunc) {
    engine::AlertDialogRequest request;
    request.title = title;
    request.message = message;
    request.positiveText = type == AlertType::YES_OR_NO ? "Yes" : "OK";
    // The texts must be filled in before the IsOpen check below, which is given this request to
    // look for.
    if (type == AlertType::YES_OR_NO) request.negativeText = "no";
    // Several failures at once (a feed and its banner, a request timed out twice) tell the player once.
    if (engine().alerts().IsOpen(request)) return;
    // Reached only by alerts that go on to be shown: a dropped repeat is not counted, leaves the
    // fields alone, and its callbacks never run.
    ++m_shownCounts[key];
    m_type = type;
    // An empty std::function throws when called, so a missing callback becomes one that does
    // nothing.
    m_positiveCallFunc = positiveCallFunc ? std::move(positiveCallFunc) : CallFunc(Nothing);
    m_negativeCallFunc = negativeCallFunc ? std::move(negativeCallFunc) : CallFunc(Nothing);

    // Each dialog keeps the callbacks it was asked with; the fields only record the latest request.
    auto positive = std::make_shared<PositiveButtonListner>(this, m_positiveCallFunc);
    // The lambda shares ownership of the listener, which therefore lives as long as the request's
    // handler does.
    request.onPositive = [positive] { positive->onClick(); };
    if (type == AlertType::YES_OR_NO) {
        auto negative = std::make_shared<NegativeButtonListner>(this, m_negativeCallFunc);
        request.onNegative = [negative] { negative->onClick(); };
    }
    engine().alerts().Show(std::move(request));
}
