/*
 * Locks four-way comparable pieces to vertical drags, holds each at or above its start height and
 * tests their order whenever one is let go. Start records the heights and subscribes to the
 * draggers; a release then runs through OnObjectReleased into CheckWin, while LateUpdate enforces
 * the floor independently of both. A passing check freezes the pieces first and declares the win
 * after a pause.
 */
#include "game/levels/201-300/Level239/Level239.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {

bool Level239::IsStaircase(const std::vector<float>& heights, float tolerance) {
    // Comparing i + 1 with the size keeps an empty list out of the loop; size() - 1 would wrap to
    // a huge value there.
    for (size_t i = 0; i + 1 < heights.size(); ++i) {
        if (!(heights[i] > heights[i + 1] + tolerance)) {
            return false;
        }
    }
    return true;
}

void Level239::Start() {
    for (DraggableObject& object : _draggableObjects) {
        Tools::Dragger* dragger = object.Dragger.Get();
        if (dragger == nullptr) {
            continue;
        }
        object.TargetY = dragger->GetTransform().Position();
        dragger->dragType = Tools::DraggerBase::DragType::Vertical;
        dragger->onDragStarted.Subscribe([] { PlayHaptic(HapticPresetType::SoftImpact); });
        // The handler keeps a reference into _draggableObjects, so the list must not be resized
        // once this has run.
        dragger->onDragEnded.Subscribe([this, &object] { OnObjectReleased(object); });
    }
}

// After the drags of the frame: nothing stays below its start.
void Level239::LateUpdate() {
    for (const DraggableObject& object : _draggableObjects) {
        if (Tools::Dragger* dragger = object.Dragger.Get()) {
            Engine::Transform& transform = dragger->GetTransform();
            glm::vec3 position = transform.Position();
            if (position.y < object.TargetY.y) {
                position.y = object.TargetY.y;
                transform.SetPosition(position);
            }
        }
    }
}

void Level239::OnObjectReleased(DraggableObject& object) {
    if (AnimationTrigger* outline = object.OutlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
    CheckWin();
}

void Level239::CheckWin() {
    std::vector<float> heights;
    for (const DraggableObject& object : _draggableObjects) {
        const Tools::Dragger* dragger = object.Dragger.Get();
        heights.push_back(dragger != nullptr ? dragger->GetTransform().Position().y : 0.0f);
    }
    if (!IsStaircase(heights, _tolerance)) {
        return;
    }
    // Switched off before the wait, so the winning heights stay put and no further release can
    // start a second win.
    for (const DraggableObject& object : _draggableObjects) {
        if (Tools::Dragger* dragger = object.Dragger.Get()) {
            dragger->isActive = false;
        }
    }
    ExtensionMethods::WaitAndDo(*this, WIN_AFTER, [this] {
        for (const DraggableObject& object : _draggableObjects) {
            if (AnimationTrigger* outline = object.OutlineAnimation.Get()) {
                outline->TriggerAnimation();
            }
        }
        Win(1.0f, 2.5f);
    });
}

}  // namespace Plumwick::Levels
