#pragma once

#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class LevelText;

namespace Engine {
class SpriteRenderer;
class TextRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Levels {

class Level289_CircularDrag;
class Level289_TextInteractable;

// A ghost hides its cry in the level's words: tapping one B and two Os in the text makes it say
// "boo", grow, shake and fade away.
class Level289 final : public MainLevelBase {
public:
    // Audio & Haptics
    std::string _booSFX = "289_Jumscare_Laugh";
    // References
    Engine::Ref<Engine::TextRenderer> questionText;
    Engine::Ref<Engine::TextRenderer> booText;
    Engine::Ref<::LevelText> _levelText;
    Engine::Ref<Engine::Transform> ghostRoot;
    Engine::Ref<Engine::SpriteRenderer> ghostSprite;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> eyesSprites;
    Engine::Ref<Level289_TextInteractable> _interactable;
    std::vector<Engine::Ref<Level289_CircularDrag>> _circularDrags;
    // Timings & Animation Settings
    float booAppearDuration = 0.5f;
    float waitBeforeGhostGrows = 0.5f;
    float ghostGrowDuration = 3.0f;
    float ghostTargetScaleMultiplier = 2.0f;
    float ghostWobbleStrength = 15.0f;

    bool GhostAppeared() const { return _ghostAppeared; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Subscribe();
    void OnAllBooLettersFound();
    void GrowGhost();

    // Held while enabled; the first of OnEnable and Start that finds the text makes it.
    Engine::Subscription _found;
    bool _ghostAppeared = false;
};

}  // namespace Plumwick::Levels
