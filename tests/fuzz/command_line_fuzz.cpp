// Fuzzes the command line: the input split at NUL bytes is the argument list, as a shell hands it over.
// A refusal is one printable line; an accepted line hangs together, and the options written back as
// flags read to the same options again.
// Build with clang: cmake --preset fuzz && cmake --build --preset fuzz, then run command_line_fuzz.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

namespace {

template <class T>
std::string Text(T number) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    return std::string(buffer, end);
}

std::vector<std::string> Written(const LaunchOptions& o) {
    std::vector<std::string> args;
    auto add = [&](bool on, const char* flag) {
        if (on) args.push_back(flag);
    };
    auto value = [&](const char* flag, const std::string& text) { args.push_back(flag + ("=" + text)); };
    add(o.noRender, "--no-render");
    add(o.headless && !o.noRender, "--headless");
    add(o.autoplay, "--autoplay");
    add(o.summary, "--summary");
    add(o.adsNoFill, "--ads-no-fill");
    add(o.signInFails, "--offline");
    add(o.help, "--help");
    if (o.frames) value("--frames", Text(*o.frames));
    if (o.runs) value("--runs", Text(*o.runs));
    if (o.seed) value("--seed", Text(*o.seed));
    if (o.fixedDt) value("--fixed-dt", Text(*o.fixedDt));
    if (o.adDelay) value("--ad-delay", Text(*o.adDelay));
    if (!o.dataDir.empty()) value("--data-dir", o.dataDir);
    if (!o.screenshot.empty()) value("--screenshot", o.screenshot);
    if (!o.language.empty()) value("--language", o.language);
    if (!o.contentServer.empty()) value("--content-server", o.contentServer);
    if (!o.date.empty()) value("--date", o.date);
    return args;
}

bool HangsTogether(const LaunchOptions& o) {
    if (o.help) return true;
    return (o.autoplay || !o.runs) && (!o.headless || o.frames || o.runs) &&
           (!o.noRender || (o.headless && o.screenshot.empty()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (size_t start = 0; start <= bytes.size() && size > 0;) {
        const size_t end = std::min(bytes.find('\0', start), bytes.size());
        args.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }

    std::string error;
    const auto options = ParseCommandLine(args, error);
    if (!options) {
        if (error.empty()) __builtin_trap();
        for (char c : error)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) __builtin_trap();
        return 0;
    }
    if (!HangsTogether(*options)) __builtin_trap();
    std::string again;
    const auto reread = ParseCommandLine(Written(*options), again);
    if (!reread || *reread != *options) __builtin_trap();
    return 0;
}
