#pragma once
#include <functional>
#include <string>

#include "platform/net/web_form.h"
#include "platform/net/web_request.h"
#include "platform/scene/component.h"

/// The one place where the game talks HTTP. A request is polled once a second of game time and given
/// up after TIME_OUT seconds counted on a counter that every request in flight shares; its end goes to
/// the success callback, its error text to the error callback, or, without one and always on a
/// time-out, to the COMM_ERR alert. A transfer that the HTTP client ended at its own time limits
/// counts as no answer yet, so only this time-out decides that a server did not answer.
class NetManager : public engine::Component {
public:
    using CallbackFunc = std::function<void(const engine::WebRequest&)>;
    /// Gets the request's error text; empty when a finished request lost to the shared time-out.
    using ErrorFunc = std::function<void(const std::string&)>;

    static constexpr int TIME_OUT = 10;

    static NetManager& Instance();

    /// Starts a GET of `url` (a feed: the body is capped at 1 MiB) and returns at once, with the handle
    /// of the routine that waits for it.
    engine::RoutineHandle Get(const std::string& url, CallbackFunc callbackFunc, ErrorFunc errorFunc,
                              bool isLoadingUI);
    /// Starts a POST of the form, fields in the given order, and returns at once.
    engine::RoutineHandle Post(const std::string& url, const engine::WebForm& post, CallbackFunc callbackFunc,
                               ErrorFunc errorFunc, bool isLoadingUI);

    /// Seconds of waiting counted so far by the requests in flight.
    float timeout() const { return m_timeout; }
    /// Requests whose end has not been handed on yet.
    int waitingCount() const { return m_waiting; }

private:
    engine::Routine WaitForRequest(engine::WebRequest request, CallbackFunc callbackFunc, ErrorFunc errorFunc,
                                   bool isLoadingUI);
    void ShowLoadingUI(bool isShow);

    float m_timeout = 0;
    int m_waiting = 0;
};
