#pragma once

#include <string_view>

#include "backend/api/ProgressService.h"

namespace Kerbo::Api {

// The facade over the maker's backend services. Any thread.
class KerboApi final {
public:
    KerboApi() = delete;

    // The setting holding the backend game id (a GUID text).
    static constexpr const char* GAME_ID_SETTING = "BACKEND_GAME_ID";

    // A blank id logs "GameId is required but was not set." and throws std::invalid_argument.
    // Otherwise the first call starts the facade (the client's set-up and the anonymous sign-in);
    // later calls do nothing. A failing start is logged, never thrown to the caller.
    static void Init(std::string_view gameId);
    static bool IsInitStarted();

    // Exists from process start.
    static Kerbo::Api::ProgressService& ProgressService();

    static void ResetForTests();
};

}  // namespace Kerbo::Api
