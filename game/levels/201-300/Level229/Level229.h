#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/201-300/Level229/Level229_SceneSnapshot.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Seven tappable objects: only the seventh wins. Any other turns dark red and, a moment later, the
// whole scene is as it was at the start. The dragged tool breaks the breakable objects in two and
// sets the others ringing.
class Level229 final : public MainLevelBase {
public:
    static constexpr int WinIndex = 6;
    static inline const Engine::Color WrongColor{127.0f / 255.0f, 28.0f / 255.0f, 33.0f / 255.0f, 1.0f};

    // Trigger
    Engine::Ref<Tools::TriggerEmitter> _trigger;
    float _breakMoveDistance = 0.2f;
    float _breakMoveDuration = 0.2f;
    float _breakRotateZ = 0.0f;
    // Tags
    std::string _tag1 = "CustomTag1";
    std::string _tag2 = "CustomTag2";
    // Touchers (7)
    std::vector<Engine::Ref<Tools::Toucher>> _touchers;
    // Draggers To Reset; the first is the tool.
    std::vector<Engine::Ref<Tools::Dragger>> _draggers;
    float _resetDelay = 0.9f;
    // Audio & Haptics
    std::string wrongShake = "24_Wrong_Shake";
    std::string breakCrack = "88_Break_Crack";

    // Set by a tap until the reset, and for good after the win.
    bool Ended() const { return _ended; }
    const Level229_SceneSnapshot& Snapshot() const { return _snapshot; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnToolTriggerEnter(Engine::Collider2D& other);
    void OnToolDragStarted();
    void OnToucherClicked(int index);
    void ShowWrong(Engine::SceneObject& tapped, AnimationTrigger* marker);
    void BreakCustomTag1(Engine::SceneObject& breakable);
    void SoftReset();
    Tools::Dragger* Tool() const;

    bool _ended = false;
    Engine::Tween _resetTween;
    Level229_SceneSnapshot _snapshot;
};

}  // namespace Plumwick::Levels
