#pragma once

#include <string>
#include <vector>

#include "engine/audio/SoundHandle.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
}

namespace Plumwick::Tools {
class AutoColorTween;
class ToucherMultiTouch;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Shapes in pairs: a pair goes only when two fingers press both of its shapes at once; a wrong
// pair brings every removed shape back.
class Level66 final : public MainLevelBase {
public:
    struct ShapeItem {
        Engine::Ref<Engine::Collider2D> Collider;
        Engine::Ref<Tools::ToucherMultiTouch> Toucher;
        Engine::Ref<AnimationTrigger> RemoveAnimTrigger;
        Engine::Ref<AnimationTrigger> WrongShakeTrigger;
        int ShapeId = 0;
        bool IsRemoved = false;
    };

    // What a press does while a first press may be held.
    enum class Press { Ignored, Resolves, BecomesFirst };
    // The press of `finger` on a shape, `gap` seconds after the held first press of `firstFinger`
    // (no first press held when `firstFinger` is -1).
    static Press JudgePress(int firstFinger, bool sameShape, int finger, double gap, float maxGap);

    std::vector<ShapeItem> shapes;
    std::string shakeSFX;
    Engine::Ref<Tools::AutoColorTween> questionTextColorTween;
    Engine::Color questionIdleColor{1.0f, 0.5882353f, 0.28235295f, 1.0f};
    Engine::Color questionCompleteColor{0.3137255f, 0.7882353f, 0.5058824f, 1.0f};
    float wrongShakeDuration = 0.2f;
    float wrongShakeStrength = 0.25f;
    float maxTimeBetweenTwoPresses = 0.15f;

    int RemainingShapes() const { return _remainingShapes; }
    bool IsResolvingPair() const { return _isResolvingPair; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnShapePressed(size_t index);
    void OnShapeReleased(size_t index);
    void Resolve(size_t first, size_t second);
    void OnRemoved();
    void HandleWin();
    void ClearFirstPress();
    void PlaySound(const std::string& group);
    void RemoveListeners();

    static constexpr size_t NONE = static_cast<size_t>(-1);
    bool _levelLocked = false;
    int _remainingShapes = 0;
    bool _isResolvingPair = false;
    size_t _firstPressedShape = NONE;
    double _firstPressTime = 0.0;
    int _firstFingerId = -1;
    int _pendingRemovals = 0;
    Engine::SoundHandle cachedPlaySound;
};

}  // namespace Plumwick::Levels
