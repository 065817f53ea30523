#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class LevelText;

namespace Engine {
class Collider2D;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Smileys hide under spots of the scene; a circle dragged onto a spot reveals its smiley and keeps
// it. Three finds win.
class Level13 final : public MainLevelBase {
public:
    static constexpr const char* CIRCLE_TAG = "CustomTag1";
    static constexpr int FINDS_TO_WIN = 3;

    // The hiding spots, and the smiley of each by the same index.
    std::vector<Engine::Ref<Tools::TriggerEmitter>> smileyTriggerEmitters;
    std::vector<Engine::Ref<Engine::SceneObject>> smileys;
    // The draggable circles' sprites, faded in at the start.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> allCircleRenderers;
    // Started on success.
    std::vector<Engine::Ref<AnimationTrigger>> allCircleEffects;
    // Shows its next text on success; carries an AutoColorTween.
    Engine::Ref<::LevelText> levelText;
    std::string laugh1SFX;
    std::string laugh2SFX;
    std::string laugh3SFX;

    int FoundSmileyCount() const { return foundSmileyCount; }

protected:
    void Start() override;

private:
    Engine::Routine IntroRoutine();
    void OnSpotEntered(size_t index, Engine::Collider2D& other);
    void PlayLaugh();
    void SettleOnSpot(size_t index, Engine::Ref<Tools::Dragger> circle);
    void OnFindCompleted(size_t index, Engine::Ref<Tools::Dragger> circle);

    int foundSmileyCount = 0;
    int foundSmileySoundIndex = 0;
};

}  // namespace Plumwick::Levels
