#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Kerbo::Api {

// Process-wide set-up of the backend client: the game id, the logger and the JSON defaults of the
// REST runtime (null members omitted, members without an explicit name camel-cased). Save files
// and tamper-evident values name every member explicitly, so these defaults change none of them.
class ApiUtil final {
public:
    using Logger = std::function<void(std::string_view message)>;

    ApiUtil() = delete;

    // std::invalid_argument "gameId cannot be null or empty" / "dataDirectory cannot be null or
    // empty". A missing logger keeps the one set before.
    static void Init(std::string_view gameId, std::string_view dataDirectory, Logger logger = {});

    static bool IsInitialized();
    static const std::string& GameId();
    static const std::string& DataDirectory();
    static const Logger& GetLogger();
    // The REST runtime's JSON defaults, in force once Init has run.
    static bool OmitsNullMembers();
    static bool CamelCasesImplicitNames();

    static void ResetForTests();
};

}  // namespace Kerbo::Api
