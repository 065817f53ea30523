#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A drop zone that takes one of three first-kind pieces and the one second-kind piece: the first
// taken first-kind piece sends the other two aside, where they turn into something else. Both kinds
// placed win.
class Level288 final : public MainLevelBase {
public:
    struct Tag1Item {
        Engine::Ref<Engine::SceneObject> root;
        bool isPlaced = false;
    };

    Engine::Ref<Tools::TriggerEmitter> _triggerEmitter;
    Engine::Ref<AnimationTrigger> _animationTrigger;
    std::string _customTag1 = "CustomTag1";
    std::string _customTag2 = "CustomTag2";
    Engine::Ref<Engine::SceneObject> _placedObject1;
    Engine::Ref<Engine::SceneObject> _placedObject2;
    std::vector<Engine::Ref<Engine::SceneObject>> _equalTo;
    std::vector<Tag1Item> _tag1Items;
    Engine::Ref<Engine::Transform> _position1;
    Engine::Ref<Engine::Transform> _position2;
    float _moveDuration = 0.35f;
    Engine::Ease _moveEase = Engine::Ease::OutQuad;
    std::string hit = "254_Pool_Cue_Hit";

    bool IsWinCalled() const { return _isWinCalled; }
    bool IsBusy() const { return _isBusy; }
    bool Tag1Placed() const { return _tag1Placed; }
    bool Tag2Placed() const { return _tag2Placed; }

protected:
    void Start() override;

private:
    void OnZoneEntered(Engine::Collider2D& other);
    void HandleCustomTag1(Engine::SceneObject* object);
    void HandleCustomTag2(Engine::SceneObject* object);
    void RepositionRemainingTag1Objects(std::function<void()> onComplete);
    void Glide(Engine::SceneObject& object, const Engine::SceneObject* placed,
               std::function<void()> onArrived);
    void TryWin();

    bool _isWinCalled = false;
    bool _tag1Placed = false;
    bool _tag2Placed = false;
    bool _isBusy = false;
};

}  // namespace Plumwick::Levels
