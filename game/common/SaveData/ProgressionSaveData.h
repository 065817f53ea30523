#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "core/SaveSystem/FileOperationResult.h"
#include "core/SaveSystem/ISaveDataContainer.h"
#include "core/SaveSystem/SaveData.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonMembers.h"
#include "engine/async/Task.h"
#include "game/common/Levels/LevelStatus.h"

namespace Plumwick::Levels {
class LevelSceneSet;
}

namespace ProgressionSaveDataTypes {

// One level's progress.
struct LevelInfo final {
    Plumwick::Levels::LevelStatus Status = Plumwick::Levels::LevelStatus::Locked;
    // The 1-based number of the last hint unlocked, read as the count of unlocked hints; 0 = none.
    int32_t UnlockedHintIndex = 0;
    bool HasFreeSkip = false;

    static constexpr auto JsonMembers() {
        using KerboStudio::Core::Utilities::Serialization::JsonProperty;
        return std::tuple{JsonProperty("Status", &LevelInfo::Status),
                          JsonProperty("UnlockedHintIndex", &LevelInfo::UnlockedHintIndex),
                          JsonProperty("HasFreeSkip", &LevelInfo::HasFreeSkip)};
    }
};

struct ProgressionSaveDataContainer final : KerboStudio::Core::Utilities::SaveSystem::ISaveDataContainer {
    // 1-based; stored as found, so readers clamp it (ProgressionSaveData::ClampReachedLevelNo).
    int32_t ReachedLevelNo = 1;
    // Keyed by level number.
    std::map<int32_t, LevelInfo> LevelInfos;
    bool HasFrozenLevelOrderEn = false;
    std::vector<int32_t> FrozenLevelOrderEn;
    bool HasFrozenLevelOrderGlobal = false;
    std::vector<int32_t> FrozenLevelOrderGlobal;

    static constexpr auto JsonMembers() {
        using KerboStudio::Core::Utilities::Serialization::JsonProperty;
        using C = ProgressionSaveDataContainer;
        return std::tuple{JsonProperty("AppVersion", &C::AppVersion),
                          JsonProperty("ReachedLevelNo", &C::ReachedLevelNo),
                          JsonProperty("LevelInfos", &C::LevelInfos),
                          JsonProperty("HasFrozenLevelOrderEn", &C::HasFrozenLevelOrderEn),
                          JsonProperty("FrozenLevelOrderEn", &C::FrozenLevelOrderEn),
                          JsonProperty("HasFrozenLevelOrderGlobal", &C::HasFrozenLevelOrderGlobal),
                          JsonProperty("FrozenLevelOrderGlobal", &C::FrozenLevelOrderGlobal)};
    }
};

}  // namespace ProgressionSaveDataTypes

// The reached level, each level's progress and the frozen level orders of the two language groups,
// in "ProgressionSaveData". On a device without the file the previous generation's preference keys
// are taken over, one entry per level of the scene set.
class ProgressionSaveData final
    : public KerboStudio::Core::Utilities::SaveSystem::SaveData<
          ProgressionSaveData, ProgressionSaveDataTypes::ProgressionSaveDataContainer> {
public:
    using ProgressionSaveDataContainer = ProgressionSaveDataTypes::ProgressionSaveDataContainer;
    using LevelInfo = ProgressionSaveDataTypes::LevelInfo;

    struct FrozenLevelOrder final {
        bool Success = false;
        // A copy of the stored order; none unless Success.
        std::optional<std::vector<int32_t>> Order;
    };

    static constexpr const char* FILE_NAME = "ProgressionSaveData";
    static constexpr const char* LEGACY_SUPPLIER_NAME = "MainLevelSupplier";
    static constexpr const char* LEGACY_REACHED_LEVEL_KEY =
        "MainLevelSupplier_kerbo.plumwick.reachedLevelIndex";
    // {0} supplier name, {1} level number.
    static constexpr const char* LEGACY_STATUS_KEY_FORMAT = "{0}LevelStatus_Level{1}";
    static constexpr const char* LEGACY_SKIPPED_KEY_FORMAT = "{0}_kerbo.plumwick.skippedLevel_{1}";
    static constexpr const char* LEGACY_HINT_KEY_FORMAT = "{0}_kerbo.plumwick.unlockedHint_Level{1}";

    ProgressionSaveData() = default;

    // Keeps the scene set for the legacy migration, then binds the record to its file.
    Engine::Task<> InitAsync(
        std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter>
            jsonSerializerAdapter,
        std::shared_ptr<const Plumwick::Levels::LevelSceneSet> levelSceneSet);

    Engine::Task<FrozenLevelOrder> TryGetFrozenLevelOrderAsync(bool isEnglish, int32_t total);
    // False when the order is invalid (nothing stored) or the save failed.
    Engine::Task<bool> SaveFrozenLevelOrderAsync(bool isEnglish, std::vector<int32_t> order, int32_t total);
    // Exactly `total` entries, each above 0 and none twice; no upper bound.
    static bool IsValidLevelOrder(const std::vector<int32_t>* order, int32_t total);
    static bool IsValidLevelOrder(const std::vector<int32_t>& order, int32_t total) {
        return IsValidLevelOrder(&order, total);
    }

    // Stored values come from older generations and other writers unchecked; the level flow reads
    // them through these so a bad value cannot take it outside its levels.
    // Into 1..total (1 when total is below 1).
    static int32_t ClampReachedLevelNo(int32_t reachedLevelNo, int32_t total);
    // A value that is no LevelStatus reads as Locked.
    static Plumwick::Levels::LevelStatus ClampLevelStatus(Plumwick::Levels::LevelStatus status);
    // The reached level number, clamped into 1..total.
    Engine::Task<int32_t> GetReachedLevelNoAsync(int32_t total);
    // Locked when nothing is stored for the level, or when the stored value is no status.
    Engine::Task<Plumwick::Levels::LevelStatus> GetLevelStatusAsync(int32_t levelNo);

protected:
    Engine::Task<KerboStudio::Core::Utilities::SaveSystem::FileOperationResult> LoadInternalAsync() override;

private:
    void MigrateLegacyPreferences();

    std::shared_ptr<const Plumwick::Levels::LevelSceneSet> _levelSceneSet;
};

// Instantiated once, in ProgressionSaveData.cpp.
extern template class KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<
    ::ProgressionSaveDataTypes::ProgressionSaveDataContainer>;
extern template class KerboStudio::Core::Utilities::SaveSystem::SaveData<
    ::ProgressionSaveData, ::ProgressionSaveDataTypes::ProgressionSaveDataContainer>;
