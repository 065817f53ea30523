#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Plumwick::Levels {

// The designer-made list of level scenes, one metadata entry per level.
class LevelSceneSet final {
public:
    // One level's entry; the level framework adds what it keeps per level.
    struct LevelMetadata final {};

    LevelSceneSet() = default;
    explicit LevelSceneSet(std::vector<LevelMetadata> levelMetadatas,
                           std::optional<int32_t> totalSceneCount = std::nullopt)
        : _levelMetadatas(std::move(levelMetadatas)), _totalSceneCount(totalSceneCount) {}

    const std::vector<LevelMetadata>& LevelMetadatas() const { return _levelMetadatas; }
    std::optional<int32_t> TotalSceneCount() const { return _totalSceneCount; }

private:
    std::vector<LevelMetadata> _levelMetadatas;
    std::optional<int32_t> _totalSceneCount;
};

}  // namespace Plumwick::Levels
