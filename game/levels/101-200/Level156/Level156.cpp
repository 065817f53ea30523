/*
 * Turns swipes into steps between three places and wins when the list of places equals the target
 * list. Start hooks each item's swipe and press events to its index and takes the places and
 * scales from the first item. A swipe goes through OnMoveLeft or OnMoveRight to Move, which
 * records the new place, starts the sound, haptic, squeeze and slide, and checks for the win. The
 * recorded place, not the object's position, is what the rules look at.
 */
#include "game/levels/101-200/Level156/Level156.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/gesture/Swiper.h"

namespace Plumwick::Levels {
namespace {

// Shorter than MOVE_SECONDS, so the child's animation starts while the item still slides.
constexpr float FIRST_CHILD_DELAY = 0.3f;
constexpr float SUCCESS_CHILDREN_DELAY = 1.0f;

}  // namespace

void Level156::Start() {
    // Every item counts as centred, wherever it stands in the scene. This comes before the
    // listeners, which index into the list.
    currentPositions.assign(swipers.size(), PositionType::Center);
    for (size_t i = 0; i < swipers.size(); ++i) {
        Tools::Swiper* swiper = swipers[i].Get();
        // An empty slot is skipped but keeps its index, so places and targets stay aligned with
        // the items.
        if (swiper == nullptr) {
            continue;
        }
        if (swiper->swipeOptions.size() > 0) {
            Keep(swiper->swipeOptions[0].onSwiped.Listen([this, i] { OnMoveLeft(i); }));
        }
        if (swiper->swipeOptions.size() > 1) {
            Keep(swiper->swipeOptions[1].onSwiped.Listen([this, i] { OnMoveRight(i); }));
        }
        if (Tools::Toucher* toucher = swiper->GetSceneObject().GetComponent<Tools::Toucher>()) {
            Keep(toucher->onPress.Listen([this, i] { ScaleSwiper(i); }));
        }
    }
    // All items share the first one's places and scale; an item of another scale would take on
    // this one after its first squeeze.
    if (!swipers.empty()) {
        if (const Tools::Swiper* first = swipers[0].Get()) {
            const Engine::Transform& transform = first->GetTransform();
            centerPosition = transform.Position();
            leftPosition = centerPosition - glm::vec3(SIDE_STEP, 0.0f, 0.0f);
            rightPosition = centerPosition + glm::vec3(SIDE_STEP, 0.0f, 0.0f);
            initialScale = transform.LocalScale();
            smallScale = initialScale * SMALL_SCALE;
        }
    }
}

// One step: from the centre to the left, from the right back to the centre.
void Level156::OnMoveLeft(size_t item) {
    if (isLevelCompleted || currentPositions[item] == PositionType::Left) {
        return;
    }
    const bool fromCenter = currentPositions[item] == PositionType::Center;
    Move(item, fromCenter ? PositionType::Left : PositionType::Center,
         fromCenter ? moveLeftSFX : moveCenterSFX);
}

void Level156::OnMoveRight(size_t item) {
    if (isLevelCompleted || currentPositions[item] == PositionType::Right) {
        return;
    }
    const bool fromCenter = currentPositions[item] == PositionType::Center;
    Move(item, fromCenter ? PositionType::Right : PositionType::Center,
         fromCenter ? moveRightSFX : moveCenterSFX);
}

void Level156::Move(size_t item, PositionType to, const std::string& sound) {
    // Recorded before the slide ends, so a second swipe during it counts from the new place.
    currentPositions[item] = to;
    Kit::PlaySoundOnce(sound);
    PlayHaptic(HapticPresetType::SoftImpact);
    ScaleSwiper(item);
    if (Tools::Swiper* swiper = swipers[item].Get()) {
        const float x = to == PositionType::Left    ? leftPosition.x
                        : to == PositionType::Right ? rightPosition.x
                                                    : centerPosition.x;
        // The target is an absolute x, so a slide begun midway still ends exactly in its lane.
        Engine::TransformTweens::MoveX(swiper->GetTransform(), x, MOVE_SECONDS)
            .SetEase(Engine::Ease::InOutSine);
    }
    ExtensionMethods::WaitAndDo(*this, FIRST_CHILD_DELAY, [this, item] { PlayFirstChildAnimation(item); });
    CheckCorrectPositions();
}

// Returns to the stored scale rather than the one read now, so a swipe's squeeze that overlaps the
// press's squeeze can't leave the item small.
void Level156::ScaleSwiper(size_t item) {
    Tools::Swiper* swiper = swipers[item].Get();
    if (swiper == nullptr) {
        return;
    }
    Engine::Transform& transform = swiper->GetTransform();
    Engine::Tweens::CreateSequence()
        .Append(Engine::TransformTweens::Scale(transform, smallScale, SQUEEZE_SECONDS))
        .Append(Engine::TransformTweens::Scale(transform, initialScale, SQUEEZE_SECONDS))
        .SetTarget(transform);
}

// Called after a delay, so the item is looked up again by index and an empty or childless one is
// passed over.
void Level156::PlayFirstChildAnimation(size_t item) {
    const Tools::Swiper* swiper = item < swipers.size() ? swipers[item].Get() : nullptr;
    if (swiper == nullptr || swiper->GetTransform().ChildCount() == 0) {
        return;
    }
    if (AnimationTrigger* animation =
            swiper->GetTransform().GetChild(0).GetSceneObject().GetComponent<AnimationTrigger>()) {
        animation->TriggerAnimation();
    }
}

// A target list of another length than the items never matches.
void Level156::CheckCorrectPositions() {
    if (currentPositions != correctPositions) {
        return;
    }
    // Set at the winning swipe, which blocks further swipes at once and so keeps the solved
    // places.
    isLevelCompleted = true;
    Win(1.5f, 3.0f);
    ExtensionMethods::WaitAndDo(*this, SUCCESS_CHILDREN_DELAY, [this] {
        for (size_t i = 0; i < swipers.size(); ++i) {
            PlayFirstChildAnimation(i);
        }
    });
}

}  // namespace Plumwick::Levels
