#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/CachedSound.h"

class AnimationTrigger;

namespace Engine {
class Transform;
}

namespace Plumwick::Tools {
class AutoColorTween;
class Dragger;
class Rotator;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Three lamps; the middle one is lit. Scrolling the content up joins the left lamp's line, turning
// the right cable into place joins the right one.
class Level76 final : public MainLevelBase {
public:
    struct Lamp {
        Engine::Ref<Tools::AutoColorTween> circleColorTween;
        Engine::Ref<AnimationTrigger> circleRingAnimation;
        Engine::Ref<AnimationTrigger> lineAnimation;
        bool IsOn = false;

        void SetWinColor(const Engine::Color& color) const;
    };

    // Index 0 left, 1 middle, 2 right.
    std::vector<Lamp> lamps;
    Engine::Color lampOffColor{0.4f, 0.2f, 0.0627451f, 1.0f};
    Engine::Color lampOnColor{1.0f, 0.5882353f, 0.28235295f, 1.0f};
    Engine::Ref<AnimationTrigger> panelAnimationTrigger;
    Engine::Ref<Engine::Transform> contentRoot;
    Engine::Ref<Tools::Dragger> contentDragger;
    float leftLineMergeOffsetY = 2.0f;
    float initialContentY = 0.0f;
    Engine::Ref<Tools::Rotator> rightCableRotator;
    float rightCableTargetAngle = 0.0f;
    float rightCableAngleTolerance = 5.0f;
    float autoScrollBackDuration = 0.4f;
    float winDelay = 1.0f;
    float winColorDelay = 0.4f;
    std::string hitSFX;
    std::string slideSFX;

    // Whether an upward scroll of `offsetY` joins the left line.
    static bool ScrollJoins(float offsetY, float mergeOffsetY);
    // Whether the cable at `angle` degrees is in place.
    static bool CableInPlace(float angle, float targetAngle, float tolerance);

    bool LeftLampOn() const { return _leftLampOn; }
    bool RightLampOn() const { return _rightLampOn; }
    bool WinTriggered() const { return _winTriggered; }

protected:
    void Start() override;
    void Update() override;

private:
    void TurnOn(Lamp& lamp);
    void OnRightCableRotated(float angle);
    void JoinLine(size_t lampIndex);
    void CheckWin();

    Kit::CachedSound _cachedSound;
    bool _leftLampOn = false;
    bool _rightLampOn = false;
    bool _winTriggered = false;
};

}  // namespace Plumwick::Levels
