#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"

namespace Plumwick::Economy {
class MonetizationSaveData;
struct MonetizationSaveDataContainer;
}  // namespace Plumwick::Economy
namespace Plumwick::Levels {
class ILevelProgress;
}

namespace Plumwick::Offers {

// The monetization record the offers keep their state in; none before the shell's services exist.
std::shared_ptr<Economy::MonetizationSaveData> OfferRecord();
// The same; std::logic_error when there is none.
std::shared_ptr<Economy::MonetizationSaveData> RequireOfferRecord();

// What the offers' rules read of the running game; each throws std::logic_error when the service
// it needs is missing, for the rule's own catch to log.
Levels::ILevelProgress& RequireLevelManager();
Engine::Task<Economy::MonetizationSaveDataContainer*> ReadOfferRecordAsync();
// Changes the record's container and saves it; the save's flag is not looked at (the container
// keeps the change either way).
Engine::Task<> ChangeOfferRecordAsync(std::function<void(Economy::MonetizationSaveDataContainer&)> change);
Engine::Task<int32_t> CoinCountAsync();
// The level number the flash pack's popup and countdown judge its window by: the reached level, or
// the level in play when that lies further on (a level opened directly, for which the window opened).
Engine::Task<int32_t> FlashPackShownLevelNoAsync();
// The number of hint texts of the level being played; 0 when no level id is known.
int32_t CurrentLevelHintCount();

// The offers' failure line: the LogInfo line of the script, the method and the failure's text, at
// error level.
void LogOfferFailure(const char* scriptName, const char* methodName, const std::string& failure);
// Runs the step on by itself; its failure is logged as above.
void RunAndLogFailure(Engine::Task<> step, const char* scriptName, const char* methodName);

// The claim step of the level-end and milestone offers: their goods come through the purchase
// layer, so it only logs "<offer> claimed: AdsPack" or "... CoinPack", or warns
// "Unknown <typeName>: <value>".
void LogOfferClaimed(const char* offerName, const char* typeName, int32_t offerType);

}  // namespace Plumwick::Offers
