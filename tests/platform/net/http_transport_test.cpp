// The client over a transport of another platform: what an answer becomes is the client's, so every
// transport's answers end the same way as the desktop's.
#include "platform/net/internal/http_transport.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/net/web_client.h"
#include "support/loopback_server.h"

using engine::HttpTransport;
using engine::TransferOutcome;
using engine::TransferSpec;
using engine::WebClient;
using engine::WebRequest;
using engine::WebRequestState;
using test_support::PumpUntilDone;

namespace {

// Ends each transfer with the outcome scripted for its address, on the first Perform after its start.
class ScriptedTransport final : public HttpTransport {
public:
    explicit ScriptedTransport(std::map<std::string, TransferOutcome> outcomes)
        : m_outcomes(std::move(outcomes)) {}
    bool Start(std::shared_ptr<WebRequestState> request, const TransferSpec& spec,
               std::string& error) override {
        auto it = m_outcomes.find(spec.url);
        if (it == m_outcomes.end()) {
            error = "no route";
            return false;
        }
        TransferOutcome outcome = it->second;
        outcome.request = std::move(request);
        m_running.push_back(std::move(outcome));
        return true;
    }
    void Perform(std::vector<TransferOutcome>& finished) override {
        for (TransferOutcome& outcome : m_running) finished.push_back(std::move(outcome));
        m_running.clear();
    }

private:
    std::map<std::string, TransferOutcome> m_outcomes;
    std::vector<TransferOutcome> m_running;
};

TransferOutcome Answer(long status, std::string body) {
    TransferOutcome outcome;
    outcome.status = status;
    outcome.body = std::move(body);
    return outcome;
}

TransferOutcome Failure(std::string words, bool timedOut) {
    TransferOutcome outcome;
    outcome.failure = std::move(words);
    outcome.timedOut = timedOut;
    return outcome;
}

}  // namespace

TEST(HttpTransport, AnswersEndTheSameWayWhateverTheTransport) {
    constexpr size_t kCap = 8;
    TransferOutcome stoppedAtCap = Answer(200, "12345");
    stoppedAtCap.overCap = true;
    struct Case {
        const char* url;
        TransferOutcome outcome;
        std::string error, text;
        bool timedOut;
    } cases[] = {
        {"http://a/ok", Answer(200, "fits"), "", "fits", false},
        {"http://a/at-cap", Answer(200, "12345678"), "", "12345678", false},
        {"http://a/whole-body-past-cap", Answer(200, "123456789"), "Response larger than 8 bytes", "12345678",
         false},
        {"http://a/stopped-at-cap", stoppedAtCap, "Response larger than 8 bytes", "12345", false},
        {"http://a/missing", Answer(404, "not here"), "HTTP 404", "not here", false},
        {"http://a/redirected-ok", Answer(302, "moved"), "", "moved", false},
        {"http://a/refused", Failure("Couldn't connect to server", false), "Couldn't connect to server", "",
         false},
        {"http://a/stalled", Failure("Operation timed out", true), "Operation timed out", "", true},
    };
    std::map<std::string, TransferOutcome> outcomes;
    for (const Case& c : cases) outcomes[c.url] = c.outcome;
    WebClient client({}, std::make_unique<ScriptedTransport>(outcomes));
    for (const Case& c : cases) {
        const WebRequest request = client.Get(c.url, kCap);
        ASSERT_TRUE(PumpUntilDone(client, request)) << c.url;
        EXPECT_EQ(request.error(), c.error) << c.url;
        EXPECT_EQ(request.text(), c.text) << c.url;
        EXPECT_EQ(request.timedOut(), c.timedOut) << c.url;
    }
    EXPECT_EQ(client.requestsFailed(), 5);
}

TEST(HttpTransport, AReaderOnlyReadsAnswersThatCameWhole) {
    std::map<std::string, TransferOutcome> outcomes{{"http://a/feed", Answer(200, "[1]")},
                                                    {"http://a/gone", Answer(410, "[2]")},
                                                    {"http://a/big", Answer(200, "[1,2,3,4]")}};
    WebClient client({}, std::make_unique<ScriptedTransport>(outcomes));
    int reads = 0;
    const engine::BodyReader reader = [&reads](std::string_view body, std::any& result) {
        ++reads;
        result = std::string(body);
        return std::string();
    };
    const WebRequest feed = client.Get("http://a/feed", 8, reader);
    const WebRequest gone = client.Get("http://a/gone", 8, reader);
    const WebRequest big = client.Get("http://a/big", 8, reader);
    for (const WebRequest* request : {&feed, &gone, &big}) ASSERT_TRUE(PumpUntilDone(client, *request));
    EXPECT_EQ(std::any_cast<std::string>(feed.result()), "[1]");
    EXPECT_EQ(gone.error(), "HTTP 410");
    EXPECT_EQ(big.error(), "Response larger than 8 bytes");
    EXPECT_EQ(reads, 1);
}

TEST(HttpTransport, ATransferThatCannotStartFailsWithTheTransportsReason) {
    WebClient client({}, std::make_unique<ScriptedTransport>(std::map<std::string, TransferOutcome>{}));
    const WebRequest request = client.Get("https://nowhere.example/", 8);
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.error(), "no route");
    const WebRequest refused = client.Get("file:///etc/passwd", 8);
    EXPECT_EQ(refused.error(), "Refused address: only http and https are fetched") << "never handed over";
    EXPECT_EQ(client.requestsFailed(), 2);
}
