#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"

namespace Plumwick::Offers {

// The shared end of the level-end and milestone show steps: once `show` answers that the popup is
// on screen, "c_offer_shown" is sent and `markShown` runs; nothing of that when it is not. A failure
// is logged under the step's script name and answers false.
Engine::Task<bool> RunOfferShowStepAsync(const char* scriptName, std::function<Engine::Task<bool>()> canShow,
                                         std::function<Engine::Task<bool>(std::string&, std::string&)> show,
                                         const char* offerName, std::function<void()> markShown);

}  // namespace Plumwick::Offers
