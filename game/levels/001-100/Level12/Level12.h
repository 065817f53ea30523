#pragma once

#include <vector>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SceneObject;
class SpriteRenderer;
class TextRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Snapper;
class Switcher;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// The letters of a row must be switched into order and the X dragged into its gap; only then does
// the play button work, and tapping it wins.
class Level12 final : public MainLevelBase {
public:
    Engine::Ref<Tools::Switcher> switcher;
    Engine::Ref<Tools::Snapper> xSnapper;
    Engine::Ref<Tools::Toucher> playButtonToucher;
    // The play button's triangle, started when the button becomes usable.
    Engine::Ref<AnimationTrigger> triangleAnimation;
    // Activated when the button becomes usable.
    std::vector<Engine::Ref<Engine::SceneObject>> CircleEffects;
    // Faded in one by one at the start.
    std::vector<Engine::Ref<Engine::TextRenderer>> letterTexts;
    Engine::Ref<Engine::TextRenderer> letterX;
    Engine::Ref<Engine::SpriteRenderer> circleSpriteRenderer;

    static constexpr float FADE_DURATION = 0.5f;
    static constexpr float FADE_STAGGER = 0.2f;

    bool SwitcherCorrected() const { return switcherCorrected; }
    bool XSnapped() const { return xSnapped; }

protected:
    void Start() override;

private:
    Engine::Routine IntroRoutine();
    void OnItemPlacesAreCorrected();
    void OnXSnapped(Tools::TriggerEmitter& target);
    void OnPlayClicked();
    void CheckBothDone();

    bool switcherCorrected = false;
    bool xSnapped = false;
};

}  // namespace Plumwick::Levels
