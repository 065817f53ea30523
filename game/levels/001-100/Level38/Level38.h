#pragma once

#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
}

namespace Plumwick::Tools {
class Dragger;
class Switcher;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Three arrows that turn when tapped and a row of cards to swap: the star card in its place and
// every arrow pointing the right way win. Dragging locks a second after the star first gets there.
class Level38 final : public MainLevelBase {
public:
    static constexpr const char* STAR_TAG = "CustomTag1";
    static constexpr float TURN_SECONDS = 0.5f;
    static constexpr float LOCK_DRAG_SECONDS = 1.0f;
    static constexpr int ARROW_COUNT = 3;

    Engine::Ref<Tools::Toucher> _arrow1;
    Engine::Ref<Tools::Toucher> _arrow2;
    Engine::Ref<Tools::Toucher> _arrow3;
    Engine::Ref<Tools::TriggerEmitter> _correctTrigger;
    Engine::Ref<::AnimationTrigger> _circle1;
    Engine::Ref<::AnimationTrigger> _circle2;
    Engine::Ref<::AnimationTrigger> _circle3;
    std::vector<Engine::Ref<Tools::Dragger>> _allDraggers;
    Engine::Ref<Tools::AutoColorTween> _arrow1Color;
    Engine::Ref<Tools::AutoColorTween> _arrow2Color;
    Engine::Ref<Tools::AutoColorTween> _arrow3Color;
    Engine::Ref<Tools::Switcher> switcher;
    std::string slideSFX;
    std::string switchSFX;
    std::string correctSFX;

    // The star card lies inside the correct place.
    bool _isCorrect = false;

    // The target z rotation of arrow k (1 to 3), in degrees.
    float TargetRotation(int arrow) const;

protected:
    void Start() override;

private:
    struct Arrow {
        Tools::Toucher* toucher;
        Tools::AutoColorTween* color;
        ::AnimationTrigger* circle;
    };

    Arrow ArrowAt(int arrow) const;
    void OnArrowClicked(int arrow);
    void Confirm(int arrow);
    void OnCorrectPlaceEntered(Engine::Collider2D& other);
    void OnCorrectPlaceExited(Engine::Collider2D& other);
    void OnItemsSwitched();
    void CheckWin();

    float _arrowRot[ARROW_COUNT] = {0.0f, 180.0f, -90.0f};
    int _toggle[ARROW_COUNT] = {0, 1, 0};
};

}  // namespace Plumwick::Levels
