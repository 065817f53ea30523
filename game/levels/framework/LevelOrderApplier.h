#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/async/Task.h"
#include "game/levels/framework/LevelOrderDeltaData.h"

class ProgressionSaveData;

namespace Plumwick::Levels {

class MainLevelSupplier;
class LevelSupplierBase;

// Applies the remote level-order delta of both language groups: once per install a group's order
// is built from its authored order and its delta, validated, frozen in the progression record and
// then loaded from there on every later launch. Numbers and totals never change; the delta only
// permutes which id sits at which number. The level manager owns one and awaits
// ApplyRemoteLevelOrderIfAnyAsync before each level start. Main thread only.
class LevelOrderApplier final {
public:
    struct Result final {
        std::vector<int32_t> Order;
        // The order is frozen in the progression record.
        bool IsPermanent = false;
    };

    // Any of them may be absent: an absent supplier counts a total of 0.
    LevelOrderApplier(MainLevelSupplier* mainLevelSupplier, MainLevelSupplier* globalLevelSupplier,
                      ::ProgressionSaveData* progression)
        : _mainLevelSupplier(mainLevelSupplier),
          _globalLevelSupplier(globalLevelSupplier),
          _progression(progression) {}

    // Completes without effect when nothing is to be done; never faults (errors are logged).
    Engine::Task<> ApplyRemoteLevelOrderIfAnyAsync();

    // Both groups got a permanent order this run.
    bool RemoteOrderApplied() const { return _remoteOrderApplied; }
    bool IsApplyingRemoteOrder() const { return _isApplyingRemoteOrder; }
    // A frozen order was tried while remote configuration was not ready; until it is, another try
    // does nothing.
    bool HasTriedFrozenOrderBeforeRemoteConfig() const { return _hasTriedFrozenOrderBeforeRemoteConfig; }

    static Engine::Task<Result> BuildOrLoadFrozenOrderAsync(MainLevelSupplier* supplier, int32_t total,
                                                            std::string tag, std::string deltaJson,
                                                            bool isEnglish, bool canUseRemoteConfig,
                                                            ::ProgressionSaveData* progression);
    static std::vector<int32_t> BuildBaseOrderFromSupplier(const LevelSupplierBase& supplier, int32_t total,
                                                           std::string_view tag);
    // Changes `order` in place; true when the result is valid to freeze.
    static bool ApplyDeltaJsonToOrder(std::string_view deltaJson, std::vector<int32_t>& order, int32_t total,
                                      std::string_view tag,
                                      const std::unordered_set<int32_t>& expectedLevels);
    static bool ValidateFinalLevelOrder(const std::vector<int32_t>* order,
                                        const std::unordered_set<int32_t>* expectedLevels,
                                        std::string_view tag);
    static int32_t SafeDeltaLen(std::string_view text) { return static_cast<int32_t>(text.size()); }

    // The delta read with field-name mapping; none for an absent (null) text. A text that is not
    // such an object is std::invalid_argument with the reason.
    static std::optional<LevelOrderDeltaData> ParseDelta(std::string_view deltaJson);

private:
    Engine::Task<> ApplyAsync(bool canUseRemoteConfig);

    MainLevelSupplier* _mainLevelSupplier;
    MainLevelSupplier* _globalLevelSupplier;
    ::ProgressionSaveData* _progression;
    bool _remoteOrderApplied = false;
    bool _isApplyingRemoteOrder = false;
    bool _hasTriedFrozenOrderBeforeRemoteConfig = false;
};

}  // namespace Plumwick::Levels
