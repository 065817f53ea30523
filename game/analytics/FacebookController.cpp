#include "game/analytics/FacebookController.h"

namespace Plumwick::Analytics {

FacebookController& FacebookController::Instance() {
    static FacebookController instance;
    return instance;
}

void FacebookController::InitializeFacebookSdk() {
    if (!_initialized) {
        _initialized = true;
        _callLog.Record("init");
    } else {
        _callLog.Record("activateApp");
    }
    OnInitialized.Invoke();
}

void FacebookController::ResetForTests() {
    _initialized = false;
    OnInitialized.RemoveAllListeners();
}

}  // namespace Plumwick::Analytics
