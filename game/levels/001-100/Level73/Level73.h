#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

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
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Groups of small circles: each tap on a group adds its next circle, a tap on a full group drops
// them all; every group at its target wins.
class Level73 final : public MainLevelBase {
public:
    // A full group takes no taps for this long after dropping its circles.
    static constexpr float DROP_BLOCK_SECONDS = 1.0f;

    struct SmallCircle {
        Engine::Ref<Engine::Transform> Root;
        // Optional.
        Engine::Ref<AnimationTrigger> AppearAnimation;
        Engine::Ref<AnimationTrigger> fallAnimation;
        Engine::Ref<AnimationTrigger> ringAnimation;
        glm::vec3 startPosition{0.0f};
    };

    struct CircleGroup {
        std::string id;
        Engine::Ref<Tools::Toucher> Toucher;
        // Optional.
        Engine::Ref<Tools::AutoColorTween> ColorTween;
        // The capacity, in the order the circles appear.
        std::vector<SmallCircle> SmallCircles;
        int targetCount = 7;
        int currentCount = 0;

        void TweenToColor(const Engine::Color& color, float duration) const;
    };

    std::vector<CircleGroup> circles;
    Engine::Color circleIdleColor{0.0f, 0.62352943f, 0.85882354f, 1.0f};
    float colorTweenDuration = 0.25f;
    float winDelay = 1.0f;
    std::string hitSFX;
    std::string wrongSFX;

    bool Completed() const { return _isCompleted; }

protected:
    void Start() override;

private:
    void OnGroupTapped(size_t groupIndex);
    void DropAll(CircleGroup& group);
    void CheckWin();

    Kit::CachedSound cachedPlaySound;
    bool _isCompleted = false;
};

}  // namespace Plumwick::Levels
