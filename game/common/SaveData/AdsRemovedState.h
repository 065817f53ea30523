#pragma once

#include <memory>

#include "engine/async/Task.h"

namespace Plumwick::Economy {

class MonetizationSaveData;

// The shell's monetization record; std::logic_error when there is none.
std::shared_ptr<MonetizationSaveData> RequireMonetizationRecord();

// The saved ad-free flag of the monetization record. The purchase facade keeps and announces it
// (IapController's GetAreAdsRemovedAsync and SetAreAdsRemovedAsync are these); the ads, below the
// purchase folder, read it here. Main thread.
class AdsRemovedState final {
public:
    AdsRemovedState() = delete;

    static Engine::Task<bool> GetAreAdsRemovedAsync();
    static Engine::Task<> SetAreAdsRemovedAsync(bool value);
};

}  // namespace Plumwick::Economy
