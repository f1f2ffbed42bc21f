/*
 * Tests how web addresses leave the program and how a saved file is offered as a download. A shell
 * script stands in for the desktop's opener and writes down its arguments, so a test can compare
 * what was started with what was asked for. Openers run as separate processes, so their output is
 * read only after they have been reaped. Small back ends that record their calls cover the checks
 * in the shared base class.
 */
#include "platform/device/internal/desktop_browser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/temp_folder.h"

using engine::DesktopBrowser;
using engine::RecordingBrowser;
using test_support::TempFolder;

namespace {

// An opener that writes how many arguments it got and each one on its own line.
std::filesystem::path WriteRecordingOpener(const TempFolder& temp) {
    std::filesystem::path script = temp / "opener.sh";
    // The script fills a temporary file and then renames it, so argv.txt is never seen half
    // written.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << (temp / "argv.txt").string()
                          << ".tmp\"\nmv \"" << (temp / "argv.txt").string() << ".tmp\" \""
                          << (temp / "argv.txt").string() << "\"\n";
    ::chmod(script.c_str(), 0755);
    return script;
}

// Finished openers are collected in BeginFrame, so this keeps calling it until none is left. The
// five-second limit turns a stuck opener into a false result instead of a hanging test.
bool ReapAll(DesktopBrowser& browser) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (browser.runningOpeners() > 0 && std::chrono::steady_clock::now() < deadline) {
        browser.BeginFrame(0);
        std::this_thread::yield();
    }
    return browser.runningOpeners() == 0;
}

}  // namespace

TEST(DesktopBrowser, HandsTheAddressOverAsOneArgumentWithoutAShell) {
    TempFolder temp;
    DesktopBrowser browser(WriteRecordingOpener(temp).string());
    // Holds command substitution, backquotes, separators and both kinds of quote. A shell would
    // split or run parts of it, and its touch would leave the file "pwned" in the working
    // directory.
    const std::string url = "https://example.org/a?b=1&c=$(touch${IFS}pwned);echo`id`|x'\"";
    ASSERT_TRUE(browser.OpenURL(url));
    EXPECT_EQ(browser.openedUrls(), std::vector<std::string>{url});
    ASSERT_TRUE(ReapAll(browser));

    std::ifstream in(temp / "argv.txt");
    std::stringstream argv;
    argv << in.rdbuf();
    // The leading 1 is the argument count: the whole address arrived as one argument.
    EXPECT_EQ(argv.str(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(DesktopBrowser, RefusesAddressesThatAreNotWebPages) {
    TempFolder temp;
    DesktopBrowser browser(WriteRecordingOpener(temp).string());
    // Some have another scheme, some would read as an option to the opener, and one is a good
    // address spoilt by a line break.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "--help",
                            "-https://example.org", "https://example.org/\n", ""}) {
        EXPECT_FALSE(browser.OpenURL(url)) << url;
    }
    EXPECT_TRUE(browser.openedUrls().empty());
    EXPECT_EQ(browser.runningOpeners(), 0u);
    EXPECT_FALSE(std::filesystem::exists(temp / "argv.txt"));
}

TEST(DesktopBrowser, AnOpenerThatCannotStartIsAFailure) {
    TempFolder temp;
    // The failure must show in OpenURL's own result, and the address must not be recorded as
    // opened.
    DesktopBrowser browser((temp / "no-such-opener").string());
    EXPECT_FALSE(browser.OpenURL("https://example.org/"));
    EXPECT_TRUE(browser.openedUrls().empty());
}

TEST(RecordingBrowser, KeepsTheAddressesItTakes) {
    RecordingBrowser browser;
    EXPECT_TRUE(browser.OpenURL("http://example.org/one"));
    EXPECT_FALSE(browser.OpenURL("javascript:alert(1)")) << "the same check as every back end";
    EXPECT_TRUE(browser.OpenURL("https://example.org/two"));
    EXPECT_EQ(browser.openedUrls(),
              (std::vector<std::string>{"http://example.org/one", "https://example.org/two"}));
}

namespace {

// A back end with downloads, as a browser's page has, that keeps what it was offered.
class DownloadingBrowser final : public engine::Browser {
public:
    std::vector<std::pair<std::string, std::string>> offered;  // name, bytes

protected:
    bool Show(const std::string&) override { return true; }
    bool hasDownloads() const override { return true; }
    bool Offer(const std::string& name, std::span<const uint8_t> bytes) override {
        offered.emplace_back(name, std::string(bytes.begin(), bytes.end()));
        return true;
    }
};

}  // namespace

TEST(Browser, OffersACopyOfAFileOnlyWhereThePlatformHasDownloads) {
    TempFolder temp;
    const std::filesystem::path picture = temp / "pello-12.png";
    std::ofstream(picture) << "picture";
    // The link points at the very picture accepted below, so only its being a link can explain the
    // refusal.
    std::filesystem::create_symlink(picture, temp / "link.png");

    DownloadingBrowser browser;
    EXPECT_TRUE(browser.OfferDownload(picture));
    EXPECT_FALSE(browser.OfferDownload(temp / "missing.png"));
    EXPECT_FALSE(browser.OfferDownload(temp / "link.png")) << "a link may lead out of the data folder";
    EXPECT_EQ(browser.offered,
              (std::vector<std::pair<std::string, std::string>>{{"pello-12.png", "picture"}}));
    EXPECT_TRUE(std::filesystem::exists(picture)) << "the file stays where it is";

    EXPECT_FALSE(RecordingBrowser().OfferDownload(picture)) << "a desktop keeps the file in its folder";
    EXPECT_FALSE(DesktopBrowser().OfferDownload(picture));
}
