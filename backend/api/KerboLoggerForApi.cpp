#include "backend/api/KerboLoggerForApi.h"

#include "engine/log/Log.h"

namespace Kerbo::Api {

void KerboLoggerForApi::Log(std::string_view message) {
    Engine::Log::Info(message);
}

void KerboLoggerForApi::LogWarning(std::string_view message) {
    Engine::Log::Warning(message);
}

void KerboLoggerForApi::LogError(std::string_view message) {
    Engine::Log::Error(message);
}

}  // namespace Kerbo::Api
