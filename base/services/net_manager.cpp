#include "base/services/net_manager.h"

#include "base/alert_manager.h"
#include "base/debug_log.h"
#include "base/instance.h"
#include "platform/net/web_client.h"
#include "platform/runtime/engine.h"

NetManager::~NetManager() {
    ForgetInstance(*this);
}

NetManager& NetManager::Instance() {
    return FindOrCreateInstance<NetManager>("NetManager", true);
}

engine::RoutineHandle NetManager::Get(const std::string& url, CallbackFunc callbackFunc, ErrorFunc errorFunc,
                                      bool isLoadingUI, Requester requester, engine::BodyReader reader) {
    m_timeout = 0;
    engine::WebRequest request = engine().net().Get(url, engine::kTextBodyLimit, std::move(reader));
    return StartCoroutine(WaitForRequest(std::move(request), std::move(callbackFunc), std::move(errorFunc),
                                         isLoadingUI, requester));
}

engine::RoutineHandle NetManager::Post(const std::string& url, const engine::WebForm& post,
                                       CallbackFunc callbackFunc, ErrorFunc errorFunc, bool isLoadingUI) {
    m_timeout = 0;
    engine::WebRequest request = engine().net().Post(url, post, engine::kTextBodyLimit);
    return StartCoroutine(WaitForRequest(std::move(request), std::move(callbackFunc), std::move(errorFunc),
                                         isLoadingUI, Requester::PLAYER));
}

engine::RoutineHandle NetManager::Call(engine::WebCall call, EndFunc onEnd, bool isLoadingUI,
                                       Requester requester) {
    m_timeout = 0;
    engine::WebRequest request = engine().net().Send(std::move(call));
    return StartCoroutine(
        WaitForRequest(std::move(request), {}, {}, isLoadingUI, requester, std::move(onEnd)));
}

engine::Routine NetManager::WaitForRequest(engine::WebRequest request, CallbackFunc callbackFunc,
                                           ErrorFunc errorFunc, bool isLoadingUI, Requester requester,
                                           EndFunc onEnd) {
    ++m_waiting;
    if (isLoadingUI) ++m_loading;
    // Only a failure the player is waiting for is his to hear of; the client logs every failed transfer.
    const bool tellsPlayer = requester == Requester::PLAYER;
    // Polled once a second of game time: a paused game's time-out stands still with it. A transfer
    // that the client gave up on at its own limits, on the wall clock, brought no answer either: it
    // waits for the time-out like one still running, so a pause or slow frames end in the same alert.
    while (!request.isDone() || request.timedOut()) {
        co_await engine::WaitForSeconds(1);
        m_timeout += 1;
        if (m_timeout >= TIME_OUT) {
            if (tellsPlayer)
                AlertManager::Instance().ShowCommError();
            else
                DebugLog::LogWarning("No answer from " + request.url() + " in time: given up");
            if (isLoadingUI) --m_loading;
            m_timeout = 0;
            --m_waiting;
            if (onEnd) onEnd(request);
            co_return;
        }
    }
    co_await request;
    if (onEnd)
        onEnd(request);
    else if (request.error().empty() && m_timeout < TIME_OUT)
        callbackFunc(request);
    else if (errorFunc)
        errorFunc(request.error());
    else if (tellsPlayer)
        AlertManager::Instance().ShowCommError();
    if (isLoadingUI) --m_loading;
    m_timeout = 0;
    --m_waiting;
}
