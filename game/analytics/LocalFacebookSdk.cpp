#include "game/analytics/LocalFacebookSdk.h"

#include <utility>

namespace Plumwick::Analytics {

void LocalFacebookSdk::Init(std::function<void()> initialized, std::function<void(bool)> hideApp) {
    static_cast<void>(hideApp);  // nothing here ever covers the game
    const bool fails = _standIn.Failure() != StandInFailure::None;
    _standIn.Record("init", {{"succeeded", !fails}});
    // The outcome is taken before the answer is queued, so a failure set during a delay leaves it
    // unchanged.
    _standIn.Answer([this, fails, initialized = std::move(initialized)] {
        if (!fails) {
            _initialized.store(true);
        }
        if (initialized) {
            initialized();
        }
    });
}

void LocalFacebookSdk::ActivateApp() {
    _standIn.Record("activateApp");
}

void LocalFacebookSdk::ResetForTests() {
    _initialized.store(false);
    _standIn.ResetForTests();
}

}  // namespace Plumwick::Analytics
