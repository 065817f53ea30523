#pragma once

#include <string>
#include <utility>

namespace Engine {

// Outcome of a file operation. Storage failures are results, not exceptions: the caller writes its
// own log line ("Error reading file X: <message>") with the platform's text kept here.
struct FileResult final {
    bool succeeded = true;
    std::string errorMessage;

    static FileResult Success() { return {}; }
    static FileResult Failure(std::string message) { return {false, std::move(message)}; }
    explicit operator bool() const { return succeeded; }
};

// A whole file read as text.
struct FileReadResult final {
    bool succeeded = true;
    std::string text;
    std::string errorMessage;
    // Refused because the file is past the reader's size limit; nothing of it was read.
    bool tooLarge = false;

    explicit operator bool() const { return succeeded; }
};

}  // namespace Engine
