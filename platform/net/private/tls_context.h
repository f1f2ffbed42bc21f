#pragma once
#include <memory>
#include <string>

#include "platform/core/background_job.h"
#include "platform/net/private/tls_library.h"

namespace engine {

/// A transport's TLS client set-up: libssl, and a context that verifies peers against the system's
/// trust store and speaks TLS 1.2 at least. Made on a thread of its own from the first Poll, as loading
/// the library and reading the store take milliseconds no frame should wait for.
class TlsContext {
public:
    enum class State { Loading, Ready, Unusable };
    TlsContext() = default;
    /// Waits for a set-up still running: a process that ends while OpenSSL sets itself up may crash.
    ~TlsContext();
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;
    /// How far the set-up has got, without waiting; starts it on the first call.
    State Poll();
    /// Once Ready.
    const TlsLibrary& library() const { return *m_library; }
    SSL_CTX* context() const { return m_context; }
    /// Why it is Unusable.
    const std::string& failure() const { return m_failure; }

private:
    struct Shared;
    State m_state = State::Loading;
    const TlsLibrary* m_library = nullptr;
    SSL_CTX* m_context = nullptr;  // held by m_shared
    std::string m_failure;
    std::shared_ptr<Shared> m_shared;
    BackgroundJob m_job;
};

}  // namespace engine
