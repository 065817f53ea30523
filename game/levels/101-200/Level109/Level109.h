/*
 * Times how long the player holds the throw area and turns that time into the box a pooled ball is
 * thrown at. The scene builder fills the public references, box records and sound names once the
 * component exists; the private fields hold the state of the current hold and the ball on the
 * thrower. TargetBoxIndex is static and works from its two arguments alone, so the aiming rule can
 * be checked without a scene.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteMask;
class SpriteRenderer;
class TextRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Hold to choose the box, a box a second; let go to throw the next ball into it. Every box filled
// to its number wins; one ball too many empties them all.
class Level109 final : public MainLevelBase {
public:
    struct BoxData {
        Engine::Ref<Engine::SpriteRenderer> PointSprite;
        Engine::Ref<Engine::SpriteRenderer> FillerRenderer;
        Engine::Ref<Engine::TextRenderer> PointTextOnSprite;
        Engine::Ref<Engine::Transform> StackOrigin;
        Engine::Color TextScoreCompleteColor{1.0f, 1.0f, 1.0f, 1.0f};
        Engine::Color TextScoreIncompleteColor{1.0f, 1.0f, 1.0f, 1.0f};
        int TargetScore = 0;
        int CurrentScore = 0;
    };

    struct BallThrower {
        Engine::Ref<Engine::Transform> VisualTransform;
        Engine::Ref<Engine::Transform> FireSpot;
        std::vector<Engine::Ref<AnimationTrigger>> ThrowAnimationTriggers;
        std::vector<Engine::Ref<AnimationTrigger>> ReloadForThrowAnimationTriggers;
        Engine::Ref<Engine::Transform> PowerIndicator;

        void PlayThrowAnimation();
    };

    static constexpr float HAPTIC_TICK_SECONDS = 0.15f;
    static constexpr float RESET_DELAY_SECONDS = 0.5f;
    static constexpr float RELOAD_SECONDS = 0.2f;
    static constexpr float FILL_SECONDS = 0.8f;
    static constexpr float FILL_MASK_SCALE = 0.25f;

    // The box a hold of `seconds` aims at: one a whole second, held to the list.
    static int TargetBoxIndex(float seconds, int boxCount);

    // List order is aiming order: index 0 takes the shortest hold, so the boxes must be added in
    // the order a growing hold should reach them.
    std::vector<BoxData> _boxDatas;
    BallThrower _ballThrower;
    Engine::Ref<Tools::Toucher> _toucher;
    Engine::Ref<Engine::SpriteMask> _sharedSpriteMask;
    std::vector<Engine::Ref<Engine::SceneObject>> _ballPool;
    // Stacked balls sit this far apart, centre to centre; with balls 0.7 across, 0.8 leaves a gap
    // of 0.1.
    float _ballHeightOffset = 0.8f;
    float _ballTravelSpeed = 10.0f;
    float _jumpPowerMultiplier = 0.5f;
    float _minShakeIntensity = 0.0f;
    float _maxShakeIntensity = 0.15f;
    float _winDelay = 1.0f;
    float _winColorDelay = 0.2f;
    float _minIndicatorScale = 0.09f;
    float _maxIndicatorScale = 0.12f;
    std::string holdLoopSFX;
    std::string throwSFX;
    std::string resetSFX;
    std::string boxCompleteSFX;

    bool IsHolding() const { return _isHolding; }
    // Null while no ball waits on the thrower, so a caller must check it before use.
    const Engine::SceneObject* ActiveBall() const { return _activeBall.Get(); }

protected:
    void OnEnable() override;
    // Switching the level off in mid-hold must also silence the looping hold sound, since no
    // release will come to stop it.
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void InitializeLevel();
    void OnTouchStart();
    void OnTouchRelease();
    void ProcessSteppedFeedback();
    int GetTargetBoxIndex() const;
    void ThrowBallToBox(int index);
    void OnBallLanded(BoxData& box);
    void PlayFillAnimation(BoxData& box);
    void CheckLevelCompletion();
    void PrepareNextBall();
    Engine::SceneObject* GetFirstAvailableBall() const;
    void SoftResetLevel();
    void ResetLevelVisuals();
    void UpdateUI();
    void StopHoldLoop();

    bool _isHolding = false;
    float _holdTimer = 0.0f;
    glm::vec3 _initialThrowerPos{0.0f};
    Engine::Ref<Engine::SceneObject> _activeBall;
    bool _isAnimating = false;
    float _hapticLoopTimer = 0.0f;
};

}  // namespace Plumwick::Levels
