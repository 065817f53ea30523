#pragma once

#include "engine/content/ServiceCallLog.h"
#include "engine/scene/Event.h"

namespace Plumwick::Analytics {

// The social SDK. This stand-in initialises at once and records its calls in logs/social-sdk.jsonl.
// Main thread.
class FacebookController final {
public:
    static FacebookController& Instance();

    // The first call initialises; later calls report an app activation. Both raise OnInitialized.
    void InitializeFacebookSdk();
    bool IsInitialized() const { return _initialized; }
    Engine::Event<> OnInitialized;

    const Engine::ServiceCallLog& CallLog() const { return _callLog; }
    void ResetForTests();

private:
    FacebookController() = default;

    bool _initialized = false;
    Engine::ServiceCallLog _callLog{"social-sdk"};
};

}  // namespace Plumwick::Analytics
