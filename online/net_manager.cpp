#include "online/net_manager.h"

#include "common/instance.h"
#include "manager/alert_manager.h"
#include "manager/game_manager.h"
#include "platform/net/web_client.h"
#include "platform/runtime/engine.h"

NetManager& NetManager::Instance() {
    return FindOrCreateInstance<NetManager>("NetManager", true);
}

engine::RoutineHandle NetManager::Get(const std::string& url, CallbackFunc callbackFunc, ErrorFunc errorFunc,
                                      bool isLoadingUI) {
    m_timeout = 0;
    engine::WebRequest request = engine().net().Get(url, engine::kTextBodyLimit);
    return StartCoroutine(
        WaitForRequest(std::move(request), std::move(callbackFunc), std::move(errorFunc), isLoadingUI));
}

engine::RoutineHandle NetManager::Post(const std::string& url, const engine::WebForm& post,
                                       CallbackFunc callbackFunc, ErrorFunc errorFunc, bool isLoadingUI) {
    m_timeout = 0;
    engine::WebRequest request = engine().net().Post(url, post, engine::kTextBodyLimit);
    return StartCoroutine(
        WaitForRequest(std::move(request), std::move(callbackFunc), std::move(errorFunc), isLoadingUI));
}

engine::Routine NetManager::WaitForRequest(engine::WebRequest request, CallbackFunc callbackFunc,
                                           ErrorFunc errorFunc, bool isLoadingUI) {
    ++m_waiting;
    if (isLoadingUI) ShowLoadingUI(true);
    // Polled once a second of game time: a paused game's time-out stands still with it. A transfer
    // that the client gave up on at its own limits, on the wall clock, brought no answer either: it
    // waits for the time-out like one still running, so a pause or slow frames end in the same alert.
    while (!request.isDone() || request.timedOut()) {
        co_await engine::WaitForSeconds(1);
        m_timeout += 1;
        if (m_timeout >= TIME_OUT) {
            AlertManager::Instance().ShowCommError();
            if (isLoadingUI) ShowLoadingUI(false);
            m_timeout = 0;
            --m_waiting;
            co_return;
        }
    }
    co_await request;
    if (request.error().empty() && m_timeout < TIME_OUT)
        callbackFunc(request);
    else if (errorFunc)
        errorFunc(request.error());
    else
        AlertManager::Instance().ShowCommError();
    if (isLoadingUI) ShowLoadingUI(false);
    m_timeout = 0;
    --m_waiting;
}

void NetManager::ShowLoadingUI(bool isShow) {
    GameManager& manager = GameManager::Instance();
    // The hook is optional; while it is unset, requests run without a loading display.
    if (manager.m_online.showLoadingUI) manager.m_online.showLoadingUI(isShow);
}
