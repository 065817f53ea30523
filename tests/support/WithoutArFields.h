#pragma once

#include <cstdint>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelScenes.h"
#include "tests/support/LevelHarness.h"

namespace Plumwick::Testing {

// `options` with the level's scene built by `build`, its AR fields (`arSession`, `xrOrigin`) cleared
// before it starts, and with the objects that hold the session and the origin left out of the scene as
// well when `removeRig`.
template <typename TLevel>
LevelHarness::Options WithoutArFields(LevelHarness::Options options, int32_t levelId,
                                      void (*build)(Engine::Scene&), bool removeRig) {
    options.beforeBoot = [levelId, build, removeRig] {
        Plumwick::Levels::LevelScenes::RegisterOrReplaceForTests(
            levelId, [build, removeRig](Engine::Scene& scene) {
                build(scene);
                TLevel& level = *Engine::FindObjectOfType<TLevel>();
                level.arSession = nullptr;
                level.xrOrigin = nullptr;
                if (removeRig) {
                    Engine::SceneObject::Find("AR Session")->SetActive(false);
                    Engine::SceneObject::Find("XR Origin")->SetActive(false);
                }
            });
    };
    return options;
}

}  // namespace Plumwick::Testing
