#pragma once

#include <glm/vec3.hpp>

#include "core/Animations/AnimationType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

// One designer-described tween, played by AnimationTrigger and TweenAnimationTrigger.
struct TweenAnimationParams {
    AnimationType AnimationTypo = AnimationType::LocalMove;
    float JumpPower = 1.0f;
    int NumberOfJumps = 1;
    // Seconds, or a speed when IsSpeedBased.
    float Duration = 1.0f;
    bool IsSpeedBased = false;
    // Applied only when above 0.
    float Delay = 0.0f;
    Engine::Ease EaseType = Engine::Ease::OutQuad;
    // Applied only when 2 or more, or negative (endless).
    int loops = 1;
    Engine::LoopType loopType = Engine::LoopType::Restart;
    bool IsFrom = false;
    bool IsRelative = true;
    bool IsUniformScale = false;
    bool EndValueIsTransform = false;
    glm::vec3 endValueV3{0.0f};
    Engine::Ref<Engine::Transform> endValueTransform;
    float uniformValue = 0.0f;
    float fadeValue = 0.0f;
    bool includeChildren = false;
    Engine::RotateMode RotateMode = Engine::RotateMode::FastBeyond360;

    // What the inspector shows.
    bool ShouldShowLoopType() const { return loops != 1; }
    bool ShouldShowVector3Type() const { return IsUniformScale && AnimationTypo == AnimationType::Scale; }

    // Inspector buttons; each flips its flag.
    void FromToTo() { IsFrom = !IsFrom; }
    void ToToFrom() { IsFrom = !IsFrom; }
    void MakeRelative() { IsRelative = !IsRelative; }
    void MakeNotRelative() { IsRelative = !IsRelative; }
    void MakeUniformScale() { IsUniformScale = !IsUniformScale; }
    void MakeNotUnifromScale() { IsUniformScale = !IsUniformScale; }
};
