#pragma once

#include "engine/content/ServiceCallLog.h"
#include "engine/scene/Event.h"

namespace Plumwick::Analytics {

class IFacebookSdk;

// Starts the social SDK and reports the app's activation to it. One for the process, so it outlives
// every scene. Main thread.
class FacebookController final {
public:
    static FacebookController& Instance();

    // Initialises the SDK when it is not yet, else reports an app activation; OnInitialized is raised
    // after either, also when the initialisation failed (one error line, no retry).
    void InitializeFacebookSdk();
    bool IsInitialized() const;
    Engine::Event<> OnInitialized;

    const Engine::ServiceCallLog& CallLog() const;
    // Tests only: no handlers, the stand-in reset.
    void ResetForTests();

private:
    FacebookController() = default;
    static IFacebookSdk& Sdk();
    void InitCallback();
    static void OnHideApp(bool isGameShown);
};

}  // namespace Plumwick::Analytics
