// Runs the real binary in a window on a virtual X display (Xvfb, where it is installed) and closes the
// window from outside, as a script or a desktop tool may.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"
#include "support/virtual_display.h"

// Last: Xlib defines macros (None, Status, Bool) that other headers would trip over.
#include <X11/Xlib.h>

namespace {

using test_support::VirtualDisplay;

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class Pred>
bool WaitFor(Pred done, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

pid_t Spawn(std::vector<std::string> args, const std::vector<std::string>& environment,
            posix_spawn_file_actions_t* files) {
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env(environment);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    return posix_spawnp(&pid, argv[0], files, nullptr, argv.data(), envp.data()) == 0 ? pid : -1;
}

/// The top-level window called `title` on `display`, or 0.
Window FindWindow(Display* display, const char* title) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (std::string(name) == title) found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

struct Ending {
    int status = -1;
    std::string out, err;
};

/// Starts the game in a window on `display`, destroys the window once the game has started, and waits
/// for the game to end.
Ending DestroyTheWindowOf(const std::string& display, const std::vector<std::string>& extraArgs,
                          const std::filesystem::path& folder) {
    const std::string out = (folder / "stdout").string(), err = (folder / "stderr").string();
    const std::filesystem::path data = folder / "data";
    std::vector<std::string> args = {PELLO_BINARY, "--summary", "--data-dir", data.string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<std::string> env = {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
    if (const char* home = getenv("HOME")) env.push_back(std::string("HOME=") + home);
    // A windowed game loads the desktop's libraries (D-Bus, the X drivers), whose allocations held to the
    // end LeakSanitizer takes for leaks; the headless launches check the game's own.
    const char* asan = getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const pid_t pid = Spawn(args, env, &files);
    posix_spawn_file_actions_destroy(&files);
    Ending ending;
    if (pid <= 0) return ending;

    // The game's own windows come and go while they are looked at (SDL makes and remakes them at
    // start): an error about one of them here is no failure of the test, and Xlib's default handler
    // would end this process on it.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Display* x = XOpenDisplay(display.c_str());
    Window window = 0;
    const bool started = x && WaitFor(
                                  [&] {
                                      window = FindWindow(x, "Pello");
                                      return window && std::filesystem::exists(data / "settings.json");
                                  },
                                  std::chrono::seconds(30));
    if (started) {
        XDestroyWindow(x, window);  // what `xdotool windowclose` does
        XSync(x, False);
    }
    if (x) XCloseDisplay(x);
    int wstatus = 0;
    if (!started ||
        !WaitFor([&] { return waitpid(pid, &wstatus, WNOHANG) == pid; }, std::chrono::seconds(30))) {
        kill(pid, SIGKILL);
        waitpid(pid, &wstatus, 0);
        ending.status = -2;
    } else {
        ending.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    }
    ending.out = ReadText(out);
    ending.err = ReadText(err);
    return ending;
}

}  // namespace

TEST(WindowClose, AWindowDestroyedFromOutsideEndsTheSessionAsAQuitDoes) {
    VirtualDisplay display;
    if (!display.name()) GTEST_SKIP() << "Xvfb is not installed";
    test_support::TempFolder folder;
    const Ending ended = DestroyTheWindowOf(*display.name(), {}, folder.path());
    ASSERT_EQ(ended.status, 0) << ended.err;
    EXPECT_EQ(ended.err.find("X Error"), std::string::npos) << ended.err;
    const nlohmann::json summary = nlohmann::json::parse(ended.out, nullptr, false);
    ASSERT_TRUE(summary.is_object()) << ended.out;
    EXPECT_GT(summary["frames"].get<int64_t>(), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "window.json")) << "the window's size is kept";
}

TEST(WindowClose, AScreenshotAskedForSaysTheFrameWentWithTheWindow) {
    VirtualDisplay display;
    if (!display.name()) GTEST_SKIP() << "Xvfb is not installed";
    test_support::TempFolder folder;
    const Ending ended =
        DestroyTheWindowOf(*display.name(), {"--screenshot", (folder / "shot.png").string()}, folder.path());
    EXPECT_EQ(ended.status, 1) << "not a crash: " << ended.err;
    EXPECT_NE(ended.err.find("could not write the screenshot"), std::string::npos) << ended.err;
    EXPECT_TRUE(nlohmann::json::parse(ended.out, nullptr, false).is_object()) << ended.out;
}
