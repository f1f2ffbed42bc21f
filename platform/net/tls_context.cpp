/*
 * Loads the TLS library and builds the client context on a background job, and lets Poll pick up
 * the result without waiting for it. The job and the TlsContext meet only in Shared, under its
 * mutex; the first Poll that finds it done copies the outcome into the members, which then stay
 * fixed.
 */
#include "platform/net/private/tls_context.h"

#include <mutex>

namespace engine {

struct TlsContext::Shared {
    std::mutex mutex;
    bool done = false;
    const TlsLibrary* library = nullptr;
    SSL_CTX* context = nullptr;
    std::string failure;
    // Runs when the last holder lets go, be it the job or the TlsContext. A context exists only if
    // the library was loaded, so `library` is not null here.
    ~Shared() {
        if (context) library->ctx_free(context);
    }
};

namespace {

SSL_CTX* MakeClientContext(const TlsLibrary& tls, std::string& failure) {
    SSL_CTX* context = tls.ctx_new(tls.client_method());
    if (!context) {
        failure = "TLS unavailable: no client context";
        return nullptr;
    }
    tls.ctx_set_verify(context, SSL_VERIFY_PEER, nullptr);
    // A peer that closes without TLS's own goodbye ends a body read until the close as any other does;
    // a body cut short is still found by its length or its chunks.
    tls.ctx_set_options(context, SSL_OP_IGNORE_UNEXPECTED_EOF);
    // Write may then report part of the data as sent, and a write that had to wait may be retried
    // from a buffer at another address.
    tls.ctx_ctrl(context, SSL_CTRL_MODE, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER,
                 nullptr);
    if (tls.ctx_ctrl(context, SSL_CTRL_SET_MIN_PROTO_VERSION, TLS1_2_VERSION, nullptr) != 1 ||
        tls.ctx_set_default_verify_paths(context) != 1) {
        tls.ctx_free(context);
        failure = "TLS unavailable: the system's trust store could not be set up";
        return nullptr;
    }
    return context;
}

}  // namespace

TlsContext::~TlsContext() {
    m_job.Wait();
}

TlsContext::State TlsContext::Poll() {
    if (m_state != State::Loading) return m_state;
    // No Shared yet means no job yet, so only the first Poll starts one.
    if (!m_shared) {
        m_shared = std::make_shared<Shared>();
        m_job = BackgroundJob([shared = m_shared](const std::atomic<bool>&) {
            std::string failure;
            const TlsLibrary* tls = TlsLibrary::Load();
            SSL_CTX* context = tls ? MakeClientContext(*tls, failure) : nullptr;
            if (!tls) failure = "TLS unavailable: libssl could not be loaded";
            // Taken only after the slow work, so a Poll meanwhile is held up for a few assignments
            // at most.
            std::lock_guard lock(shared->mutex);
            shared->library = tls;
            shared->context = context;
            shared->failure = std::move(failure);
            shared->done = true;
        });
        return m_state;
    }
    std::lock_guard lock(m_shared->mutex);
    if (!m_shared->done) return m_state;
    m_library = m_shared->library;
    m_context = m_shared->context;
    m_failure = m_shared->failure;
    // A missing library also leaves the context null, so this one test covers both failures.
    m_state = m_context ? State::Ready : State::Unusable;
    return m_state;
}

}  // namespace engine
