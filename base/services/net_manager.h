#pragma once
#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "base/services/promotion_json.h"
#include "platform/net/web_client.h"
#include "platform/net/web_form.h"
#include "platform/net/web_request.h"
#include "platform/scene/component.h"

/// The one place where the game talks HTTP. A request is polled once a second of game time and given
/// up after TIME_OUT seconds counted on a counter that every request in flight shares; its end goes to
/// the success callback, its error text to the error callback, or, without one and always on a
/// time-out, to the COMM_ERR alert, but only for a request the player asked for. A transfer that the
/// HTTP client ended at its own time limits counts as no answer yet, so only this time-out decides
/// that a server did not answer.
class NetManager : public engine::Component {
public:
    using CallbackFunc = std::function<void(const engine::WebRequest&)>;
    /// Gets the request's error text; empty when a finished request lost to the shared time-out.
    using ErrorFunc = std::function<void(const std::string&)>;
    /// Gets the request however it ended: answered (any status), failed, or lost to the shared time-out
    /// (then it is not done, or timedOut()).
    using EndFunc = std::function<void(const engine::WebRequest&)>;
    /// Who waits for a request. The player is told when one of his own fails; a request the game makes
    /// on its own (the badge's feed, a banner's) fails quietly, into the log.
    enum class Requester { PLAYER, GAME };

    static constexpr int TIME_OUT = 10;

    ~NetManager() override;
    static NetManager& Instance();

    /// Starts a GET of `url` (a feed: the body is capped at 1 MiB) and returns at once, with the handle
    /// of the routine that waits for it. A `reader` reads the answer away from the frame (see WebClient).
    engine::RoutineHandle Get(const std::string& url, CallbackFunc callbackFunc, ErrorFunc errorFunc,
                              bool isLoadingUI, Requester requester = Requester::PLAYER,
                              engine::BodyReader reader = {});
    /// Starts a POST of the form, fields in the given order, and returns at once.
    engine::RoutineHandle Post(const std::string& url, const engine::WebForm& post, CallbackFunc callbackFunc,
                               ErrorFunc errorFunc, bool isLoadingUI);
    /// A request to a web API of ours (header fields, a body of its type; see engine::WebCall), waited for
    /// as any other; `onEnd` gets it however it ends, so that its caller can tell a refusal (an error status)
    /// from no answer.
    engine::RoutineHandle Call(engine::WebCall call, EndFunc onEnd, bool isLoadingUI, Requester requester);
    /// A GET of a promotion feed, read into its record away from the frame: `onFeed` gets the record,
    /// and an answer that is no such feed fails like a transfer, into `errorFunc`.
    template <class Record>
    engine::RoutineHandle GetFeed(const std::string& url, std::function<void(const Record&)> onFeed,
                                  ErrorFunc errorFunc, bool isLoadingUI, Requester requester);

    /// Seconds of waiting counted so far by the requests in flight.
    float timeout() const { return m_timeout; }
    /// Requests whose end has not been handed on yet.
    int waitingCount() const { return m_waiting; }
    /// Those of them whose caller asked for the loading indicator, which the loading screen follows.
    int loadingCount() const { return m_loading; }

private:
    engine::Routine WaitForRequest(engine::WebRequest request, CallbackFunc callbackFunc, ErrorFunc errorFunc,
                                   bool isLoadingUI, Requester requester, EndFunc onEnd = {});

    float m_timeout = 0;
    int m_waiting = 0;
    int m_loading = 0;
};

template <class Record>
engine::RoutineHandle NetManager::GetFeed(const std::string& url, std::function<void(const Record&)> onFeed,
                                          ErrorFunc errorFunc, bool isLoadingUI, Requester requester) {
    return Get(
        url,
        [onFeed = std::move(onFeed)](const engine::WebRequest& request) {
            if (const Record* feed = std::any_cast<Record>(&request.result())) onFeed(*feed);
        },
        std::move(errorFunc), isLoadingUI, requester,
        [](std::string_view body, std::any& result) {
            Record feed;
            std::string why;
            if (!JsonData::ReadFeed(body, feed, why)) return why;
            result = std::move(feed);
            return std::string();
        });
}
