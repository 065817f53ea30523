/*
 * Serves HTTPS for tests by running the openssl command-line tool as a child process. Start first
 * makes a self-signed certificate and key in the given folder, then spawns s_server on a port the
 * system picks, and reads that port from the child's output through a pipe. The object owns the
 * child and the pipe's read end until its destructor ends the one and closes the other.
 */
#include "tests/support/TlsServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace Plumwick::Testing {
namespace {

using namespace std::chrono_literals;

// Runs a program to its end; true when it exits with 0.
bool RunToEnd(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const auto& argument : arguments) {
        // The spawn call takes non-const pointers; they point into arguments, which outlives the
        // call.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return false;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TlsServer::TlsServer(const std::filesystem::path& folder, std::string subjectAltName, std::string commonName)
    : _certificate(folder / "server.pem"),
      _key(folder / "server.key"),
      _subjectAltName(std::move(subjectAltName)),
      _commonName(std::move(commonName)) {}

TlsServer::~TlsServer() {
    // Zero means no child was started; kill with pid 0 would signal the test's own process group.
    if (_pid > 0) {
        ::kill(_pid, SIGTERM);
        // Waiting after the signal reaps the child, so no zombie stays behind.
        int status = 0;
        ::waitpid(_pid, &status, 0);
    }
    if (_output >= 0) {
        ::close(_output);
    }
}

bool TlsServer::Start() {
    // With -nodes the key is written unencrypted, so s_server can load it without asking for a
    // passphrase.
    if (!RunToEnd({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                   "-nodes", "-keyout", _key.string(), "-out", _certificate.string(), "-days", "1", "-subj",
                   "/CN=" + _commonName, "-addext", "subjectAltName=" + _subjectAltName})) {
        return false;
    }
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return false;
    }
    const std::string certificate = _certificate.string();
    const std::string key = _key.string();
    const char* argv[] = {"openssl",           "s_server", "-accept",   "127.0.0.1:0", "-cert",
                          certificate.c_str(), "-key",     key.c_str(), "-www",        nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const int spawned =
        posix_spawnp(&_pid, argv[0], &actions, nullptr, const_cast<char* const*>(argv), environ);
    // The parent's copy of the write end is closed next; while it stayed open, a read would not
    // report end of file after the child died.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    _output = pipeFds[0];
    if (spawned != 0) {
        // A failed spawn leaves the pid unspecified, so it is reset for the destructor's check.
        _pid = 0;
        return false;
    }
    return ReadPort();
}

// s_server prints "ACCEPT 127.0.0.1:<port>" once it listens.
bool TlsServer::ReadPort() {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
        // Polling in slices of at most a second lets the loop notice the deadline even when the
        // child prints nothing.
        pollfd fd{_output, POLLIN, 0};
        if (::poll(&fd, 1, 1000) <= 0) {
            continue;
        }
        char buffer[256];
        const ssize_t count = ::read(_output, buffer, sizeof buffer);
        // End of file here means the child closed its output, normally by exiting, before it
        // announced a port.
        if (count <= 0) {
            return false;
        }
        text.append(buffer, static_cast<size_t>(count));
        const size_t line = text.find("ACCEPT 127.0.0.1:");
        // The line may arrive in pieces, such as "...:412" and then "33\n", so the port is parsed
        // only once its newline is there.
        if (line != std::string::npos && text.find('\n', line) != std::string::npos) {
            _port = std::stoi(text.substr(line + 17));
            return true;
        }
    }
    return false;
}

}  // namespace Plumwick::Testing
