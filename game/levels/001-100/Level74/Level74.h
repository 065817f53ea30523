#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/CachedSound.h"

class AnimationTrigger;

namespace Engine {
class Camera;
class Collider2D;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Dragger;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A column of boxes, each wanting its own gesture: a slide left, a slide right, a two-finger
// spread or a throw out of the column. Throwing any other box starts everything over.
class Level74 final : public MainLevelBase {
public:
    enum class ActionType : int32_t { MoveLeft = 0, MoveRight = 1, Enlarge = 2, ThrowOut = 3 };

    struct BoxItem {
        Engine::Ref<Engine::Transform> Root;
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Engine::Collider2D> Collider;
        Engine::Ref<Tools::AutoColorTween> ColorTween;
        Engine::Ref<AnimationTrigger> BoxSolvedAnimation;
        Engine::Ref<AnimationTrigger> RingAnimation;
        ActionType Action = ActionType::MoveLeft;
        // Signed: a MoveLeft box needs a negative one.
        float moveThreshold = 0.5f;
        float offscreenExtra = 0.3f;
        float enlargeScale = 1.6f;
        glm::vec3 InitialPos{0.0f};
        glm::vec3 InitialScale{1.0f};
        bool IsSolved = false;
        Engine::Tween throwTweenCache;

        void SetSmoothLockPosition() const;
        void ParabolicThrow(const glm::vec3& target, float height, float duration);
    };

    // Growth of the finger distance, in pixels, that enlarges.
    static constexpr float PinchThreshold = 10.0f;
    static constexpr float RESET_SECONDS = 0.5f;
    static constexpr float RESUME_SECONDS = 1.0f;

    std::vector<BoxItem> boxes;
    Engine::Color boxesWinColor{0.3137255f, 0.7882353f, 0.5058824f, 1.0f};
    float ringAnimDelay = 0.3f;
    std::string correctSFX;
    std::string breakSFX;
    std::string dragSFX;

    // A released slide box `offsetX` from its start is done.
    static bool SlideSolved(ActionType action, float offsetX, float threshold);
    // A box at `x` is out of the column past the lines at `a` and `b`.
    static bool PastThrowLines(float x, float a, float b, float extra);
    static bool PinchEnlarges(float startDistance, float distance);

    void MarkSolved(BoxItem& box) const { box.IsSolved = true; }
    bool Completed() const { return _completed; }

protected:
    void Start() override;
    void Update() override;

private:
    void CheckSlides();
    void CheckThrows();
    void CheckPinch();
    void Throw(BoxItem& box);
    void Enlarge(BoxItem& box);
    void StartReset();
    void ResetBoxes();
    void RunWin();

    Kit::CachedSound cachedPlaySound;
    bool _completed = false;
    bool _pinchActive = false;
    float _pinchStartDist = 0.0f;
    Engine::Camera* _cam = nullptr;
    BoxItem* _enlargeBox = nullptr;
};

}  // namespace Plumwick::Levels
