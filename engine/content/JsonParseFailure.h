#pragma once

#include <exception>
#include <string>

namespace Engine {

// A JSON reader's failure as a log line may show it. nlohmann's parse errors quote the last token
// they read, which in a cut token or credential file is the secret itself; this keeps only the
// reason and the byte position.
class JsonParseFailure final {
public:
    JsonParseFailure() = delete;

    // "JSON parse error at byte 13 (a string is not closed)" for a parse error; any other failure's
    // own message (the reader's type and range errors name what was asked for, not what was read).
    static std::string Describe(const std::exception& error);
};

}  // namespace Engine
