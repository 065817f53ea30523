#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteMask;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

// Line pieces dropped on their target points, one order group after another: a finished group
// snaps and its frames fill green; a piece of a later group dropped while an earlier one is open
// sends every piece home and breaks the frames apart.
class Level178 final : public MainLevelBase {
public:
    static constexpr float SNAP_SECONDS = 0.3f;
    static constexpr float FILL_SECONDS = 0.5f;
    static constexpr float UNFILL_SECONDS = 0.6f;
    static constexpr float RETURN_SECONDS = 0.7f;
    // Unscaled seconds.
    static constexpr float RESET_LOCK_SECONDS = 1.2f;
    static constexpr float BREAK_SECONDS = 1.0f;
    static constexpr float WIN_COLOR_DELAY = 1.5f;
    static constexpr float WIN_DELAY = 3.0f;

    struct Line {
        int orderIndex = 0;
        // Tried in this order.
        std::vector<glm::vec2> TargetPositions;
        float Tolerans = 0.5f;
        Engine::Ref<Tools::Dragger> dragger;
        bool isCompleted = false;
        glm::vec2 occupiedTargetPos{0.0f};
        glm::vec3 startPos{0.0f};
        glm::quat startRot{1.0f, 0.0f, 0.0f, 0.0f};
    };

    struct FrameVisuals {
        std::vector<Engine::Ref<Engine::SpriteRenderer>> Body;
        Engine::Ref<AnimationTrigger> OutlineAnimationTrigger;
        Engine::Ref<Engine::SpriteRenderer> FillSprite;
        Engine::Ref<Engine::SpriteMask> FillMask;
    };

    struct OrderGroup {
        int orderIndex = 0;
        std::vector<FrameVisuals> frames;
        bool isVisualActive = false;
    };

    std::vector<Line> lines;
    std::vector<OrderGroup> orderGroups;
    std::string connectSFX = "33_Slide_Set";
    std::string resetSFX = "26_Static_Wrong";
    bool isAnimating = false;
    bool isResetting = false;

protected:
    void Start() override;

private:
    void OnPickUp(Line& line);
    void CheckDropPosition(Line& line);
    bool IsPositionOccupied(const glm::vec2& position) const;
    bool CanCompleteLine(const Line& line) const;
    void LockLineLogically(Line& line, const glm::vec2& target);
    bool CheckIfWholeOrderIsComplete(int orderIndex) const;
    void SnapAndAnimateOrder(int orderIndex);
    void PlayOrderGroupAnimation(int orderIndex);
    void CheckWin();
    void FailLevel(const Line* failed);
    void UnfillGroupAnimation(OrderGroup& group);
    static void SetBodyAlpha(const FrameVisuals& frame, float alpha);
    static void PlayBreakEffect(const FrameVisuals& frame);

    Engine::Tween _unlock;
};

}  // namespace Plumwick::Levels
