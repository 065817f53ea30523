/*
 * Registers level scenes with the engine's scene manager and keeps a static map from level id to
 * average duration beside it. A level counts as registered only when both sides know it, which
 * lets it be registered again after the scene manager was reset. The scene set is built from the
 * map on request and is a snapshot: levels registered later are missing from it.
 */
#include "game/levels/framework/LevelScenes.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Plumwick::Levels {
namespace {

// Ordered by id: RegisteredIds relies on this for its ascending result, and SceneSet for reading
// the highest id off the end.
std::map<int32_t, float>& Registered() {
    static std::map<int32_t, float> levels;
    return levels;
}

}  // namespace

void LevelScenes::Register(int32_t idNo, Engine::SceneBuilder builder, float averageDurationSeconds) {
    // SceneSet stores a level at index id - 1, so an id of 0 or less would fall outside its
    // vector.
    if (idNo < 1) {
        throw std::invalid_argument("LevelScenes::Register: level ids start at 1, not " +
                                    std::to_string(idNo));
    }
    if (IsRegistered(idNo)) {
        throw std::logic_error("LevelScenes::Register: level " + std::to_string(idNo) +
                               " is registered twice");
    }
    // A scene manager that was reset (a new boot in the same process) forgets its scenes; the
    // level's entry is then made again with it.
    if (!Engine::SceneManager::IsRegistered(SceneName(idNo))) {
        Engine::SceneManager::RegisterScene(FIRST_BUILD_INDEX + idNo, SceneName(idNo), std::move(builder));
    }
    Registered()[idNo] = averageDurationSeconds;
}

void LevelScenes::RegisterBuilt(std::span<const BuiltLevel> levels) {
    for (const BuiltLevel& level : levels) {
        if (!IsRegistered(level.idNo)) {
            Register(level.idNo, level.build, level.averageDurationSeconds);
        }
    }
}

std::vector<int32_t> LevelScenes::RegisteredIds() {
    std::vector<int32_t> ids;
    for (const auto& [idNo, duration] : Registered()) {
        if (IsRegistered(idNo)) {
            ids.push_back(idNo);
        }
    }
    return ids;
}

bool LevelScenes::IsRegistered(int32_t idNo) {
    return Registered().count(idNo) != 0 && Engine::SceneManager::IsRegistered(SceneName(idNo));
}

void LevelScenes::RegisterOrReplaceForTests(int32_t idNo, Engine::SceneBuilder builder,
                                            std::optional<float> averageDurationSeconds) {
    if (IsRegistered(idNo)) {
        Engine::SceneManager::ReplaceSceneForTests(SceneName(idNo), std::move(builder));
        if (averageDurationSeconds) {
            Registered()[idNo] = *averageDurationSeconds;
        }
    } else {
        Register(idNo, std::move(builder), averageDurationSeconds.value_or(DEFAULT_AVERAGE_DURATION_SECONDS));
    }
}

std::shared_ptr<const LevelSceneSet> LevelScenes::SceneSet() {
    const int32_t last = Registered().empty() ? 0 : Registered().rbegin()->first;
    // With ids 1, 2 and 5 registered this makes five slots, and those of ids 3 and 4 stay empty.
    std::vector<std::optional<LevelSceneSet::LevelMetadata>> entries(static_cast<size_t>(last));
    for (const auto& [idNo, duration] : Registered()) {
        entries[static_cast<size_t>(idNo - 1)] =
            LevelSceneSet::LevelMetadata(LevelSceneSet::SceneReference{SceneName(idNo)}, duration);
    }
    return std::make_shared<const LevelSceneSet>(std::move(entries));
}

void LevelScenes::ResetForTests() {
    // The scenes stay in the scene manager, so registering such an id again keeps the builder held
    // there and leaves the new one unused.
    Registered().clear();
}

}  // namespace Plumwick::Levels
