#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Engine {
class Collider2D;
}

namespace Plumwick::Levels {

// Push the two bars to the edges of the screen: the standing bar down to the bottom edge, where it
// sticks to the lying bar, then the lying bar (carrying the other) to the right edge. The question
// changes colour while a bar touches it.
class Level5 final : public MainLevelBase {
public:
    static constexpr const char* BAR_TAG = "CustomTag1";
    // Seconds a bar takes to settle on its resting point.
    static constexpr float SNAP_SECONDS = 0.2f;

    Engine::Ref<Tools::Dragger> verticalDragger;
    Engine::Ref<Tools::TriggerEmitter> verticalDraggerSnapPointTE;
    Engine::Ref<Engine::Transform> verticalDraggerSnapPoint;
    // Expected inactive until the vertical bar is placed.
    Engine::Ref<Tools::Dragger> horizontalDragger;
    Engine::Ref<Tools::TriggerEmitter> horizontalDraggerSnapPointTE;
    Engine::Ref<Engine::Transform> horizontalDraggerSnapPoint;
    Engine::Ref<Tools::TriggerEmitter> levelTextDraggerTE;
    Engine::Ref<Tools::AutoColorTween> levelTextColorTween;
    std::string dragSFX;

protected:
    void Start() override;

private:
    void PlaceZones();
    void OnVerticalZoneEntered(Engine::Collider2D& other);
    void OnHorizontalZoneEntered(Engine::Collider2D& other);
    void OnQuestionZoneEntered(Engine::Collider2D& other);
    void OnQuestionZoneExited(Engine::Collider2D& other);
    void OnDragStarted();
    void OnDragEnded();
};

}  // namespace Plumwick::Levels
