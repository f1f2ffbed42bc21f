/*
 * Reads the state of a request through a handle that owns a share of it, so the answer stays
 * readable after the client has let go.
 */
#include "platform/net/web_request.h"

#include "platform/net/private/web_request_state.h"

namespace engine {

namespace {

// One state, made on first use and already done and failed, stands in for a missing request, so
// that the getters need no null check for it.
std::shared_ptr<const WebRequestState> NoRequest() {
    static const auto state = [] {
        auto none = std::make_shared<WebRequestState>();
        none->done = true;
        none->error = "No request";
        return none;
    }();
    return state;
}

}  // namespace

WebRequest::WebRequest() : m_state(NoRequest()) {}

WebRequest::WebRequest(std::shared_ptr<const WebRequestState> state)
    : m_state(state ? std::move(state) : NoRequest()) {}

bool WebRequest::isDone() const {
    return m_state->done;
}

const std::string& WebRequest::error() const {
    return m_state->error;
}

bool WebRequest::timedOut() const {
    return m_state->timedOut;
}

long WebRequest::status() const {
    return m_state->status;
}

const std::string& WebRequest::text() const {
    return m_state->body;
}

const std::any& WebRequest::result() const {
    return m_state->result;
}

const std::optional<Image>& WebRequest::image() const {
    return m_state->image;
}

const std::string& WebRequest::cacheError() const {
    return m_state->cacheError;
}

const std::string& WebRequest::url() const {
    return m_state->url;
}

detail::WaitAwaiter WebRequest::operator co_await() const {
    // The wait holds its own share of the state, so the handle may go away meanwhile.
    return WaitUntil([state = m_state] { return state->done; });
}

}  // namespace engine
