#include "app/command_line.h"

#include <charconv>
#include <cmath>

#include "platform/device/local_date.h"
#include "platform/net/web_address.h"

namespace {

template <class T>
bool ParseInteger(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSeconds(const std::string& text, double& out, double min, double max) {
    size_t used = 0;
    try {
        out = std::stod(text, &used);
    } catch (...) {
        return false;
    }
    return used == text.size() && std::isfinite(out) && out >= min && out <= max;
}

}  // namespace

std::string UsageText() {
    return "usage: pello [--headless] [--no-render] [--autoplay] [--frames N] [--runs N] [--seed N]\n"
           "             [--fixed-dt S] [--data-dir DIR] [--screenshot FILE.png] [--summary] [--language "
           "TAG]\n"
           "             [--ads-no-fill] [--ad-delay S] [--offline] [--content-server URL] [--date "
           "YYYY-MM-DD]\n";
}

std::optional<LaunchOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = flag + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--no-render") {
            o.noRender = true;
            o.headless = true;
        } else if (flag == "--autoplay") {
            o.autoplay = true;
        } else if (flag == "--summary") {
            o.summary = true;
        } else if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--frames") {
            int64_t n = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseInteger(v, n) || n <= 0) {
                error = "--frames needs a positive whole number, not '" + v + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else if (flag == "--runs") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseInteger(v, n) || n <= 0) {
                error = "--runs needs a positive whole number, not '" + v + "'";
                return std::nullopt;
            }
            o.runs = n;
        } else if (flag == "--seed") {
            uint64_t n = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseInteger(v, n)) {
                error = "--seed needs a whole number of zero or more, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = n;
        } else if (flag == "--fixed-dt") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseSeconds(v, s, 1e-6, 1)) {
                error = "--fixed-dt needs seconds between 0 and 1, not '" + v + "'";
                return std::nullopt;
            }
            o.fixedDt = s;
        } else if (flag == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            if (o.dataDir.empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
        } else if (flag == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
            if (o.screenshot.size() < 5 || o.screenshot.substr(o.screenshot.size() - 4) != ".png") {
                error = "--screenshot needs a file name ending in .png";
                return std::nullopt;
            }
        } else if (flag == "--ads-no-fill") {
            o.adsNoFill = true;
        } else if (flag == "--offline") {
            o.signInFails = true;
        } else if (flag == "--ad-delay") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseSeconds(v, s, 0, 60)) {
                error = "--ad-delay needs seconds between 0 and 60, not '" + v + "'";
                return std::nullopt;
            }
            o.adDelay = s;
        } else if (flag == "--content-server") {
            if (!value(o.contentServer)) return std::nullopt;
            if (!engine::IsWebAddress(o.contentServer) || !o.contentServer.ends_with("/cdn/html5-common/")) {
                error =
                    "--content-server needs an http or https address ending in /cdn/html5-common/, not '" +
                    o.contentServer + "'";
                return std::nullopt;
            }
        } else if (flag == "--date") {
            if (!value(o.date)) return std::nullopt;
            if (!engine::ParseLocalDate(o.date)) {
                error = "--date needs a day as YYYY-MM-DD, not '" + o.date + "'";
                return std::nullopt;
            }
        } else if (flag == "--language") {
            if (!value(o.language)) return std::nullopt;
        } else {
            error = "unknown option '" + flag + "' (try --help)";
            return std::nullopt;
        }
    }
    return o;
}
