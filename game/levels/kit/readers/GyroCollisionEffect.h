#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class AnimationTrigger;

// Plays its animations when something tagged "CustomTag2" hits this object, one run at a time.
class GyroCollisionEffect final : public Engine::Component {
public:
    static constexpr const char* HIT_TAG = "CustomTag2";

    std::vector<Engine::Ref<AnimationTrigger>> animations;
    bool isAnimating = false;

protected:
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
};
