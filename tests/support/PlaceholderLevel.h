#pragma once

#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Plumwick::Testing {

// A level with nothing to solve, for tests of the level flow: its scene holds one object with this
// component. Solve() is the level's own win, as a real level calls it.
class PlaceholderLevel final : public Levels::MainLevelBase {
public:
    void Solve() { Win(0.0f, 0.5f); }
};

// Registers the placeholder as level `idNo` (scene "Level{idNo}"), in place of the game's own level
// of that id when there is one.
inline void RegisterPlaceholderLevel(int32_t idNo) {
    Levels::LevelScenes::RegisterOrReplaceForTests(idNo, [](Engine::Scene&) {
        Engine::SceneObject::Create("PlaceholderLevel").AddComponent<PlaceholderLevel>();
    });
}

}  // namespace Plumwick::Testing
