#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/MainLevelBase.h"

class LevelText;

namespace Plumwick::Tools {
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Lay the phone flat and leave it alone for a while; then a play button appears, and pressing it wins.
class Level19 final : public MainLevelBase {
public:
    // Above this share of gravity along the axis through the screen the phone counts as flat.
    static constexpr float FLAT_THRESHOLD = 0.95f;

    // Seconds the phone must lie flat without interruption.
    float requiredWaitTime = 5.0f;
    Engine::Ref<Engine::SceneObject> playButtonOnSprite;
    Engine::Ref<Tools::Toucher> playButtonToucher;
    Engine::Ref<::LevelText> levelText;

    float waitedTime = 0.0f;
    bool rested = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Plumwick::Levels
