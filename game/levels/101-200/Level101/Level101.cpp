/*
 * Runs a sorting puzzle in which circles are dragged between four containers. Start subscribes to
 * the trigger and drag events of the circles; contacts during a drag keep LastDetectedCollisionTag
 * up to date, and the end of the drag reads it to choose between a move and a return. Occupancy is
 * not stored but read from the slots' children, so reparenting a circle updates both containers at
 * once. Each successful move checks the four counts, and the last one needed locks the circles and
 * starts the win.
 */
#include "game/levels/101-200/Level101/Level101.h"

#include <iterator>

#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

bool IsAreaTag(const std::string& tag) {
    for (const char* area : Level101::AREA_TAGS) {
        if (tag == area) {
            return true;
        }
    }
    return false;
}

bool IsDragging(const Level101::CircleData& circle) {
    const Tools::Dragger* dragger = circle.Dragger.Get();
    return dragger != nullptr && dragger->IsDragging();
}

void TriggerPlaceAnimation(const Level101::CircleData& circle) {
    if (::AnimationTrigger* animation = circle.placeAnimation.Get()) {
        animation->TriggerAnimation();
    }
}

}  // namespace

// Zeroes the position relative to the parent, so a circle that changes slots must be reparented
// first.
void Level101::CircleData::PlaceInSlot() {
    LastDetectedCollisionTag.clear();
    if (Engine::Transform* transform = Transform()) {
        transform->SetLocalPosition(glm::vec3(0.0f));
    }
}

// Goes through the emitter because that component sits on the circle's own object; null once the
// emitter is gone.
Engine::Transform* Level101::CircleData::Transform() const {
    const Tools::TriggerEmitter* emitter = TriggerEmitter.Get();
    return emitter != nullptr ? &emitter->GetSceneObject().GetTransform() : nullptr;
}

void Level101::CircleData::SetDraggableStatus(bool status) {
    if (Tools::Dragger* dragger = Dragger.Get()) {
        dragger->isActive = status;
    }
}

// Slots are tried in list order, not by distance to the drop. On false the circle keeps its
// parent.
bool Level101::CircleContainer::SetCircleToSlot(CircleData& circle) {
    Engine::Transform* transform = circle.Transform();
    if (transform == nullptr) {
        return false;
    }
    for (const Engine::Ref<Engine::Transform>& slotRef : Slots) {
        Engine::Transform* slot = slotRef.Get();
        if (slot == nullptr || slot->ChildCount() > 0) {
            continue;
        }
        transform->SetParent(slot, true);
        circle.PlaceInSlot();
        return true;
    }
    return false;
}

int Level101::CircleContainer::OccupiedSlots() const {
    int occupied = 0;
    for (const Engine::Ref<Engine::Transform>& slotRef : Slots) {
        const Engine::Transform* slot = slotRef.Get();
        occupied += slot != nullptr && slot->ChildCount() > 0 ? 1 : 0;
    }
    return occupied;
}

// Needs the exact number: four circles in a container with target 1 do not complete it.
bool Level101::CircleContainer::IsItComplete() const {
    return OccupiedSlots() == TargetValue;
}

Level101::CircleContainer* Level101::ContainerOf(const std::string& tag) {
    // Must stay in the order of AREA_TAGS, as the index of the tag picks the container.
    CircleContainer* const containers[] = {&_firstContainer, &_secContainer, &_thirdContainer,
                                           &_fourthContainer};
    for (size_t i = 0; i < std::size(AREA_TAGS); ++i) {
        if (tag == AREA_TAGS[i]) {
            return containers[i];
        }
    }
    return nullptr;
}

void Level101::Start() {
    BindListenersForCircles();
}

void Level101::BindListenersForCircles() {
    // Each handler knows its circle by index; the level outlives none of the circles' events, so
    // the handlers check that it is still there.
    const Engine::Ref<Level101> self(this);
    // Handlers keep the index, so _circles must be filled before Start and keep its order
    // afterwards.
    for (size_t i = 0; i < _circles.size(); ++i) {
        CircleData& circle = _circles[i];
        if (Tools::TriggerEmitter* emitter = circle.TriggerEmitter.Get()) {
            emitter->onTriggerEnter2D.Subscribe([self, i](Engine::Collider2D& other) {
                if (Level101* level = self.Get()) {
                    level->OnCircleTriggerEntered(i, other);
                }
            });
            emitter->onTriggerExit2D.Subscribe([self, i](Engine::Collider2D& other) {
                if (Level101* level = self.Get()) {
                    level->OnCircleTriggerExited(i, other);
                }
            });
        }
        if (Tools::Dragger* dragger = circle.Dragger.Get()) {
            dragger->onDragStarted.Subscribe([self, i] {
                if (Level101* level = self.Get()) {
                    level->OnCircleDragStarted(i);
                }
            });
            dragger->onDragEnded.Subscribe([self, i] {
                if (Level101* level = self.Get()) {
                    level->OnCircleDragEnded(i);
                }
            });
        }
    }
}

void Level101::OnCircleTriggerEntered(size_t index, Engine::Collider2D& other) {
    CircleData& circle = _circles[index];
    const std::string& tag = other.GetSceneObject().Tag();
    if (IsDragging(circle) && IsAreaTag(tag)) {
        circle.LastDetectedCollisionTag = tag;
    }
}

void Level101::OnCircleTriggerExited(size_t index, Engine::Collider2D& other) {
    CircleData& circle = _circles[index];
    const std::string& tag = other.GetSceneObject().Tag();
    // Rows lie 0.3 apart and a circle is 0.72 wide, so it can enter the next row before leaving
    // the last. The late exit must not clear the newer tag.
    if (IsDragging(circle) && IsAreaTag(tag) && circle.LastDetectedCollisionTag == tag) {
        circle.LastDetectedCollisionTag.clear();
    }
}

void Level101::OnCircleDragStarted(size_t index) {
    CircleData& circle = _circles[index];
    // Starts from the circle's own area, so a drop without leaving it counts as a return.
    circle.LastDetectedCollisionTag = circle.CollisonTag;
    Kit::PlaySoundOnce(dragStartSFX);
}

void Level101::OnCircleDragEnded(size_t index) {
    CircleData& circle = _circles[index];
    // A copy, because PlaceInSlot clears LastDetectedCollisionTag during the move and the tag is
    // still needed afterwards.
    const std::string target = circle.LastDetectedCollisionTag;
    CircleContainer* container =
        target.empty() || target == circle.CollisonTag ? nullptr : ContainerOf(target);
    if (container == nullptr || !container->SetCircleToSlot(circle)) {
        ReturnCircle(circle);
        return;
    }
    circle.CollisonTag = target;
    Kit::PlaySoundOnce(placeSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    // On a win LevelComplete animates the circles, this one included, so it is triggered here only
    // otherwise.
    if (!CheckResult()) {
        TriggerPlaceAnimation(circle);
    }
}

// The circle is still a child of its old slot, so centring it is enough to bring it back.
void Level101::ReturnCircle(CircleData& circle) {
    TriggerPlaceAnimation(circle);
    circle.PlaceInSlot();
}

// With targets 1, 2, 3 and 4 the ten circles fit exactly; one wrong row is enough to go on
// playing.
bool Level101::CheckResult() {
    for (const CircleContainer* container :
         {&_firstContainer, &_secContainer, &_thirdContainer, &_fourthContainer}) {
        if (!container->IsItComplete()) {
            return false;
        }
    }
    LevelComplete();
    return true;
}

void Level101::LevelComplete() {
    for (CircleData& circle : _circles) {
        TriggerPlaceAnimation(circle);
        circle.SetDraggableStatus(false);
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
