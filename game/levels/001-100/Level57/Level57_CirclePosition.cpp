/*
 * Records which circle rests on a cell; on a target cell it also marks the circle as placed and
 * hides the cell's marker a second later.
 */
#include "game/levels/001-100/Level57/Level57_CirclePosition.h"

#include "core/Utilities/ExtensionMethods.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level57/Level57_MovingCircles.h"

namespace Plumwick::Levels {
namespace {

constexpr float HIDE_VIEW_SECONDS = 1.0f;

}  // namespace

void Level57_CirclePosition::SetHoldingCircle(Level57_MovingCircles& circle) {
    holdingCircle = &circle;
    if (!isTargetPlace) {
        return;
    }
    circle.IsPlaced = true;
    if (circlePositionView.Get() != nullptr) {
        const Engine::Ref<Engine::SceneObject> view = circlePositionView;
        // The callback runs later, so it holds a Ref and skips a marker that is null by then.
        ExtensionMethods::WaitAndDo(*this, HIDE_VIEW_SECONDS, [view] {
            if (Engine::SceneObject* marker = view.Get()) {
                marker->SetActive(false);
            }
        });
    }
}

}  // namespace Plumwick::Levels
