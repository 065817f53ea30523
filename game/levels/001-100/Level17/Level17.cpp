/*
 * Runs a seesaw whose angle follows from the block counts and the circle's x. IntroRoutine drops
 * the items in; after that a tap moves a block in OnSideClicked and BalancePivot tweens the plank,
 * while Update sets the angle directly as the circle is dragged. The balancing flag keeps these
 * apart: while it is set, Update leaves the plank alone and taps are ignored. LateUpdate seats the
 * circle on the tilted plank. A win is checked both when the circle enters a place point and when
 * a tilt ends.
 */
#include "game/levels/001-100/Level17/Level17.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr const char* CIRCLE_TAG = "CustomTag1";
constexpr float DROP_FROM_Y = 30.0f;
constexpr float DROP_SECONDS = 1.0f;
constexpr float DROP_INTERVAL = 0.1f;
constexpr float INTRO_SETTLE = 0.6f;
constexpr float BLOCK_MOVE_SECONDS = 0.4f;
constexpr float TILT_SECONDS = 0.8f;
constexpr float CIRCLE_SNAP_SECONDS = 0.2f;
constexpr int BLOCKS_TO_WIN = 2;

int Count(const Level17::RectangleSide& side) {
    return static_cast<int>(side.HoldingBlocks.size());
}

}  // namespace

void Level17::Start() {
    circleCurrentPlace = CirclePlacePoint::Middle;
    if (Tools::Dragger* dragger = circleDragger.Get()) {
        // Read before IntroRoutine starts, since that sends the circle up to DROP_FROM_Y and a
        // later reading would spoil both the start x and the lift.
        ballStartPosition = dragger->GetTransform().Position();
    }
    if (const Engine::Transform* pivot = pivotTransform.Get()) {
        _circleLift = ballStartPosition.y - pivot->Position().y;
    }
    if (Tools::Toucher* toucher = leftSide.SideToucher.Get()) {
        // The first side gives up a block and the second receives it.
        Keep(toucher->onClick.Listen([this] { OnSideClicked(leftSide, rightSide); }));
    }
    if (Tools::Toucher* toucher = rightSide.SideToucher.Get()) {
        Keep(toucher->onClick.Listen([this] { OnSideClicked(rightSide, leftSide); }));
    }
    if (Tools::TriggerEmitter* left = leftSideCircleTE.Get()) {
        Keep(left->onTriggerEnter2D.Listen(
            [this](Engine::Collider2D& other) { OnPlacePointEnter(other, CirclePlacePoint::Left); }));
        Keep(left->onTriggerExit2D.Listen(
            [this](Engine::Collider2D& other) { OnPlacePointExit(other, CirclePlacePoint::Left); }));
    }
    if (Tools::TriggerEmitter* right = rightSideCircleTE.Get()) {
        Keep(right->onTriggerEnter2D.Listen(
            [this](Engine::Collider2D& other) { OnPlacePointEnter(other, CirclePlacePoint::Right); }));
        Keep(right->onTriggerExit2D.Listen(
            [this](Engine::Collider2D& other) { OnPlacePointExit(other, CirclePlacePoint::Right); }));
    }
    if (Tools::Dragger* dragger = circleDragger.Get()) {
        Keep(dragger->onDragStarted.Listen([this] { Engine::Audio::PlaySound(dragSFX); }));
    }
    StartCoroutine(IntroRoutine());
}

Engine::Routine Level17::IntroRoutine() {
    if (Tools::Dragger* dragger = circleDragger.Get()) {
        dragger->isActive = false;
    }
    // Holds off Update and taps while the blocks are still in the air.
    balancing = true;
    std::vector<glm::vec3> restingPositions;
    for (const Engine::Ref<Engine::Transform>& item : animatingItems) {
        Engine::Transform* transform = item.Get();
        // A lost item still gets an entry, so index i means the same item in both lists.
        restingPositions.push_back(transform != nullptr ? transform->Position() : glm::vec3(0.0f));
        if (transform != nullptr) {
            transform->GetSceneObject().SetActive(false);
        }
    }
    // Drops overlap, each starting 0.1 seconds after the one before. With four items the last
    // starts at 0.3 and lands at 1.3 seconds; play opens at 0.9 and _circleLanded is set at 1.3.
    for (size_t i = 0; i < animatingItems.size(); ++i) {
        if (i > 0) {
            co_yield Engine::Wait::Seconds(DROP_INTERVAL);
        }
        if (Engine::Transform* transform = animatingItems[i].Get()) {
            transform->GetSceneObject().SetActive(true);
            const glm::vec3 rest = restingPositions[i];
            Engine::TransformTweens::Move(*transform, rest, DROP_SECONDS)
                .FromValue({rest.x, DROP_FROM_Y, rest.z})
                .SetEase(Engine::Ease::OutQuad);
        }
    }
    co_yield Engine::Wait::Seconds(INTRO_SETTLE);
    balancing = false;
    if (Tools::Dragger* dragger = circleDragger.Get()) {
        dragger->isActive = true;
    }
    // The last item is still dropping; the circle rides the plank only once it is down.
    co_yield Engine::Wait::Seconds(DROP_SECONDS - INTRO_SETTLE);
    _circleLanded = true;
}

void Level17::Update() {
    if (IsOver() || balancing || pivotTransform.Get() == nullptr) {
        return;
    }
    const int left = Count(leftSide);
    const int right = Count(rightSide);
    const float x = CircleX();
    const float s = ballStartPosition.x;
    // The angle changes only while the circle is on the lower side of its start. On the start
    // itself or on the raised side neither branch runs, and the plank keeps the angle it has.
    if (right < left && x < s) {
        SetPivotAngle(LeftDownAngle(x));
    } else if (left < right && x > s) {
        SetPivotAngle(RightDownAngle(x));
    }
}

void Level17::LateUpdate() {
    Tools::Dragger* dragger = circleDragger.Get();
    const Engine::Transform* pivot = pivotTransform.Get();
    // Before the landing this would overwrite the height that the drop tween is animating.
    if (!_circleLanded || dragger == nullptr || pivot == nullptr) {
        return;
    }
    // Only the circle's height follows the tilt; its x stays the player's.
    const float radians = glm::radians(pivot->EulerAngles().z);
    const glm::vec3 centre = pivot->Position();
    Engine::Transform& circle = dragger->GetTransform();
    glm::vec3 at = circle.Position();
    // The tangent gives the height of the plank's middle line at this x. The lift is measured
    // square to the plank, so dividing by the cosine makes it vertical. At 14 degrees with a lift
    // of 0.4, a circle 1.0 right of the pivot sits 0.25 + 0.41 = 0.66 above it.
    at.y = centre.y + (at.x - centre.x) * std::tan(radians) + _circleLift / std::cos(radians);
    circle.SetPosition(at);
}

float Level17::LeftDownAngle(float x) const {
    const float s = ballStartPosition.x;
    // The share of the way from the start to the left place point. With the start at 0, the point
    // at -1.2 and the circle at -0.6, t is 0.5 and the angle 14 - 7 = 7 degrees; at the point or
    // past it the plank is level.
    const float t = std::abs(s - x) / (s - PlacePointX(leftSideCircleTE));
    // Only a place point on the wrong side of the start makes this negative, and the plank then
    // stays fully tilted.
    if (t < 0.0f) {
        return MAX_TILT;
    }
    return MAX_TILT - MAX_TILT * std::min(t, 1.0f);
}

float Level17::RightDownAngle(float x) const {
    const float s = ballStartPosition.x;
    // Mirrors LeftDownAngle with negative angles: halfway to the right place point gives 7 - 14 =
    // -7 degrees.
    const float t = std::abs(s - x) / (PlacePointX(rightSideCircleTE) - s);
    if (t < 0.0f) {
        return -MAX_TILT;
    }
    return MAX_TILT * std::min(t, 1.0f) - MAX_TILT;
}

float Level17::CircleX() const {
    const Tools::Dragger* dragger = circleDragger.Get();
    // Without a dragger the start x is returned, which makes both side tests in Update false.
    return dragger != nullptr ? dragger->GetTransform().Position().x : ballStartPosition.x;
}

float Level17::PlacePointX(const Engine::Ref<Tools::TriggerEmitter>& placePoint) const {
    const Tools::TriggerEmitter* emitter = placePoint.Get();
    return emitter != nullptr ? emitter->GetTransform().Position().x : ballStartPosition.x;
}

void Level17::SetPivotAngle(float degrees) {
    if (Engine::Transform* pivot = pivotTransform.Get()) {
        pivot->SetEulerAngles({0.0f, 0.0f, degrees});
    }
}

void Level17::OnSideClicked(RectangleSide& side, RectangleSide& other) {
    if (balancing || side.HoldingBlocks.empty()) {
        return;
    }
    // Blocks stack from the bottom, so the number already held is the index of the next free slot:
    // an end with one block receives the next in slot 1, the second from the bottom.
    const size_t slotIndex = other.HoldingBlocks.size();
    Engine::Transform* block = side.HoldingBlocks.back().Get();
    Engine::Transform* slot =
        slotIndex < other.BlockPositions.size() ? other.BlockPositions[slotIndex].Get() : nullptr;
    // A scene with too few slots or a lost block leaves the plank as it is rather than stacking
    // blocks into one another.
    if (block == nullptr || slot == nullptr) {
        return;
    }
    // Set before the move so that a second tap cannot start another one and Update does not turn
    // the plank under the travelling block. The end of the tilt in BalancePivot clears it.
    balancing = true;
    other.HoldingBlocks.push_back(side.HoldingBlocks.back());
    side.HoldingBlocks.pop_back();
    Engine::TransformTweens::Move(*block, slot->Position(), BLOCK_MOVE_SECONDS)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([this] { BalancePivot(); });
}

void Level17::BalancePivot() {
    Engine::Transform* pivot = pivotTransform.Get();
    const int left = Count(leftSide);
    const int right = Count(rightSide);
    if (pivot == nullptr || left == right) {
        return;
    }
    balancing = true;
    const float x = CircleX();
    const float s = ballStartPosition.x;
    const bool rightDown = left < right;
    // Full tilt towards the heavier end, unless the circle is already on that side. Then the tween
    // aims at the angle Update would set for the same x, so the plank does not jump when Update
    // takes over again.
    float target = rightDown ? -MAX_TILT : MAX_TILT;
    if (rightDown && x > s) {
        target = RightDownAngle(x);
    } else if (!rightDown && x < s) {
        target = LeftDownAngle(x);
    }
    Engine::TransformTweens::Rotate(*pivot, {0.0f, 0.0f, target}, TILT_SECONDS)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([this, rightDown] {
            // A circle already resting on the place point causes no new enter event when a block
            // arrives, so the win has to be checked again here.
            if (rightDown && circleCurrentPlace == CirclePlacePoint::Right) {
                RightSideWinCondition();
            } else if (!rightDown && circleCurrentPlace == CirclePlacePoint::Left) {
                LeftSideWinCondition();
            }
            balancing = false;
        });
}

void Level17::OnPlacePointEnter(Engine::Collider2D& other, CirclePlacePoint place) {
    if (!other.GetSceneObject().CompareTag(CIRCLE_TAG)) {
        return;
    }
    if (place == CirclePlacePoint::Right) {
        RightSideWinCondition();
    } else {
        LeftSideWinCondition();
    }
}

void Level17::OnPlacePointExit(Engine::Collider2D& other, CirclePlacePoint place) {
    // Only the point recorded last may reset the place, so a late exit from one point cannot wipe
    // out an entry at the other.
    if (other.GetSceneObject().CompareTag(CIRCLE_TAG) && circleCurrentPlace == place) {
        circleCurrentPlace = CirclePlacePoint::Middle;
    }
}

void Level17::RightSideWinCondition() {
    // Recorded before the count is tested, so that a circle waiting here with too few blocks can
    // still win when BalancePivot finishes a later tilt.
    circleCurrentPlace = CirclePlacePoint::Right;
    if (Count(rightSide) < BLOCKS_TO_WIN) {
        return;
    }
    WinAtPlacePoint(rightSideCircleTE, true);
}

void Level17::LeftSideWinCondition() {
    circleCurrentPlace = CirclePlacePoint::Left;
    if (Count(leftSide) < BLOCKS_TO_WIN) {
        return;
    }
    WinAtPlacePoint(leftSideCircleTE, false);
}

void Level17::WinAtPlacePoint(const Engine::Ref<Tools::TriggerEmitter>& placePoint, bool linearMove) {
    Tools::Dragger* dragger = circleDragger.Get();
    if (dragger != nullptr) {
        // Stops the player from pulling the circle away while it snaps to the point. LateUpdate
        // goes on setting its height as the plank levels.
        dragger->isActive = false;
        if (const Tools::TriggerEmitter* point = placePoint.Get()) {
            Engine::TransformTweens::Move(dragger->GetTransform(), point->GetTransform().Position(),
                                          CIRCLE_SNAP_SECONDS)
                .SetEase(linearMove ? Engine::Ease::Linear : Engine::Ease::OutQuad);
        }
    }
    if (Engine::Transform* pivot = pivotTransform.Get()) {
        // A tilt still running would fight the levelling.
        Engine::Tweens::Kill(*pivot);
        Engine::TransformTweens::Rotate(*pivot, {0.0f, 0.0f, 0.0f}, TILT_SECONDS)
            .SetEase(Engine::Ease::OutBack);
    }
    Win(0.5f, 1.0f);
    PlayHaptic(HapticPresetType::RigidImpact);
}

}  // namespace Plumwick::Levels
