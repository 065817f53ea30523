#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Plumwick::Levels {

// The designer-made list of level scenes: the entry at position k-1 belongs to the level whose id
// is k. One set exists for the game; nothing writes to it at run time.
class LevelSceneSet final {
public:
    // The addressable key of a level scene; an empty key is a reference nobody assigned.
    struct SceneReference final {
        std::string RuntimeKey;

        bool RuntimeKeyIsValid() const { return !RuntimeKey.empty(); }
    };

    // One level's entry.
    class LevelMetadata final {
    public:
        LevelMetadata() = default;
        LevelMetadata(LevelSceneSet::SceneReference sceneReference, float averageDurationSeconds)
            : _sceneReference(std::move(sceneReference)), _averageDurationSeconds(averageDurationSeconds) {}

        const LevelSceneSet::SceneReference& SceneReference() const { return _sceneReference; }
        // Typical play time, seconds.
        float AverageDurationSeconds() const { return _averageDurationSeconds; }

    private:
        LevelSceneSet::SceneReference _sceneReference;
        float _averageDurationSeconds = 0;
    };

    LevelSceneSet() = default;
    // Every entry present.
    explicit LevelSceneSet(const std::vector<LevelMetadata>& levelMetadatas);
    // An absent entry keeps its position, so the ids after it do not shift.
    explicit LevelSceneSet(std::vector<std::optional<LevelMetadata>> levelMetadatas)
        : _levelMetadatas(std::move(levelMetadatas)) {}

    const std::vector<std::optional<LevelMetadata>>& LevelMetadatas() const { return _levelMetadatas; }

    // The entries that are present and have a scene assigned; counted on the first read and kept,
    // so later changes to the list are not seen.
    int32_t TotalSceneCount() const;

    // The entry at position idNo-1, null when that entry is absent; an idNo outside 1..the list's
    // length is std::out_of_range. Callers that need a guard check the id first.
    const LevelMetadata* GetLevelMetadata(int32_t idNo) const;

private:
    std::vector<std::optional<LevelMetadata>> _levelMetadatas;
    mutable std::optional<int32_t> _totalSceneCount;
};

}  // namespace Plumwick::Levels
