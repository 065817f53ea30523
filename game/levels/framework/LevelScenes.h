#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "game/common/Levels/LevelSceneSet.h"

namespace Plumwick::Levels {

// The built level scenes: each is registered under the scene name "Level{id}" (the digits the
// level flow reads back) and has its entry in the scene set at position id-1, the set padded with
// empty entries for ids that no level is registered under.
class LevelScenes final {
public:
    LevelScenes() = delete;

    // The average duration when a level does not give its own.
    static constexpr float DEFAULT_AVERAGE_DURATION_SECONDS = 60.0f;
    // Level scenes take build indices from here on, so they never meet the shell's.
    static constexpr int FIRST_BUILD_INDEX = 1000;

    static std::string SceneName(int32_t idNo) { return "Level" + std::to_string(idNo); }

    // One built level of the declared list (game/levels/LevelList.inc).
    struct BuiltLevel final {
        int32_t idNo = 0;
        void (*build)(Engine::Scene&) = nullptr;
        float averageDurationSeconds = DEFAULT_AVERAGE_DURATION_SECONDS;
    };

    // Once per id; a second registration of an id is std::logic_error.
    static void Register(int32_t idNo, Engine::SceneBuilder builder,
                         float averageDurationSeconds = DEFAULT_AVERAGE_DURATION_SECONDS);
    // The levels not registered yet; a second boot in the same process finds the rest registered.
    static void RegisterBuilt(std::span<const BuiltLevel> levels);
    static bool IsRegistered(int32_t idNo);
    // The ids registered so far, ascending.
    static std::vector<int32_t> RegisteredIds();
    // Registers the level, or gives a registered one the test's builder in place of its own (and the
    // test's average duration, when given).
    static void RegisterOrReplaceForTests(int32_t idNo, Engine::SceneBuilder builder,
                                          std::optional<float> averageDurationSeconds = std::nullopt);
    // The scene set of every level registered so far.
    static std::shared_ptr<const LevelSceneSet> SceneSet();

    static void ResetForTests();
};

}  // namespace Plumwick::Levels
