#pragma once

#include <string>
#include <vector>

#include "engine/audio/SoundHandle.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class TriggerEmitter;
}

namespace Plumwick::Levels {

// The dragged big ball picks up small balls and carries them into the ring; three delivered win.
class Level48 final : public MainLevelBase {
public:
    static constexpr const char* FREE_BALL_TAG = "CustomTag1";
    static constexpr const char* CARRIED_BALL_TAG = "CustomTag2";
    static constexpr const char* DELIVERED_BALL_TAG = "CustomTag3";
    static constexpr int DELIVERIES_TO_WIN = 3;

    Engine::Ref<Tools::TriggerEmitter> _winTrigger;
    Engine::Ref<Tools::TriggerEmitter> _bigBallTrigger;
    // The small balls as the big ball carries them, in pick-up order.
    std::vector<Engine::Ref<Engine::SceneObject>> _smallBalls;
    Engine::Ref<Engine::SceneObject> _ring;
    Engine::Ref<Engine::SceneObject> _dragger;
    std::string holdSFX;
    std::string poofSFX;

    int PickedUp() const { return _count; }
    int Delivered() const { return _finishCount; }
    int Holding() const { return _holdingCount; }

protected:
    void Start() override;

private:
    void OnBigBallTouched(Engine::Collider2D& other);
    void OnWinEntered(Engine::Collider2D& other);

    int _count = 0;
    int _finishCount = 0;
    int _holdingCount = 0;
    Engine::SoundHandle holdSoundResult;
};

}  // namespace Plumwick::Levels
