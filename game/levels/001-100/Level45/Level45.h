#pragma once

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class LevelText;

namespace Engine {
class Collider2D;
class Transform;
class UIText;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
class TrickyPlaceSetter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A word of the question dropped on another word throws boxes out of it; each box goes onto a
// place, and every place filled wins.
class Level45 final : public MainLevelBase {
public:
    // One box thrown out of the word.
    struct UnitBox {
        Engine::Ref<Engine::Transform> boxParent;
        Engine::Ref<Tools::Dragger> boxDragger;
        Engine::Ref<AnimationTrigger> boxAnimation;
        Engine::Ref<AnimationTrigger> BoxOuterAnimation;
    };

    static constexpr const char* WORD_TAG = "CustomTag1";
    static constexpr const char* BOX_TAG = "CustomTag2";
    // Seconds between two thrown boxes; a box glides onto its place in PLACE_SECONDS.
    static constexpr float THROW_INTERVAL = 0.2f;
    static constexpr float PLACE_SECONDS = 0.4f;

    std::vector<UnitBox> boxTouchers;
    Engine::Ref<Tools::TrickyPlaceSetter> trickyPlaceSetter;
    Engine::Ref<::LevelText> questionTextLevelText;
    Engine::Ref<Engine::UIText> questionText;
    Engine::Ref<Tools::TriggerEmitter> boxesTextTriggerEmitter;
    Engine::Ref<Tools::Dragger> moreTextDragger;
    std::vector<Engine::Ref<Tools::TriggerEmitter>> boxPlaces;
    std::vector<Engine::Ref<AnimationTrigger>> boxPlaceAnimations;
    std::string poofSFX;
    std::string chimeSFX;

    int PlacedBoxIndexes() const { return placedBoxIndexes; }

protected:
    void Start() override;

private:
    Engine::Task<> StartAsync();
    void OnWordDropped(Engine::Collider2D& other);
    Engine::Routine ThrowRoutine();
    void ThrowBox(const UnitBox& box);
    void OnBoxPlaced(size_t place, Engine::Collider2D& other);

    int placedBoxIndexes = 0;
};

}  // namespace Plumwick::Levels
