#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace Plumwick::Testing {

// A helper program of the tests (tests/tools/<name>.cpp), built next to the test program.
inline std::filesystem::path TestToolPath(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// Starts the tool with posix_spawn (a fork would leave the child without the job pool's threads)
// and waits for it; its exit code, or -1 with a test failure when it could not start or did not
// exit normally. With outputPath, the tool's standard output (its log) goes to that file.
inline int RunTestTool(const std::filesystem::path& tool, std::vector<std::string> args,
                       const std::filesystem::path& outputPath = {}) {
    args.insert(args.begin(), tool.string());
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!outputPath.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return -1;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        ADD_FAILURE() << "the writer did not exit normally";
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace Plumwick::Testing
