#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/image.h"
#include "platform/routine/routine.h"

namespace engine {

struct WebRequestState;

/// Reads a text answer into what its caller needs, on the client's worker thread: it may use only what
/// it is given, and must not throw. Returns why the body cannot be used, or an empty text on success;
/// what it puts in `result` is the request's result().
using BodyReader = std::function<std::string(std::string_view body, std::any& result)>;

/// A handle to one request of the WebClient. Handles share the request, so one may be kept, copied and
/// read at any time: after the request has finished and after the client is gone (a request the client
/// could not finish is then done with an error). Main thread only.
///
/// In a routine, `co_await request;` resumes on a later frame once the request is done.
class WebRequest {
public:
    /// An empty handle: done, with the error "No request".
    WebRequest();
    explicit WebRequest(std::shared_ptr<const WebRequestState> state);

    bool isDone() const;
    /// Empty while pending and on success. On failure a text that says why: "HTTP 404" for an answer
    /// with an error status (400 and above), otherwise the transfer's or the decoder's own words.
    const std::string& error() const;
    bool succeeded() const { return isDone() && error().empty(); }
    /// Failed at the client's time limits (a stall or the whole transfer's timeout): no answer came in
    /// time. Other failures (refused, an error status, a bad body) are not time-outs.
    bool timedOut() const;
    /// The HTTP status of the last answer (after redirects); 0 when none came, and for files.
    long status() const;
    /// The response body (also that of an error status); empty for picture requests, whose body goes to
    /// the decoder.
    const std::string& text() const;
    /// What the request's body reader made of a successful answer; empty without a reader.
    const std::any& result() const;
    /// The decoded picture of a successful picture request.
    const std::optional<Image>& image() const;
    /// Why the picture could not be kept in its cache file, empty when it was (or none was asked for).
    /// Such a request still succeeds: the picture is there in memory.
    const std::string& cacheError() const;
    const std::string& url() const;

    detail::WaitAwaiter operator co_await() const;

private:
    std::shared_ptr<const WebRequestState> m_state;
};

}  // namespace engine
