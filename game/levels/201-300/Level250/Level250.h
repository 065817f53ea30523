#pragma once

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class LevelText;
class ProximityReader;

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// The real question shows only once the proximity sensor is covered; from then on every box is
// tapped once, then every other object twice. A broken rule bursts everything and hides the
// question again.
class Level250 final : public MainLevelBase {
public:
    struct InteractiveObject {
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<Engine::SpriteRenderer> SpriteRenderer;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        // Optional.
        Engine::Ref<Engine::ParticleSystem> ExplodeParticle;
        bool IsBox = false;
        int ClickCount = 0;
    };

    static constexpr float BURST_FADE_SECONDS = 0.2f;
    static constexpr float RETURN_AFTER_SECONDS = 1.0f;
    static constexpr float RETURN_FADE_SECONDS = 0.3f;
    static constexpr float WIN_COLOR_DELAY = 0.5f;
    static constexpr float WIN_DELAY = 2.0f;

    // Audio & Haptics
    std::string _textRevealSFX = "250_Mystery_Reveal";
    std::string _clickSFX = "93_Thud_Place_Set";
    std::string _explodeSFX = "45_Poof_Explosion_Pop";
    // Tools & UI
    // Optional.
    Engine::Ref<ProximityReader> proximityReader;
    Engine::Ref<::LevelText> _levelText;
    // Level Objects
    std::vector<InteractiveObject> _objects;

    bool IsLevelActive() const { return _isLevelActive; }
    bool IsResetting() const { return _isResetting; }

protected:
    void Start() override;

private:
    void HandleProximitySensor(bool isClose);
    void OnObjectClicked(InteractiveObject& object);
    bool CheckWrongSequence(const InteractiveObject& object) const;
    bool CheckWinCondition() const;
    Engine::Routine ResetLevelRoutine();
    // A device that cannot sense anything never gets the "near" that shows the question.
    bool CannotSense() const;

    bool _isLevelActive = false;
    bool _isResetting = false;
};

}  // namespace Plumwick::Levels
