#include "core/Utilities/Extensions.h"

#include <utility>

#include "core/Network/NetworkSettings.h"
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/net/HttpClient.h"

Engine::Routine Extensions::CheckInternetConnection(std::function<void(bool)> action) {
    const Engine::Task<Engine::HttpResponse> request =
        Engine::HttpClient::GetAsync(KerboStudio::KerboLibs::Utilities::NetworkSettings::InternetCheckUrl());
    co_yield Engine::Wait::Until([request] { return request.IsCompleted(); });
    // Without error: an answer that is not an error status (a 3xx is not followed, yet it is an answer).
    const bool succeeded = request.IsCompletedSuccessfully() && request.Result().HasAnswer() &&
                           request.Result().statusCode < 400;
    action(succeeded);
}
