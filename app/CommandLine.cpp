/*
 * Turns a list of arguments into a filled option set or a one-line reason for refusing it. The
 * list is walked once from left to right, an option that takes a value consumes the argument after
 * it, and the first bad argument ends the walk. Numbers pass through two small parsers that hand
 * back nothing on bad text, which the walk turns into that option's message.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace Plumwick::App {
namespace {

std::optional<double> ParseSeconds(const std::string& text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The parse stops at the first character it can't use, so the check against end refuses "5s".
    // It also reads "inf" and "nan" as numbers, hence the finite test.
    if (ec != std::errc{} || ptr != end || !std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseLevel(const std::string& text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "3.5" stops short of end, an empty text or a number too large for an int sets ec, and "0"
    // parses but is below the lowest level number.
    if (ec != std::errc{} || ptr != end || value < 1) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string Usage() {
    return "usage: plumwick [--headless] [--data-dir DIR] [--seconds S] [--screenshot FILE] [--level N]\n"
           "  --headless         no window or sound, virtual clock, as fast as it can\n"
           "  --data-dir DIR     use DIR as the player's data folder\n"
           "  --seconds S        quit cleanly after S seconds of game time\n"
           "  --screenshot FILE  with --seconds: write a PNG of the last frame\n"
           "  --level N          after start-up, open level number N\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves the loop's own index on, so the value isn't read again as an option: for
        // {"--level", "3"} i goes from 0 to 1 and the loop carries on at 2.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                return std::nullopt;
            }
            return args[++i];
        };
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--data-dir") {
            const auto v = value();
            if (!v || v->empty()) {
                return {std::nullopt, "--data-dir needs a folder"};
            }
            line.dataDir = *v;
        } else if (arg == "--seconds") {
            const auto v = value();
            const auto seconds = v ? ParseSeconds(*v) : std::nullopt;
            if (!seconds) {
                return {std::nullopt, "--seconds needs a number of seconds, 0 or more"};
            }
            line.seconds = *seconds;
        } else if (arg == "--screenshot") {
            const auto v = value();
            if (!v || v->empty()) {
                return {std::nullopt, "--screenshot needs a file name"};
            }
            line.screenshot = *v;
        } else if (arg == "--level") {
            const auto v = value();
            const auto level = v ? ParseLevel(*v) : std::nullopt;
            if (!level) {
                return {std::nullopt, "--level needs a level number, 1 or more"};
            }
            line.level = *level;
        } else {
            return {std::nullopt, "unknown argument: " + arg};
        }
    }
    // Checked after the loop so that the two options may come in either order.
    if (line.screenshot && !line.seconds) {
        return {std::nullopt, "--screenshot needs --seconds"};
    }
    return {line, ""};
}

}  // namespace Plumwick::App
