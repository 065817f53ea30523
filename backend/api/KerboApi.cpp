#include "backend/api/KerboApi.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>

#include "backend/api/ApiUtil.h"
#include "core/Utilities/KerboLogger.h"
#include "engine/content/DataFolder.h"
#include "engine/log/Log.h"

namespace Kerbo::Api {
namespace {

std::mutex s_initMutex;
bool s_initStarted = false;

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The facade's start; errors stay here, as they would on its background thread.
void StartFacade(std::string gameId) {
    try {
        ApiUtil::Init(gameId, Engine::DataFolder::Path().string(), [](std::string_view message) {
            Kerbo::Utilities::KerboLogger::LogError(message, "ApiUtil", "ApiUtil");
        });
    } catch (const std::exception& error) {
        Kerbo::Utilities::KerboLogger::LogError(Engine::Log::FullText(error), "Init", "KerboApi");
    }
}

}  // namespace

void KerboApi::Init(std::string_view gameId) {
    if (IsBlank(gameId)) {
        Kerbo::Utilities::KerboLogger::LogError("GameId is required but was not set.", "Init", "KerboApi");
        throw std::invalid_argument("gameId");
    }
    {
        std::lock_guard lock(s_initMutex);
        if (s_initStarted) {
            return;
        }
        s_initStarted = true;
    }
    StartFacade(std::string(gameId));
}

bool KerboApi::IsInitStarted() {
    std::lock_guard lock(s_initMutex);
    return s_initStarted;
}

Kerbo::Api::ProgressService& KerboApi::ProgressService() {
    static Kerbo::Api::ProgressService service;
    return service;
}

void KerboApi::ResetForTests() {
    std::lock_guard lock(s_initMutex);
    s_initStarted = false;
}

}  // namespace Kerbo::Api
