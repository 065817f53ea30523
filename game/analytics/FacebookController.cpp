/*
 * Starts the SDK or, when it is already up, reports an activation, and raises OnInitialized at the
 * end of either path. A first start reaches InitCallback through the main-thread queue, while the
 * repeat path raises the event before InitializeFacebookSdk returns.
 */
#include "game/analytics/FacebookController.h"

#include "engine/log/Log.h"
#include "game/analytics/FirebaseSdk.h"
#include "game/analytics/LocalFacebookSdk.h"

namespace Plumwick::Analytics {

FacebookController& FacebookController::Instance() {
    static FacebookController instance;
    return instance;
}

IFacebookSdk& FacebookController::Sdk() {
    return LocalFacebookSdk::Instance();
}

bool FacebookController::IsInitialized() const {
    return Sdk().IsInitialized();
}

void FacebookController::InitializeFacebookSdk() {
    if (!Sdk().IsInitialized()) {
        // The SDK may finish on another thread; the rest runs on the main thread.
        Sdk().Init([this] { FirebaseSdk::ContinueOnMainThread([this] { InitCallback(); }); }, OnHideApp);
        // The event is left to InitCallback, since the start may still be running here.
        return;
    }
    Sdk().ActivateApp();
    OnInitialized.Invoke();
}

void FacebookController::InitCallback() {
    if (Sdk().IsInitialized()) {
        Sdk().ActivateApp();
    } else {
        Engine::Log::Error("Failed to Initialize the Facebook SDK");
    }
    // Raised after a failure too, so listeners need IsInitialized to tell the outcomes apart.
    OnInitialized.Invoke();
}

void FacebookController::OnHideApp(bool isGameShown) {
    Engine::Log::Info(isGameShown ? "Game resumed" : "Game paused");
}

const Engine::ServiceCallLog& FacebookController::CallLog() const {
    return LocalFacebookSdk::Instance().StandIn().CallLog();
}

void FacebookController::ResetForTests() {
    OnInitialized.RemoveAllListeners();
    LocalFacebookSdk::Instance().ResetForTests();
}

}  // namespace Plumwick::Analytics
