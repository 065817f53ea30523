#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Plumwick::App {

struct CommandLine {
    bool headless = false;
    std::optional<std::string> dataDir;
    // Game seconds to run before quitting cleanly; absent runs until quit.
    std::optional<double> seconds;
    std::optional<std::string> screenshot;
    std::optional<int> level;
    bool help = false;
};

struct CommandLineResult {
    std::optional<CommandLine> commandLine;
    // Why the arguments were refused; empty when they parsed.
    std::string error;
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace Plumwick::App
