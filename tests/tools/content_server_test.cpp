/*
 * Runs the server inside the test process on a free port and talks to it with a real HTTP client.
 * The temporary folder holds one feed inside the served part and a secret file just outside it.
 * Binding comes before starting, and gives the port the clients need. Requests leave lines in a
 * log filled from the server's threads, so a test stops the server before it reads the log.
 */
#include "tools/content_server/content_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <vector>

#include "support/temp_folder.h"

namespace fs = std::filesystem;
using content_server::ContentServer;
using ::testing::UnorderedElementsAre;

namespace {

class ContentServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(temp / "served/cdn/html5-common");
        std::ofstream(temp / "served/cdn/html5-common/ourgames.json")
            << R"({"games":[{"imagePath":"{{BASE}}ourgames/a.png"}]})";
        std::ofstream(temp / "secret.txt") << "not for the network";
        server = std::make_unique<ContentServer>(temp / "served",
                                                 [this](const std::string& line) { log.push_back(line); });
        const std::optional<int> bound = server->Bind(0);
        // A failure here ends SetUp, and googletest then skips the test body, so no test runs
        // without a port.
        ASSERT_TRUE(bound);
        port = *bound;
        server->Start();
    }

    httplib::Client Client() {
        httplib::Client client("127.0.0.1", port);
        client.set_url_encode(false);  // send the paths exactly as written here
        return client;
    }

    // The order of these members matters: they are destroyed from last to first, so the server
    // goes before the log its callback writes to and the folder it serves.
    test_support::TempFolder temp;
    std::vector<std::string> log;  // filled one call at a time by the server
    std::unique_ptr<ContentServer> server;
    int port = 0;
};

TEST_F(ContentServerTest, ServesFeedsWithItsOwnAddressFilledIn) {
    EXPECT_EQ(server->BaseAddress(), "http://127.0.0.1:" + std::to_string(port) + "/cdn/html5-common/");
    auto client = Client();
    auto feed = client.Get("/cdn/html5-common/ourgames.json");
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->status, 200);
    EXPECT_EQ(feed->get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(feed->body, R"({"games":[{"imagePath":")" + server->BaseAddress() + R"(ourgames/a.png"}]})");

    auto head = client.Head("/cdn/html5-common/ourgames.json");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    // HEAD must announce the length after the base is filled in, not the size of the stored file,
    // which holds the shorter marker.
    EXPECT_EQ(head->get_header_value("Content-Length"), std::to_string(feed->body.size()));
    EXPECT_TRUE(head->body.empty());

    // Lines are written by whichever worker answered, once its answer is sent, so their order is
    // open; stopping waits for the workers.
    server->Stop();
    EXPECT_THAT(log, UnorderedElementsAre("GET /cdn/html5-common/ourgames.json 200",
                                          "HEAD /cdn/html5-common/ourgames.json 200"));
}

TEST_F(ContentServerTest, AnswersOnlyReadsOfFilesInsideItsFolder) {
    auto client = Client();
    struct Case {
        const char* path;
        int status;
    };
    // The three encoded steps lead exactly to the secret: from html5-common to cdn, to served, to
    // the folder above. %6F is the letter "o", so ordinary encoded paths must still work.
    const Case gets[] = {
        {"/cdn/html5-common/missing.json", 404},
        {"/cdn/../secret.txt", 404},
        {"/cdn/%2e%2e/secret.txt", 404},
        {"/cdn/html5-common/%2E%2E/%2E%2E/%2E%2E/secret.txt", 404},
        {"/cdn/html5-common/%6Furgames.json", 200},  // decoded like any other address
    };
    for (const Case& c : gets) {
        auto reply = client.Get(c.path);
        ASSERT_TRUE(reply) << c.path;
        EXPECT_EQ(reply->status, c.status) << c.path;
        // The status alone would not show whether the secret's text had slipped into the body.
        EXPECT_EQ(reply->body.find("not for the network"), std::string::npos) << c.path;
    }

    auto post = client.Post("/cdn/html5-common/ourgames.json", "x", "text/plain");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 405);
    EXPECT_EQ(post->get_header_value("Allow"), "GET, HEAD");
    auto remove = client.Delete("/cdn/html5-common/ourgames.json");
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->status, 405);
    // A 405 is not enough: the refused DELETE must also have left the file in place.
    EXPECT_TRUE(fs::exists(temp / "served/cdn/html5-common/ourgames.json"));

    server->Stop();
    // Refused requests are logged too, and paths appear as they were sent, with their percent
    // codes undecoded.
    EXPECT_THAT(log, UnorderedElementsAre("GET /cdn/html5-common/missing.json 404",
                                          "GET /cdn/../secret.txt 404", "GET /cdn/%2e%2e/secret.txt 404",
                                          "GET /cdn/html5-common/%2E%2E/%2E%2E/%2E%2E/secret.txt 404",
                                          "GET /cdn/html5-common/%6Furgames.json 200",
                                          "POST /cdn/html5-common/ourgames.json 405",
                                          "DELETE /cdn/html5-common/ourgames.json 405"));
}

TEST_F(ContentServerTest, RefusesAPortThatIsTaken) {
    ContentServer second(temp / "served", [](const std::string&) {});
    // The fixture's server still listens on this port, so a socket option that let two listeners
    // share it would make this fail.
    EXPECT_EQ(second.Bind(port), std::nullopt);
}

}  // namespace
