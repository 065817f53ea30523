#pragma once

#include <string_view>

#include "backend/auth/ILogger.h"

namespace Kerbo::Api {

// The backend client's lines to the engine's log, unchanged and never level-filtered.
class KerboLoggerForApi final : public KerboApiClient::ILogger {
public:
    void Log(std::string_view message) override;
    void LogWarning(std::string_view message) override;
    void LogError(std::string_view message) override;
};

}  // namespace Kerbo::Api
