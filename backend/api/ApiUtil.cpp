#include "backend/api/ApiUtil.h"

#include <stdexcept>

#include "engine/content/ServiceCallLog.h"

namespace Kerbo::Api {
namespace {

struct State {
    bool initialized = false;
    std::string gameId;
    std::string dataDirectory;
    ApiUtil::Logger logger;
};

State& GetState() {
    static State state;
    return state;
}

Engine::ServiceCallLog& AuthCallLog() {
    static Engine::ServiceCallLog log("backend-auth");
    return log;
}

}  // namespace

void ApiUtil::Init(std::string_view gameId, std::string_view dataDirectory, Logger logger) {
    if (gameId.empty()) {
        throw std::invalid_argument("gameId cannot be null or empty");
    }
    if (dataDirectory.empty()) {
        throw std::invalid_argument("dataDirectory cannot be null or empty");
    }
    State& state = GetState();
    state.gameId = std::string(gameId);
    state.dataDirectory = std::string(dataDirectory);
    if (logger) {
        state.logger = std::move(logger);
    }
    state.initialized = true;
    // The anonymous sign-in of this stand-in never completes: there is no backend to answer it.
    AuthCallLog().Record("init");
}

bool ApiUtil::IsInitialized() {
    return GetState().initialized;
}

const std::string& ApiUtil::GameId() {
    return GetState().gameId;
}

const std::string& ApiUtil::DataDirectory() {
    return GetState().dataDirectory;
}

const ApiUtil::Logger& ApiUtil::GetLogger() {
    return GetState().logger;
}

bool ApiUtil::OmitsNullMembers() {
    return GetState().initialized;
}

bool ApiUtil::CamelCasesImplicitNames() {
    return GetState().initialized;
}

void ApiUtil::ResetForTests() {
    GetState() = State{};
}

}  // namespace Kerbo::Api
