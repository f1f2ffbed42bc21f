// Fuzzes the command line: the input split at NUL bytes is the argument list, as a shell hands it over.
// A refusal is one printable line. An accepted line hangs together, and it means the same with every
// value written after an '=' and the flags in the opposite order. Only the list of flags is consulted,
// so a new flag needs nothing here.
// Build with clang: cmake --preset fuzz && cmake --build --preset fuzz, then run command_line_fuzz.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

namespace {

// Accepted arguments as one piece per flag: "--name=value", or "--name" for a switch.
std::vector<std::string> Pieces(const std::vector<std::string>& args) {
    std::vector<std::string> pieces;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string arg = args[i] == "-h" ? "--help" : args[i];
        const size_t equals = arg.find('=');
        const auto flag = std::ranges::find(Flags(), std::string_view(arg).substr(0, equals), &Flag::name);
        if (flag == Flags().end()) __builtin_trap();  // accepted, so every flag is known
        const bool valueFollows = equals == std::string::npos && !flag->valueName.empty();
        pieces.push_back(valueFollows ? arg + "=" + args[++i] : arg);
    }
    return pieces;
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
    std::vector<std::string> pieces = Pieces(args);
    std::ranges::reverse(pieces);
    std::string again;
    const auto reread = ParseCommandLine(pieces, again);
    if (!reread || *reread != *options) __builtin_trap();
    return 0;
}
