/*
 * Turns a claimed offer into goods in the progression record and answers whether a level holds a
 * free skip. HandOverPendingClaimAsync takes the pending claim out of FailOfferService's memory,
 * settles the level, lets a level in play apply the goods, then stores them in one save whose
 * result it checks. The grant methods log their own failures and return nothing, so that checked
 * save decides whether the claim is cleared or made pending again. A counter of running hand-overs
 * is shared with ConsumeFreeSkipForLevelAsync, which waits for it to reach zero.
 */
#include "game/offers/FailOfferRewardService.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/common/Levels/IHintPanel.h"
#include "game/common/Levels/ILevelProgress.h"
#include "game/common/Levels/InsideLevelFlag.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/common/SaveData/ProgressionSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/GameServices.h"
#include "game/offers/OfferRecord.h"

namespace Plumwick::Offers {

namespace {

constexpr const char* SCRIPT_NAME = "FailOfferRewardService";

// A null at one link of the chain carries through to the end and becomes a single logic_error, so
// callers use the result without a null check.
std::shared_ptr<ProgressionSaveData> RequireProgression() {
    GameServices* services = GameServices::Instance();
    SaveManagerService* saves = services != nullptr ? services->SaveManagerService() : nullptr;
    std::shared_ptr<ProgressionSaveData> record =
        saves != nullptr ? saves->GetProgressionSaveData() : nullptr;
    if (record == nullptr) {
        throw std::logic_error("no progression record");
    }
    return record;
}

void LogFailure(const char* method, const std::string& failure) {
    LogOfferFailure(SCRIPT_NAME, method, failure);
}

// Hand-overs running; a free skip waits for them to end.
int s_handOversRunning = 0;

// The goods of a claim for one level, in one checked save of the progression record: every hint
// up to the level's count unlocked, or the free-skip flag set. Either stays as it is when already so.
Engine::Task<bool> StoreGoodsAsync(FailOfferType offerType, int32_t levelNo, int32_t hintCount) {
    // Nothing to store counts as success, so the hand-over goes on to clear the claim. A FreeHint
    // with hintCount 0 ends here, while a FreeSkip ignores hintCount.
    if (levelNo <= 0 || (offerType == FailOfferType::FreeHint && hintCount < 1)) {
        co_return true;
    }
    const std::shared_ptr<ProgressionSaveData> record = RequireProgression();
    Engine::Task<bool> save = record->SaveAsync(
        [offerType, levelNo, hintCount](ProgressionSaveData::ProgressionSaveDataContainer& container) {
            ProgressionSaveData::LevelInfo& info = container.LevelInfos[levelNo];
            if (offerType == FailOfferType::FreeSkip) {
                info.HasFreeSkip = true;
            } else if (info.UnlockedHintIndex < hintCount) {
                // Raised, not lowered: an index of 2 with hintCount 5 becomes 5, an index of 5 is
                // left alone.
                info.UnlockedHintIndex = hintCount;
            }
        });
    co_return co_await save;
}

// Holds the free skips back for the life of one hand-over.
class HandOverRunning final {
public:
    // Hand-overs can overlap at their awaits, so they are counted: with two running, the end of
    // the first leaves 1 and free skips stay held back.
    HandOverRunning() { ++s_handOversRunning; }
    ~HandOverRunning() { --s_handOversRunning; }
    HandOverRunning(const HandOverRunning&) = delete;
    HandOverRunning& operator=(const HandOverRunning&) = delete;
};

}  // namespace

Engine::Task<> FailOfferRewardService::ApplyRewardAsync(FailOfferType offerType) {
    std::string failure;
    try {
        switch (offerType) {
            case FailOfferType::FreeHint: {
                Engine::Task<> grant = ApplyFreeHintAsync();
                co_await grant;
                co_return;
            }
            case FailOfferType::FreeSkip: {
                Engine::Task<> grant = GrantFreeSkipForCurrentLevelAsync();
                co_await grant;
                co_return;
            }
        }
        Engine::Log::Warning(std::string(SCRIPT_NAME) +
                             " -> Unknown offer type: " + std::to_string(static_cast<int>(offerType)));
        co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogFailure("ApplyRewardAsync", failure);
}

Engine::Task<> FailOfferRewardService::ApplyFreeHintAsync() {
    std::string failure;
    try {
        Levels::ILevelProgress& levels = RequireLevelManager();
        const int32_t total = CurrentLevelHintCount();
        if (total < 1) {
            co_return;
        }
        // The level manager is a component, whose handle reads empty once it is destroyed.
        const Engine::Ref<Engine::Component> levelsRef(dynamic_cast<Engine::Component*>(&levels));
        Engine::Task<int32_t> unlockedRead = levels.GetUnlockedHintCountAsync();
        const int32_t unlocked = co_await unlockedRead;
        // The await can outlast the level manager, and `levels` is a plain reference that would
        // then dangle, so the handle is tested before the reference is used again.
        if (levelsRef.Get() == nullptr) {
            throw std::logic_error("the level manager is gone");
        }
        // Each unlock runs on by itself; the level manager saves and announces them in order.
        for (int32_t hintNo = unlocked + 1; hintNo <= total; ++hintNo) {
            // With 2 of 5 hints unlocked this asks for 3, 4 and 5; with 5 of 5 the loop does not
            // run.
            levels.UnlockHint(hintNo, false);
        }
        if (Levels::IHintPanel* panel = GameServices::CurrentHintPanel()) {
            Engine::Task<> refresh = panel->RefreshHintCellsAsync();
            co_await refresh;
        }
        co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogFailure("ApplyFreeHintAsync", failure);
}

Engine::Task<> FailOfferRewardService::GrantFreeSkipForCurrentLevelAsync() {
    std::string failure;
    try {
        // Read once before the save's await, so a level change meanwhile does not move the skip to
        // another level.
        const int32_t levelNo = RequireLevelManager().CurrentLevelId();
        if (levelNo <= 0) {
            co_return;
        }
        const std::shared_ptr<ProgressionSaveData> record = RequireProgression();
        Engine::Task<bool> save =
            record->SaveAsync([levelNo](ProgressionSaveData::ProgressionSaveDataContainer& container) {
                container.LevelInfos[levelNo].HasFreeSkip = true;
            });
        co_await save;
        co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogFailure("GrantFreeSkipForCurrentLevelAsync", failure);
}

Engine::Task<bool> FailOfferRewardService::HandOverPendingClaimAsync() {
    HandOverRunning running;
    const FailOfferClaim claim = FailOfferService::PendingClaim();
    // Taken from memory first, so a grant running alongside does not hand it over too.
    FailOfferService::ClearPendingClaim();
    // `kept` follows the claim as the monetization record should hold it. ClearStoredClaimAsync
    // compares the level number too, so after a retarget the untouched `claim` would no longer
    // match and the record would keep its entry.
    FailOfferClaim kept = claim;
    std::string failure;
    try {
        Levels::ILevelProgress& levels = RequireLevelManager();
        // A claim for level 12 goes to 15 when the player is inside level 15, and to 12 when no
        // level is in play. A claim without a level number falls back to the manager's current
        // level in both cases.
        const bool toLevelInPlay = Levels::InsideLevelFlag::IsInsideLevel() || claim.levelNo <= 0;
        const int32_t levelNo = toLevelInPlay ? levels.CurrentLevelId() : claim.levelNo;
        if (kept.levelNo != levelNo) {
            kept.levelNo = levelNo;
            Engine::Task<bool> retarget = FailOfferService::KeepClaimAsync(kept);
            // A failed save stops the hand-over before goods are applied, since a restart could
            // otherwise send them to a different level from the one already served.
            if (!co_await retarget) {
                throw std::runtime_error("the claim's level could not be saved");
            }
        }
        int32_t hintCount = 0;
        if (toLevelInPlay) {
            // The level in play hears of its hints and refreshes its panel.
            Engine::Task<> apply = ApplyRewardAsync(claim.offerType);
            co_await apply;
            hintCount = CurrentLevelHintCount();
        } else if (claim.offerType == FailOfferType::FreeHint) {
            hintCount = static_cast<int32_t>(
                LocalizationHelper::GetLocalizedHintList(levels.GetLevelID(levelNo)).size());
        }
        // Runs for the level in play too, because ApplyRewardAsync reports no failure to its
        // caller. Goods already set are written with the same values.
        Engine::Task<bool> store = StoreGoodsAsync(claim.offerType, levelNo, hintCount);
        if (!co_await store) {
            throw std::runtime_error("the goods could not be saved");
        }
        Engine::Task<bool> clear = FailOfferService::ClearStoredClaimAsync(kept);
        co_await clear;
        co_return true;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogFailure("HandOverPendingClaimAsync", failure);
    // A newer claim may have become pending during the awaits; putting the old one back would
    // overwrite it, as memory has room for one claim.
    if (!FailOfferService::IsPurchasePending()) {
        FailOfferService::RestorePendingClaim(kept);
    }
    co_return false;
}

Engine::Task<bool> FailOfferRewardService::HasFreeSkipForLevelAsync(int32_t levelNo) {
    std::string failure;
    try {
        const std::shared_ptr<ProgressionSaveData> record = RequireProgression();
        Engine::Task<ProgressionSaveData::ProgressionSaveDataContainer*> read =
            record->GetDataContainerAsync();
        const ProgressionSaveData::ProgressionSaveDataContainer* container = co_await read;
        if (container == nullptr) {
            throw std::logic_error("the progression record has no data");
        }
        const auto entry = container->LevelInfos.find(levelNo);
        co_return entry != container->LevelInfos.end() && entry->second.HasFreeSkip;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogFailure("HasFreeSkipForLevelAsync", failure);
    co_return false;
}

Engine::Task<> FailOfferRewardService::ConsumeFreeSkipForLevelAsync(int32_t levelNo) {
    // A hand-over sets the skip flag in ApplyRewardAsync and again in StoreGoodsAsync; a skip
    // spent between the two would come back with the second write. The count is tested again after
    // each frame.
    while (s_handOversRunning > 0) {
        co_await Engine::NextFrame();
    }
    const std::shared_ptr<ProgressionSaveData> record = RequireProgression();
    Engine::Task<bool> save =
        record->SaveAsync([levelNo](ProgressionSaveData::ProgressionSaveDataContainer& container) {
            const auto entry = container.LevelInfos.find(levelNo);
            if (entry != container.LevelInfos.end()) {
                entry->second.HasFreeSkip = false;
            }
        });
    if (!co_await save) {
        // The flag is cleared in memory either way, so this run cannot use the skip twice.
        Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo(SCRIPT_NAME, "ConsumeFreeSkipForLevelAsync",
                                                                 "the progression record could not be saved")
                               .ToString());
    }
}

}  // namespace Plumwick::Offers
