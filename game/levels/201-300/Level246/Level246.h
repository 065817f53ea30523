#pragma once

#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Seven boxes dragged into one pile: every box lined up with every other one wins. A box dropped
// squarely on another one nods; nothing is ever wrong.
class Level246 final : public MainLevelBase {
public:
    struct BoxData {
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Tools::Dragger> dragger;
        Engine::Ref<Tools::TriggerEmitter> triggerEmitter;
        Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
        Engine::Ref<::AnimationTrigger> animationTrigger;
    };

    static constexpr int BOX_COUNT = 7;
    static constexpr float WIN_COLOR_DELAY = 0.5f;
    static constexpr float WIN_DELAY = 2.0f;

    // Along x and along y, the centres lie within `marginPercent` of the smaller size on that axis.
    static bool AreAligned(const Engine::Bounds& a, const Engine::Bounds& b, float marginPercent);

    // Boxes
    std::vector<BoxData> _boxes;
    // Stack Check, 0 to 20.
    float _placementMarginPercent = 5.0f;
    // Audio & Haptics
    std::string whoosh = "147_Move_Whoosh_Short";

    bool IsWon() const { return _won; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool AreBoxesStacked(size_t a, size_t b) const;
    void HandleDragBegin(size_t box);
    void HandleDragEnd(size_t box);
    void CheckForWin();
    void PlayAnimation(size_t box) const;

    bool _won = false;
    int _sortingIndex = 0;
};

}  // namespace Plumwick::Levels
