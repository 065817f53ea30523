/*
 * Holds the level scenes by position and answers two questions about them: how many can be loaded,
 * and which entry belongs to an id. Absent entries stay in the list as empty optionals, so
 * position and id keep matching.
 */
#include "game/common/Levels/LevelSceneSet.h"

#include <stdexcept>

namespace Plumwick::Levels {

LevelSceneSet::LevelSceneSet(const std::vector<LevelMetadata>& levelMetadatas) {
    _levelMetadatas.reserve(levelMetadatas.size());
    for (const LevelMetadata& metadata : levelMetadatas) {
        _levelMetadatas.emplace_back(metadata);
    }
}

int32_t LevelSceneSet::TotalSceneCount() const {
    if (_totalSceneCount) {
        return *_totalSceneCount;
    }
    int32_t count = 0;
    for (const std::optional<LevelMetadata>& metadata : _levelMetadatas) {
        // The count can be lower than the highest id: with three entries, the second lacking a
        // key, it is 2 while id 3 still exists.
        if (metadata && metadata->SceneReference().RuntimeKeyIsValid()) {
            ++count;
        }
    }
    _totalSceneCount = count;
    return count;
}

const LevelSceneSet::LevelMetadata* LevelSceneSet::GetLevelMetadata(int32_t idNo) const {
    if (idNo < 1 || static_cast<size_t>(idNo) > _levelMetadatas.size()) {
        throw std::out_of_range("LevelSceneSet::GetLevelMetadata: idNo " + std::to_string(idNo) +
                                " is outside 1.." + std::to_string(_levelMetadatas.size()));
    }
    const std::optional<LevelMetadata>& metadata = _levelMetadatas[static_cast<size_t>(idNo - 1)];
    return metadata ? &*metadata : nullptr;
}

}  // namespace Plumwick::Levels
