/*
 * Parses the arguments and passes them to Run, whose result becomes the exit code. Bad arguments
 * print the error and usage to stderr and give 2; help prints usage to stdout and gives 0.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = Plumwick::App::ParseCommandLine(args);
    if (!parsed.commandLine) {
        std::fprintf(stderr, "plumwick: %s\n%s", parsed.error.c_str(), Plumwick::App::Usage().c_str());
        return 2;
    }
    if (parsed.commandLine->help) {
        std::fputs(Plumwick::App::Usage().c_str(), stdout);
        return 0;
    }
    return Plumwick::App::Run(*parsed.commandLine);
}
