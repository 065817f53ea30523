/*
 * Defines the saved achievement progress: a plain container of counters and flags, and the record
 * class that stores it under a fixed name. The container lists its own JSON keys, and the SaveData
 * base receives both types, so the record class adds little more than its set-up.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "core/SaveSystem/ISaveDataContainer.h"
#include "core/SaveSystem/SaveData.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonMembers.h"
#include "engine/async/Task.h"

namespace Plumwick {

namespace AchievementSaveDataTypes {

// The initial values describe a player with no progress. Nothing here keeps the counters
// consistent with one another; that is left to the code that changes them. A new saved field needs
// both a member with a default and an entry in JsonMembers.
struct AchievementSaveDataContainer final : KerboStudio::Core::Utilities::SaveSystem::ISaveDataContainer {
    int32_t CompletedLevelCount = 0;
    int32_t MaxLevelCompleted = 0;
    int32_t HintlessCompletedLevelCount = 0;
    int32_t PaidHintUseCount = 0;
    int32_t TotalHintUseCount = 0;
    int32_t DifferentLoginDayCount = 0;
    int32_t DailyRewardStreak = 0;
    // A running total in a signed 32-bit integer: code that adds to it must stay at or below
    // 2147483647, as signed overflow is undefined.
    int32_t TotalEarnedCoinCount = 0;
    // "yyyy-MM-dd"; none before the first login was counted.
    std::optional<std::string> LastLoginDate;
    // The flags are stored, not worked out from the counters, so one can stay set after a counter
    // such as DailyRewardStreak goes back down.
    bool FirstStepUnlocked = false;
    bool PerfectStartUnlocked = false;
    bool FirstHintUnlocked = false;
    bool ThreeDayStreakUnlocked = false;
    bool QuillMarathonUnlocked = false;

    // Pairs each JSON key with a pointer to its member; being static, it needs no container
    // object. The keys are separate strings, so a C++ member can be renamed without touching saved
    // data, whereas a changed key no longer matches what was saved under the old one. AppVersion
    // is inherited and has to be listed like the others.
    static constexpr auto JsonMembers() {
        using KerboStudio::Core::Utilities::Serialization::JsonProperty;
        using C = AchievementSaveDataContainer;
        return std::tuple{JsonProperty("AppVersion", &C::AppVersion),
                          JsonProperty("CompletedLevelCount", &C::CompletedLevelCount),
                          JsonProperty("MaxLevelCompleted", &C::MaxLevelCompleted),
                          JsonProperty("HintlessCompletedLevelCount", &C::HintlessCompletedLevelCount),
                          JsonProperty("PaidHintUseCount", &C::PaidHintUseCount),
                          JsonProperty("TotalHintUseCount", &C::TotalHintUseCount),
                          JsonProperty("DifferentLoginDayCount", &C::DifferentLoginDayCount),
                          JsonProperty("DailyRewardStreak", &C::DailyRewardStreak),
                          JsonProperty("TotalEarnedCoinCount", &C::TotalEarnedCoinCount),
                          JsonProperty("LastLoginDate", &C::LastLoginDate),
                          JsonProperty("FirstStepUnlocked", &C::FirstStepUnlocked),
                          JsonProperty("PerfectStartUnlocked", &C::PerfectStartUnlocked),
                          JsonProperty("FirstHintUnlocked", &C::FirstHintUnlocked),
                          JsonProperty("ThreeDayStreakUnlocked", &C::ThreeDayStreakUnlocked),
                          JsonProperty("QuillMarathonUnlocked", &C::QuillMarathonUnlocked)};
    }
};

}  // namespace AchievementSaveDataTypes

// Achievement counters and one-time flags, in "AchievementSaveData".
class AchievementSaveData final
    : public KerboStudio::Core::Utilities::SaveSystem::SaveData<
          AchievementSaveData, AchievementSaveDataTypes::AchievementSaveDataContainer> {
public:
    using AchievementSaveDataContainer = AchievementSaveDataTypes::AchievementSaveDataContainer;

    // Records already saved are found under this name, so changing it would leave them behind.
    static constexpr const char* FILE_NAME = "AchievementSaveData";

    AchievementSaveData() = default;

    // Takes shared ownership of the serializer adapter, so the caller may drop its own pointer or
    // give the same adapter to other records.
    Engine::Task<> InitAsync(
        std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter>
            jsonSerializerAdapter);
};

}  // namespace Plumwick

// Instantiated once, in AchievementSaveData.cpp.
extern template class KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<
    ::Plumwick::AchievementSaveDataTypes::AchievementSaveDataContainer>;
// Extern keeps files that include this header from instantiating the template implicitly. The
// arguments must stay identical to those in the definition, or the link fails.
extern template class KerboStudio::Core::Utilities::SaveSystem::SaveData<
    ::Plumwick::AchievementSaveData, ::Plumwick::AchievementSaveDataTypes::AchievementSaveDataContainer>;
