/*
 * Declares the turning level: the settings and state of each piece, the angle helpers and the win
 * call. The tuning is held per piece, so pieces can differ in target, tolerance and snap.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class AutoColorTween;
class Rotator;
class TraceMaker;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Wooden pieces turned by a rotation gesture; each snaps and locks near its target angle.
class Level83 final : public MainLevelBase {
public:
    struct RotatablePiece {
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Tools::Rotator> rotator;
        Engine::Ref<Tools::TraceMaker> trace;
        Engine::Ref<Tools::AutoColorTween> colorTween;
        Engine::Ref<AnimationTrigger> snapRing;
        // May be any angle in degrees, as it is normalised before use.
        float targetAngleZ = 0.0f;
        // Allowed error on either side, inclusive: a target of 90 accepts 86 to 94.
        float tolerance = 4.0f;
        // When false, a solved piece is not turned on to the target and may rest up to the
        // tolerance away from it.
        bool snapWhenCorrect = true;
        float snapDuration = 0.15f;
        bool IsSolved = false;
    };

    // Degrees brought into [0, 360).
    static float NormalizeAngle360(float degrees);
    // |target - current| after wrapping the difference into (-180, 180].
    static float DeltaAngleAbs(float current, float target);

    std::vector<RotatablePiece> pieces;
    Engine::Color initialColor{0.12941177f, 0.9098039f, 0.87058824f, 1.0f};
    Engine::Color winColor{0.3137255f, 0.7882353f, 0.5058824f, 1.0f};
    float winDelay = 2.0f;
    float winColorTweenDuration = 0.2f;
    std::string wooden_Block_Set_SFX;

    void HandleWin();

protected:
    void Start() override;
    void Update() override;

private:
    void Lock(RotatablePiece& piece);

    bool _levelLocked = false;
};

}  // namespace Plumwick::Levels
