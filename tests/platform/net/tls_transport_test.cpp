// https through the desktop's transport against loopback servers with certificates made for the test.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "platform/net/internal/socket_transport.h"
#include "platform/net/web_client.h"
#include "support/loopback_server.h"
#include "support/test_certificates.h"

using engine::WebClient;
using engine::WebRequest;
using test_support::LoopbackServer;
using test_support::PumpUntilDone;
using test_support::TestCertificates;

namespace {

// The transport is made in this constructor, so a TrustedAuthority has to exist before the client
// to have an effect on it.
struct DesktopClient : WebClient {
    DesktopClient() : WebClient({}, std::make_unique<engine::SocketTransport>(engine::WebClientOptions{})) {}
};

// The system's trust store, with the test's authority in it alone, for the transports made meanwhile.
class TrustedAuthority {
public:
    // OpenSSL takes its default authorities from these two variables. Both are set, since the one
    // left out would still point at the system's own store.
    explicit TrustedAuthority(const std::filesystem::path& authority) {
        setenv("SSL_CERT_FILE", authority.c_str(), 1);
        setenv("SSL_CERT_DIR", authority.parent_path().c_str(), 1);
    }
    // Clears both again, so transports made by later tests do not trust the test's authority.
    ~TrustedAuthority() {
        unsetenv("SSL_CERT_FILE");
        unsetenv("SSL_CERT_DIR");
    }
};

}  // namespace

// No TrustedAuthority is set up here, so nothing vouches for the certificate. Status 0 and a
// handler that never ran show that the request stopped at the handshake, before any HTTP was sent.
TEST(TlsTransport, APeerThatSignedItsOwnCertificateIsRefused) {
    const TestCertificates certificates;
    if (!certificates.made()) GTEST_SKIP() << "no openssl program to make certificates with";
    LoopbackServer server(certificates.selfSigned(), certificates.selfSignedKey());
    // Atomic because the handler counts on a server thread.
    std::atomic<int> answered{0};
    server.server().Get("/feed", [&](const httplib::Request&, httplib::Response& res) {
        ++answered;
        res.set_content("[]", "application/json");
    });
    server.Start();
    DesktopClient client;
    const WebRequest request = client.Get(server.Url("/feed"), 64);
    ASSERT_TRUE(PumpUntilDone(client, request));
    EXPECT_EQ(request.error(), "TLS peer verification failed: self-signed certificate");
    EXPECT_EQ(request.status(), 0);
    EXPECT_EQ(answered, 0) << "no request went to an unverified peer";
}

// The same server is asked by name and by address. The certificate covers localhost, so the
// numeric address from Url fails although the authority is trusted.
TEST(TlsTransport, AVerifiedPeerIsReachedByTheNameItsCertificateNamesOnly) {
    const TestCertificates certificates;
    if (!certificates.made()) GTEST_SKIP() << "no openssl program to make certificates with";
    LoopbackServer server(certificates.server(), certificates.serverKey());
    server.server().Get("/feed", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("[1,2]", "application/json");
    });
    server.server().Post("/score", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("got " + req.body, "text/plain");
    });
    server.Start();
    const std::string byName = "https://localhost:" + std::to_string(server.port());
    // A plain http server whose redirect leads to https, so the client must switch to TLS in the
    // middle of a request.
    LoopbackServer plain;
    plain.server().Get("/to-tls", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(byName + "/feed");
    });
    plain.Start();

    // Must stand before the client: the trust settings count when the transport is made.
    const TrustedAuthority trusted(certificates.authority());
    DesktopClient client;
    // The 100,000-byte body is larger than one TLS record can hold, at most 16 KiB of data, so
    // sending and receiving both have to go over several records.
    struct Case {
        engine::WebCall call;
        std::string error, text;
    } cases[] = {
        {{.url = byName + "/feed"}, "", "[1,2]"},
        {{.url = byName + "/score", .body = std::string(100'000, 's')},
         "",
         "got " + std::string(100'000, 's')},
        {{.url = plain.Url("/to-tls")}, "", "[1,2]"},
        {{.url = server.Url("/feed")}, "TLS peer verification failed: IP address mismatch", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call.url);
        const WebRequest request = client.Send(c.call);
        ASSERT_TRUE(PumpUntilDone(client, request));
        EXPECT_EQ(request.error(), c.error);
        EXPECT_EQ(request.text(), c.text);
    }
}
