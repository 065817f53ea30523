#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/ToucherClicks.h"

class AnimationTrigger;

namespace Engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Four bars, each tap raising one by a step (six steps, then back to the lowest with a flash of its
// marker); the bars standing at the four right heights win.
class Level104 final : public MainLevelBase {
public:
    static constexpr int STEPS = 6;
    static constexpr int BARS = 4;
    // Child index of a bar's marker; children 0..STEPS-1 carry the step animations.
    static constexpr int MARKER_CHILD = 6;
    static constexpr float RESIZE_SECONDS = 0.3f;
    static constexpr float MARKER_ALPHA = 0.2f;
    static constexpr float MARKER_FADE_SECONDS = 1.0f;

    std::vector<Engine::Ref<Tools::Toucher>> _bars;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _barRenderer;
    std::vector<Engine::Ref<Engine::BoxCollider2D>> _barColliders;
    std::array<int, STEPS> _curStep{};
    std::array<float, BARS> _correctStep{24.0f, 32.0f, 48.0f, 16.0f};
    std::array<float, STEPS> _heights{8.0f, 16.0f, 24.0f, 32.0f, 40.0f, 48.0f};
    std::string switchOn_SFX;
    std::string counter_SFX;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnBarTapped(size_t bar);
    void ApplySize(size_t bar, const glm::vec2& size);
    bool CheckWin(AnimationTrigger* animation);
    AnimationTrigger* StepAnimation(size_t bar) const;
    static void PlaySound(const std::string& group);

    std::vector<Engine::Tween> _activeTweens;
    std::vector<Engine::Tween> _fadeTweens;
    std::vector<std::vector<Engine::Ref<AnimationTrigger>>> _stepChildAnims;
    Kit::ToucherClicks _clicks;
};

}  // namespace Plumwick::Levels
