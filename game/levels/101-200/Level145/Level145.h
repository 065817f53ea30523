#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class ShakeDetector;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A tap morphs a shape between circle and square; a shake drops every square. Exactly the target
// number left wins; fewer drops the rest and starts again.
class Level145 final : public MainLevelBase {
public:
    // Where a falling shape goes, below the screen.
    static constexpr float FALL_TARGET_Y = -8.0f;

    struct MorphItem {
        Engine::Ref<Tools::Toucher> ParentToucher;
        Engine::Ref<Engine::SpriteRenderer> Square;
        Engine::Ref<Engine::SpriteRenderer> Circle;
        bool EnableFall = true;
        float FallDistance = 20.0f;
        float FallDuration = 1.0f;
        Engine::Ease FallEase = Engine::Ease::InQuad;
        bool IsCircle = false;
        bool IsAnimating = false;
        glm::vec3 SqStartScale{1.0f};
        glm::quat SqStartRot{1.0f, 0.0f, 0.0f, 0.0f};
        float SqStartZ = 0.0f;
        glm::vec3 ParentStartPos{0.0f};
        glm::quat ParentStartRot{1.0f, 0.0f, 0.0f, 0.0f};
        bool HasFallen = false;
        bool InitialIsCircle = false;
    };

    // The shape a face set-up shows: the active face, else the more opaque one.
    static bool GetInitialIsCircle(const MorphItem& item);

    std::vector<MorphItem> _items;
    Engine::Ref<Tools::ShakeDetector> _shakeDetector;
    float _duration = 0.5f;
    float _minScale = 0.0f;
    float _rotateAmount = 360.0f;
    Engine::Ref<Engine::TextRenderer> _counterText;
    int _winWhenLeft = 5;
    float _fallRandomRotZ = 12.0f;
    float _resetDelay = 0.6f;
    std::string whoosh;

    int LeftOnScreen() const { return _leftOnScreen; }
    bool IsFailResolving() const { return _isFailResolving; }
    // Taps on the shape at this index morph it.
    void Toggle(int index);
    // The shake (or the key A).
    void FallDownSquares();

protected:
    void Start() override;
    void Update() override;

private:
    static bool IsComplete(const MorphItem& item);
    void ApplyState(MorphItem& item, bool isCircle);
    int CountAlive() const;
    void UpdateCounter();
    void PlaySquareToCircle(MorphItem& item);
    void PlayCircleToSquare(MorphItem& item);
    void PlayMorph(MorphItem& item, bool toCircle);
    // Drops the items; `onAllLanded` runs once the last fall completes (never when none falls).
    void Fall(const std::vector<MorphItem*>& falling, std::function<void()> onAllLanded);
    void CheckWin();
    void FallAllRemainingThenFail();
    void FailSoftReset();
    void SoftReset();

    int _leftOnScreen = 0;
    bool _isFailResolving = false;
};

}  // namespace Plumwick::Levels
