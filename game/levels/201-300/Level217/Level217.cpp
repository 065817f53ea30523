/*
 * Runs a level in which balls sit in the slots of two lanes and a vehicle made of segments drives
 * along one lane's path. Awake notes the starting state and sorts the balls into slots; then a
 * tapped ball changes lanes, and an arrow sends the vehicle off. Touching a ball explodes it and
 * leads through FailSequence to ResetToInitial, while a trip that reaches its end wins. _lane
 * holds a ball index or -1 per slot, top first, and must agree with the balls' side and slotIndex.
 * _locked and _state together decide when input counts.
 */
#include "game/levels/201-300/Level217/Level217.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float SETTLE_SECONDS = 0.4f;
// Between the settle moves of neighbouring slots; the bottom one starts first.
constexpr float SETTLE_STAGGER = 0.05f;
// Both delays are shares of travelDuration, not seconds: with a travel time of 2 s the source lane
// waits 0.2 s and the target lane 1.3 s, each plus the stagger.
constexpr float SOURCE_SETTLE_DELAY = 0.1f;
constexpr float TARGET_SETTLE_DELAY = 0.65f;
constexpr float MIN_TRANSFER_STEP_SQR = 1e-6f;
constexpr float FAIL_TINT_SECONDS = 0.25f;
constexpr float BALL_COLOR_BACK_SECONDS = 0.5f;
constexpr int TAP_PUNCH_VIBRATO = 6;
constexpr float TAP_PUNCH_ELASTICITY = 0.5f;
constexpr int TRANSFER_RESOLUTION = 10;

// Compares squared distances, which gives the same order without a root. Unset slots are passed
// over, and on a tie the lower index stays. With no usable slot the result is 0, so the caller has
// to check the lane itself.
int FindNearestSlotIndex(const std::vector<Engine::Ref<Engine::SceneObject>>& slots, const glm::vec3& at) {
    int best = 0;
    float bestSqr = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (const Engine::SceneObject* slot = slots[i].Get()) {
            const glm::vec3 offset = slot->GetTransform().Position() - at;
            const float sqr = glm::dot(offset, offset);
            if (sqr < bestSqr) {
                bestSqr = sqr;
                best = static_cast<int>(i);
            }
        }
    }
    return best;
}

// Looks outward from start, one step further per round, trying the lower index first. In {-1, 5,
// -1} with start 1 both neighbours are equally near and slot 0 is taken. Returns -1 if the lane is
// full or has no slots.
int FindNearestFreeSlot(const std::vector<int>& lane, int start) {
    const int length = static_cast<int>(lane.size());
    if (length == 0) {
        return -1;
    }
    start = std::clamp(start, 0, length - 1);
    if (lane[static_cast<size_t>(start)] < 0) {
        return start;
    }
    for (int k = 1; k < length; ++k) {
        if (start - k >= 0 && lane[static_cast<size_t>(start - k)] < 0) {
            return start - k;
        }
        if (start + k < length && lane[static_cast<size_t>(start + k)] < 0) {
            return start + k;
        }
    }
    return -1;
}

// Gives the lowest free index, or -1. It searches for exactly -1 while other places test for below
// zero, so an empty slot must not be marked with any other negative number.
int FindAnyFreeSlot(const std::vector<int>& lane) {
    const auto free = std::find(lane.begin(), lane.end(), -1);
    return free == lane.end() ? -1 : static_cast<int>(free - lane.begin());
}

}  // namespace

const Level217::Ball* Level217::BallAt(Side side, int slot) const {
    const std::vector<int>& lane = _lane[static_cast<size_t>(side)];
    if (slot < 0 || slot >= static_cast<int>(lane.size()) || lane[static_cast<size_t>(slot)] < 0) {
        return nullptr;
    }
    return &balls[static_cast<size_t>(lane[static_cast<size_t>(slot)])];
}

// Points at the cache stored in the level, not at a copy. The vehicle's tweens hold this pointer
// for a whole trip or return, so the caches must not be rebuilt meanwhile.
const PathCache* Level217::PathOf(Side side) const {
    const std::optional<PathCache>& cache = _vehiclePathCache[static_cast<size_t>(side)];
    return cache ? &*cache : nullptr;
}

// The order matters. Lanes are sized before balls go into them. CacheBallStartData clears
// slotIndex, so it precedes the assignment, and CacheInitialArrangement copies the result, so it
// follows. Start positions are noted before the layout moves the balls onto their slots.
void Level217::Awake() {
    InitLaneArrays();
    CacheBallStartData();
    CacheVehicleStartData();
    BuildColliderMap();
    HookTools();
    AssignInitialSlotsByNearest();
    CacheInitialArrangement();
    LayoutLaneInstant(Side::Left);
    LayoutLaneInstant(Side::Right);
    BuildVehiclePathCaches();
    _state = State::Idle;
    _locked = false;
    SetTapEnabled(true);
}

// Listeners and tween callbacks hold a bare this, so they have to be gone before the level is.
// RemoveAllListeners also takes away listeners that were added elsewhere.
void Level217::OnDestroy() {
    _moveTween.Kill();
    _resetTween.Kill();
    _unlockTween.Kill();
    _vehicleResetTween.Kill();
    for (Ball& ball : balls) {
        ball.moveTween.Kill();
        if (Engine::SceneObject* object = ball.tr.Get()) {
            // Killing by transform is meant for tweens without a kept handle too, such as the tap
            // punch.
            Engine::Tweens::Kill(object->GetTransform());
        }
        if (Tools::Toucher* toucher = ball.toucher.Get()) {
            toucher->onClick.RemoveAllListeners();
        }
    }
    for (ArrowButton* arrow : {&leftArrow, &rightArrow}) {
        if (Tools::Toucher* toucher = arrow->toucher.Get()) {
            toucher->onClick.RemoveAllListeners();
        }
    }
    if (Tools::TriggerEmitter* emitter = vehicle.triggerEmitter.Get()) {
        emitter->onTriggerEnter2D.RemoveAllListeners();
    }
    for (const auto& segment : vehicle.segments) {
        if (Engine::SceneObject* object = segment.Get()) {
            Engine::Tweens::Kill(object->GetTransform());
        }
    }
}

void Level217::InitLaneArrays() {
    LaneOf(Side::Left).assign(leftLane.ballSlots.size(), -1);
    LaneOf(Side::Right).assign(rightLane.ballSlots.size(), -1);
}

void Level217::CacheBallStartData() {
    for (Ball& ball : balls) {
        Engine::SceneObject* object = ball.tr.Get();
        if (object == nullptr) {
            continue;
        }
        Engine::Transform& transform = object->GetTransform();
        ball.startPos = transform.Position();
        ball.startRot = transform.Rotation();
        ball.startScale = transform.LocalScale();
        ball.isGone = false;
        ball.slotIndex = -1;
        ball.moveTween.Kill();
        ball.moveTween = {};
    }
}

void Level217::CacheVehicleStartData() {
    vehicle.startPos.clear();
    vehicle.startRot.clear();
    for (const auto& segment : vehicle.segments) {
        if (const Engine::SceneObject* object = segment.Get()) {
            vehicle.startPos.push_back(object->GetTransform().Position());
            vehicle.startRot.push_back(object->GetTransform().Rotation());
        }
    }
}

// Leads from a touched collider back to its ball. As triggers, the colliders report the vehicle's
// touch without pushing it away.
void Level217::BuildColliderMap() {
    _colToBall.clear();
    for (size_t i = 0; i < balls.size(); ++i) {
        if (Engine::Collider2D* collider = balls[i].col2d.Get()) {
            collider->SetIsTrigger(true);
            _colToBall[collider] = static_cast<int>(i);
        }
    }
}

void Level217::HookTools() {
    if (Tools::Toucher* toucher = leftArrow.toucher.Get()) {
        toucher->onClick.Subscribe([this] { OnArrowPressed(Side::Left); });
    }
    if (Tools::Toucher* toucher = rightArrow.toucher.Get()) {
        toucher->onClick.Subscribe([this] { OnArrowPressed(Side::Right); });
    }
    // The index is captured, not the ball. Lanes and the collider map also name balls by index, so
    // the order of balls has to stay fixed from here on.
    for (size_t i = 0; i < balls.size(); ++i) {
        if (Tools::Toucher* toucher = balls[i].toucher.Get()) {
            toucher->onClick.Subscribe([this, i] { OnBallClicked(static_cast<int>(i)); });
        }
    }
    if (Tools::TriggerEmitter* emitter = vehicle.triggerEmitter.Get()) {
        emitter->onTriggerEnter2D.Subscribe(
            [this](Engine::Collider2D& other) { OnVehicleTriggerEnter(other); });
    }
}

// Gives each ball the free slot nearest to where it stands, within the lane named by its side.
// Balls are served in list order: if two stand nearest to slot 2 of an otherwise empty lane of
// four, the first gets slot 2 and the second slot 1.
void Level217::AssignInitialSlotsByNearest() {
    std::fill(LaneOf(Side::Left).begin(), LaneOf(Side::Left).end(), -1);
    std::fill(LaneOf(Side::Right).begin(), LaneOf(Side::Right).end(), -1);
    for (size_t i = 0; i < balls.size(); ++i) {
        Ball& ball = balls[i];
        const Engine::SceneObject* object = ball.tr.Get();
        if (object == nullptr) {
            continue;
        }
        std::vector<int>& lane = LaneOf(ball.side);
        const int start =
            FindNearestSlotIndex(GetLaneSlots(ball.side).ballSlots, object->GetTransform().Position());
        int slot = FindNearestFreeSlot(lane, start);
        if (slot < 0) {
            slot = FindAnyFreeSlot(lane);
        }
        if (slot < 0) {
            // More balls than slots: this one is left out of the lanes.
            continue;
        }
        lane[static_cast<size_t>(slot)] = static_cast<int>(i);
        ball.slotIndex = slot;
        ball.isGone = false;
    }
}

// A ball left without a slot stores -1 here, and ResetToInitial keeps it out of the lanes again.
void Level217::CacheInitialArrangement() {
    for (Ball& ball : balls) {
        ball.startSide = ball.side;
        ball.startSlotIndex = ball.slotIndex;
    }
}

// Moves the balls at once, without a tween, and writes side and slotIndex back from the lane for
// each ball it moves.
void Level217::LayoutLaneInstant(Side side) {
    const std::vector<int>& lane = LaneOf(side);
    const LaneSlots& slots = GetLaneSlots(side);
    for (size_t i = 0; i < lane.size(); ++i) {
        if (lane[i] < 0) {
            continue;
        }
        Ball& ball = balls[static_cast<size_t>(lane[i])];
        Engine::SceneObject* object = ball.tr.Get();
        const Engine::SceneObject* slot = i < slots.ballSlots.size() ? slots.ballSlots[i].Get() : nullptr;
        if (ball.isGone || object == nullptr || slot == nullptr) {
            continue;
        }
        object->GetTransform().SetPosition(slot->GetTransform().Position());
        ball.slotIndex = static_cast<int>(i);
        ball.side = side;
    }
}

void Level217::LayoutAllBallsInstant() {
    LayoutLaneInstant(Side::Left);
    LayoutLaneInstant(Side::Right);
}

void Level217::BuildVehiclePathCaches() {
    for (const Side side : {Side::Left, Side::Right}) {
        std::vector<glm::vec3> points;
        for (const auto& point : GetLaneSlots(side).vehiclePathPoints) {
            if (const Engine::SceneObject* object = point.Get()) {
                points.push_back(object->GetTransform().Position());
            }
        }
        _vehiclePathCache[static_cast<size_t>(side)] =
            VehiclePath::BuildSmoothPathCache(points, vehicleFeel.samplesPerSegment);
    }
}

// Balls are switched with SetEnabled and not with isActive, because a transfer uses isActive to
// block its own ball; enabling taps here leaves that block in place.
void Level217::SetTapEnabled(bool on) {
    for (ArrowButton* arrow : {&leftArrow, &rightArrow}) {
        if (Tools::Toucher* toucher = arrow->toucher.Get()) {
            toucher->isActive = on;
        }
    }
    for (Ball& ball : balls) {
        if (Tools::Toucher* toucher = ball.toucher.Get()) {
            toucher->SetEnabled(on);
        }
    }
}

// The punch and the ring answer each accepted tap, even if the other lane is full and the ball
// stays. _state remains Idle during a transfer, so other balls and the arrows can be used while
// one is still on its way.
void Level217::OnBallClicked(int index) {
    if (_locked || IsOver() || _state != State::Idle) {
        return;
    }
    Ball& ball = balls[static_cast<size_t>(index)];
    Engine::SceneObject* object = ball.tr.Get();
    if (ball.isGone || object == nullptr) {
        return;
    }
    Engine::TransformTweens::PunchScale(object->GetTransform(), glm::vec3(tapPunch), tapPunchDur,
                                        TAP_PUNCH_VIBRATO, TAP_PUNCH_ELASTICITY);
    if (AnimationTrigger* ring = ball.ringFx.Get()) {
        ring->GetSceneObject().SetActive(true);
        ring->TriggerAnimation();
    }
    MoveBallToOtherLane_FollowLine(index);
}

// Updates both lanes first and then starts the motion, so the lanes already show the final
// arrangement while balls are travelling. Example: ball 2 leaves {-1, 4, 2, 5} and joins {-1, -1,
// 7, 3}; the source becomes {-1, -1, 4, 5} and the target {-1, 7, 3, 2}.
void Level217::MoveBallToOtherLane_FollowLine(int index) {
    Ball& ball = balls[static_cast<size_t>(index)];
    const Side from = ball.side;
    const Side to = Other(from);
    std::vector<int>& source = LaneOf(from);
    std::vector<int>& target = LaneOf(to);
    // Checked before anything is changed, so a full target lane leaves both lanes as they were.
    if (FindAnyFreeSlot(target) < 0) {
        return;
    }
    const int slot = ball.slotIndex;
    if (slot < 0 || slot >= static_cast<int>(source.size())) {
        return;
    }
    const LaneSlots& sourceSlots = GetLaneSlots(from);
    const LaneSlots& targetSlots = GetLaneSlots(to);
    const Engine::SceneObject* fromSlot = sourceSlots.ballSlots[static_cast<size_t>(slot)].Get();
    Engine::SceneObject* object = ball.tr.Get();
    // The path starts from the slot and not from the ball's present position, which may differ
    // while the ball is still settling.
    const glm::vec3 fromPos =
        fromSlot != nullptr ? fromSlot->GetTransform().Position() : object->GetTransform().Position();
    if (source[static_cast<size_t>(slot)] == index) {
        source[static_cast<size_t>(slot)] = -1;
    }
    CloseGapByPullingDown_FromTopIsIndex0(from, slot);
    if (!PushUpToMakeBottomEmpty_FromTopIsIndex0(to)) {
        ResetToInitial();
        return;
    }
    const int bottom = static_cast<int>(target.size()) - 1;
    target[static_cast<size_t>(bottom)] = index;
    ball.side = to;
    ball.slotIndex = bottom;
    AnimateLaneToSlots(from, SETTLE_SECONDS, Engine::Ease::OutBounce, SOURCE_SETTLE_DELAY * travelDuration);
    AnimateLaneToSlots(to, SETTLE_SECONDS, Engine::Ease::OutBounce, TARGET_SETTLE_DELAY * travelDuration);

    const Engine::SceneObject* toSlot = targetSlots.ballSlots[static_cast<size_t>(bottom)].Get();
    const glm::vec3 toPos = toSlot != nullptr ? toSlot->GetTransform().Position() : fromPos;
    const std::vector<glm::vec3> points = BuildTransferPathWorldPoints(sourceSlots, fromPos, toPos);
    Engine::Transform& transform = object->GetTransform();
    // Fewer than two points remain when start, way points and end practically coincide. A plain
    // move then does the job, without sound, haptics or a tap block.
    if (points.size() < 2) {
        ball.moveTween = Engine::TransformTweens::Move(transform, toPos, travelDuration).SetEase(travelEase);
        return;
    }
    if (Tools::Toucher* toucher = ball.toucher.Get()) {
        toucher->isActive = false;
    }
    // The callback holds references and asks each of them again on arrival, since the objects may
    // be gone by then.
    Engine::Ref<Tools::Toucher> toucher = ball.toucher;
    Engine::Ref<Engine::SceneObject> moved = ball.tr;
    ball.moveTween =
        Engine::TransformTweens::Path(transform, points, travelDuration, Engine::PathType::CatmullRom,
                                      Engine::PathMode::Full3D, TRANSFER_RESOLUTION)
            .SetEase(travelEase)
            .OnComplete([moved, toucher, toPos] {
                // Puts the ball exactly on its slot: the end point may have been merged with the
                // one before it, just under 0.001 away.
                if (Engine::SceneObject* arrived = moved.Get()) {
                    arrived->GetTransform().SetPosition(toPos);
                }
                if (Tools::Toucher* again = toucher.Get()) {
                    again->isActive = true;
                }
            });
    Kit::PlaySoundOnce(move_Whoosh_Short_SFX);
    PlayHaptic(HapticPresetType::LightImpact);
}

// Fills a freed slot from above: the entries over it move down by one and the hole ends up at the
// top. With slot 2 freed, {-1, 4, -1, 5} becomes {-1, -1, 4, 5}.
void Level217::CloseGapByPullingDown_FromTopIsIndex0(Side side, int freed) {
    std::vector<int>& lane = LaneOf(side);
    // Runs from the gap upwards, so each entry is copied down before its own place is overwritten.
    for (int i = freed - 1; i >= 0; --i) {
        const int moving = lane[static_cast<size_t>(i)];
        lane[static_cast<size_t>(i + 1)] = moving;
        if (moving >= 0) {
            balls[static_cast<size_t>(moving)].slotIndex = i + 1;
        }
    }
    if (!lane.empty() && freed >= 0) {
        lane[0] = -1;
    }
}

// Uses up the topmost free slot: the entries below it move up by one, which empties the bottom for
// a newcomer. {6, 1, -1, 3} becomes {6, 1, 3, -1}, with the upper two untouched. A full lane gives
// false and stays unchanged.
bool Level217::PushUpToMakeBottomEmpty_FromTopIsIndex0(Side side) {
    std::vector<int>& lane = LaneOf(side);
    const int free = FindAnyFreeSlot(lane);
    if (free < 0) {
        return false;
    }
    for (int i = free + 1; i < static_cast<int>(lane.size()); ++i) {
        const int moving = lane[static_cast<size_t>(i)];
        lane[static_cast<size_t>(i - 1)] = moving;
        if (moving >= 0) {
            balls[static_cast<size_t>(moving)].slotIndex = i - 1;
        }
    }
    lane.back() = -1;
    return true;
}

std::vector<glm::vec3> Level217::BuildTransferPathWorldPoints(const LaneSlots& lane, const glm::vec3& from,
                                                              const glm::vec3& to) const {
    std::vector<glm::vec3> points{from};
    for (const auto& point : lane.transferPathToOther) {
        if (const Engine::SceneObject* object = point.Get()) {
            points.push_back(object->GetTransform().Position());
        }
    }
    points.push_back(to);
    // Goes from the back so that an erase doesn't shift the points still to be compared. The later
    // point of a close pair is dropped, so from always stays while to can go.
    for (size_t i = points.size() - 1; i >= 1; --i) {
        const glm::vec3 step = points[i] - points[i - 1];
        if (glm::dot(step, step) < MIN_TRANSFER_STEP_SQR) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return points;
}

void Level217::AnimateLaneToSlots(Side side, float duration, Engine::Ease ease, float delay) {
    const std::vector<int>& lane = LaneOf(side);
    const LaneSlots& slots = GetLaneSlots(side);
    const int count = static_cast<int>(lane.size());
    for (int i = 0; i < count; ++i) {
        const int index = lane[static_cast<size_t>(i)];
        if (index < 0) {
            continue;
        }
        Ball& ball = balls[static_cast<size_t>(index)];
        Engine::SceneObject* object = ball.tr.Get();
        const Engine::SceneObject* slot = static_cast<size_t>(i) < slots.ballSlots.size()
                                              ? slots.ballSlots[static_cast<size_t>(i)].Get()
                                              : nullptr;
        if (ball.isGone || object == nullptr || slot == nullptr) {
            continue;
        }
        // In a lane of four with no extra delay the bottom ball waits (4 - 3) * 0.05 = 0.05 s and
        // the top one 0.2 s. A ball already on its slot gets a move as well, with its own sound
        // and haptic.
        ball.moveTween =
            Engine::TransformTweens::Move(object->GetTransform(), slot->GetTransform().Position(), duration)
                .SetEase(ease)
                .SetDelay(static_cast<float>(count - i) * SETTLE_STAGGER + delay)
                .OnStart([this] {
                    Kit::PlaySoundOnce(ding_Small_Bell_SFX);
                    PlayHaptic(HapticPresetType::LightImpact);
                });
        ball.side = side;
        ball.slotIndex = i;
    }
}

void Level217::OnArrowPressed(Side side) {
    if (_locked || IsOver() || _state != State::Idle) {
        return;
    }
    StartVehicle(side);
}

// Reads the segments' poses into memory owned by the caller. poses is only a view of buffer, or of
// overflow beyond 16 segments, so both have to live as long as it is used.
size_t Level217::ReadSegments(std::array<SegmentPose, 16>& buffer, std::vector<SegmentPose>& overflow,
                              std::span<SegmentPose>& poses) const {
    const size_t n = vehicle.segments.size();
    if (n > buffer.size()) {
        overflow.resize(n);
        poses = overflow;
    } else {
        poses = std::span<SegmentPose>(buffer.data(), n);
    }
    for (size_t i = 0; i < n; ++i) {
        if (const Engine::SceneObject* object = vehicle.segments[i].Get()) {
            poses[i] = {object->GetTransform().Position(), object->GetTransform().Rotation(), true};
        } else {
            // A missing segment keeps its place with an identity rotation and a false flag, so
            // poses[i] always belongs to segments[i]. The returned count includes it.
            poses[i] = {glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), false};
        }
    }
    return n;
}

void Level217::WriteSegments(std::span<const SegmentPose> poses) {
    for (size_t i = 0; i < poses.size() && i < vehicle.segments.size(); ++i) {
        if (Engine::SceneObject* object = vehicle.segments[i].Get()) {
            object->GetTransform().SetPosition(poses[i].position);
            object->GetTransform().SetRotation(poses[i].rotation);
        }
    }
}

// Blocks input before anything can fail; taps come back through the delayed unlock in
// ResetToInitial. The trip starts from wherever the segments stand now, which may be partway
// through a return.
void Level217::StartVehicle(Side side) {
    _lastVehicleSide = side;
    _state = State::VehicleMoving;
    SetTapEnabled(false);
    // A return still under way would keep moving the segments during the trip.
    _vehicleResetTween.Kill();

    _activeVehicleCache = PathOf(side);
    std::array<SegmentPose, 16> buffer;
    std::vector<SegmentPose> overflow;
    std::span<SegmentPose> poses;
    ReadSegments(buffer, overflow, poses);
    // A trip that can't be prepared goes through the normal fail and reset, which also opens input
    // again. The tween below dereferences the cache, so it may start only after this check has
    // passed.
    if (!VehiclePath::PrepareTrip(_activeVehicleCache, poses, vehicle.segmentSpacing, vehicleFeel,
                                  static_cast<float>(Engine::Time::TimeSinceStart()), _trip)) {
        FailSequence();
        return;
    }
    _moveTween.Kill();
    const PathCache* cache = _activeVehicleCache;
    _moveTween =
        Engine::Tweens::Float(0.0f, 1.0f, vehicle.moveDuration,
                              [this, cache](float t) { UpdateVehicleAlongCachedPath_Extended(*cache, t); })
            .SetEase(vehicle.moveEase)
            .SetTarget(GetTransform())
            .OnComplete([this] {
                if (!IsOver()) {
                    SuccessSequence();
                }
            });
    Kit::PlaySoundOnce(train_Whistle_SFX);
    PlayHaptic(HapticPresetType::Success);
}

// Runs on each tween step and reads the poses back from the scene, so a step begins with the
// segments where the last one left them.
void Level217::UpdateVehicleAlongCachedPath_Extended(const PathCache& cache, float normalizedT) {
    std::array<SegmentPose, 16> buffer;
    std::vector<SegmentPose> overflow;
    std::span<SegmentPose> poses;
    if (ReadSegments(buffer, overflow, poses) == 0) {
        return;
    }
    VehiclePath::PlaceAlongTrip(cache, normalizedT, static_cast<float>(Engine::Time::TimeSinceStart()),
                                Engine::Time::DeltaTime(), vehicle.segmentSpacing, vehicleFeel, _trip,
                                vehicle.startPos, vehicle.startRot, poses);
    WriteSegments(poses);
}

// Touches count only during a trip. The vehicle may cross balls on its way back after a fail, but
// _locked or _state turns those touches away.
void Level217::OnVehicleTriggerEnter(Engine::Collider2D& other) {
    if (_locked || IsOver() || _state != State::VehicleMoving) {
        return;
    }
    const auto found = _colToBall.find(&other);
    if (found == _colToBall.end() || balls[static_cast<size_t>(found->second)].isGone) {
        return;
    }
    // Stopped first, so the trip can't run on to its end and report success after the crash.
    _moveTween.Kill();
    _moveTween = {};
    ExplodeBall(found->second);
    FailSequence();
}

// The slot is cleared only if it still holds this very ball, so an outdated slotIndex can't remove
// another one. slotIndex itself is left alone until the reset sets it anew.
void Level217::ExplodeBall(int index) {
    Ball& ball = balls[static_cast<size_t>(index)];
    ball.isGone = true;
    std::vector<int>& lane = LaneOf(ball.side);
    if (ball.slotIndex >= 0 && ball.slotIndex < static_cast<int>(lane.size()) &&
        lane[static_cast<size_t>(ball.slotIndex)] == index) {
        lane[static_cast<size_t>(ball.slotIndex)] = -1;
    }
    if (ball.tr.Get() == nullptr) {
        return;
    }
    if (Engine::ParticleSystem* burst = ball.explodeFX.Get()) {
        burst->Play();
    }
    if (AnimationTrigger* animation = ball.explodeAnimationTrigger.Get()) {
        animation->TriggerAnimation();
    }
}

// Reached from a crash and from a trip that couldn't start. Setting _locked at once turns away
// further touches and a late success until the reset opens the level again.
void Level217::FailSequence() {
    if (_locked || IsOver()) {
        return;
    }
    _locked = true;
    _state = State::Resolving;
    for (const auto& colorTween : vehicle.colorTweens) {
        if (AutoColorTween* tween = colorTween.Get()) {
            tween->PlayColorTween(vehicle.failColor, FAIL_TINT_SECONDS, true);
        }
    }
    if (AnimationTrigger* ring = vehicle.failRingFx.Get()) {
        ring->GetSceneObject().SetActive(true);
        ring->TriggerAnimation();
    }
    _resetTween.Kill();
    _resetTween = Engine::Tweens::DelayedCall(
                      failDelay, [this] { ResetToInitial(); }, false)
                      .SetTarget(GetTransform());
    Kit::PlaySoundOnce(poof_Explosion_Pop_SFX);
    PlayHaptic(HapticPresetType::Failure);
}

// Locks just as a fail does but schedules no unlock, so the board stays closed after a win.
void Level217::SuccessSequence() {
    if (_locked || IsOver()) {
        return;
    }
    _locked = true;
    _state = State::Resolving;
    for (const auto& ring : vehicle.endRingFx) {
        if (AnimationTrigger* trigger = ring.Get()) {
            trigger->TriggerAnimation();
        }
    }
    Win(0.5f, 2.0f);
}

void Level217::RestoreBallVisual(Ball& ball) {
    ball.isGone = false;
    Engine::SceneObject* object = ball.tr.Get();
    if (object == nullptr) {
        return;
    }
    Engine::Transform& transform = object->GetTransform();
    // Tweens go first, since one still running would carry the ball away from the position set
    // below.
    Engine::Tweens::Kill(transform);
    transform.SetPosition(ball.startPos);
    transform.SetRotation(ball.startRot);
    transform.SetLocalScale(ball.startScale);
    if (AutoColorTween* color = ball.ballColorTween.Get()) {
        color->PlayColorTweenBackward(false, BALL_COLOR_BACK_SECONDS);
    }
    // A transfer cut short never gets to switch its ball's taps back on.
    if (Tools::Toucher* toucher = ball.toucher.Get()) {
        toucher->isActive = true;
    }
}

// The balls are restored before the layout because LayoutLaneInstant skips those marked as gone,
// which would leave an exploded ball off its slot. The lanes are rebuilt in between, as the layout
// reads which ball belongs where from them.
void Level217::ResetToInitial() {
    if (IsOver()) {
        return;
    }
    _locked = true;
    for (Ball& ball : balls) {
        RestoreBallVisual(ball);
    }
    InitLaneArrays();
    for (size_t i = 0; i < balls.size(); ++i) {
        Ball& ball = balls[i];
        std::vector<int>& lane = LaneOf(ball.startSide);
        if (lane.empty() || ball.startSlotIndex < 0) {
            continue;
        }
        const int slot = std::clamp(ball.startSlotIndex, 0, static_cast<int>(lane.size()) - 1);
        lane[static_cast<size_t>(slot)] = static_cast<int>(i);
        ball.side = ball.startSide;
        ball.slotIndex = slot;
    }
    LayoutAllBallsInstant();
    if (!vehicle.segments.empty()) {
        for (const auto& colorTween : vehicle.colorTweens) {
            if (AutoColorTween* tween = colorTween.Get()) {
                tween->PlayColorTweenBackward(false, FAIL_TINT_SECONDS);
            }
        }
        if (vehicle.resetFollowPath) {
            ResetVehicleFollowPathToStart(_lastVehicleSide);
        } else {
            SnapVehicleToStart();
        }
    }
    // Input opens after resetDelay whether or not the vehicle has finished its way back;
    // StartVehicle stops a return that is still running.
    _unlockTween.Kill();
    _unlockTween = Engine::Tweens::DelayedCall(
                       resetDelay,
                       [this] {
                           if (IsOver()) {
                               return;
                           }
                           _locked = false;
                           _state = State::Idle;
                           SetTapEnabled(true);
                       },
                       false)
                       .SetTarget(GetTransform());
}

void Level217::ResetVehicleFollowPathToStart(Side side) {
    _vehicleResetTween.Kill();
    const PathCache* cache = PathOf(side);
    if (cache == nullptr || cache->pts.size() < 2) {
        SnapVehicleToStart();
        return;
    }
    std::array<SegmentPose, 16> buffer;
    std::vector<SegmentPose> overflow;
    std::span<SegmentPose> poses;
    if (ReadSegments(buffer, overflow, poses) == 0) {
        return;
    }
    // Kept in a member because the tween reads it on each step. An older return was killed above,
    // so no other tween still uses it.
    _return =
        VehiclePath::PrepareReturn(*cache, poses, vehicle.startPos, vehicle.segmentSpacing, vehicleFeel);
    _vehicleResetTween =
        Engine::Tweens::Float(0.0f, 1.0f, vehicle.resetMoveDuration,
                              [this, cache](float u) {
                                  std::array<SegmentPose, 16> stack;
                                  std::vector<SegmentPose> heap;
                                  std::span<SegmentPose> now;
                                  ReadSegments(stack, heap, now);
                                  VehiclePath::PlaceAlongReturn(*cache, _return, u, Engine::Time::DeltaTime(),
                                                                vehicleFeel, now);
                                  WriteSegments(now);
                              })
            .SetEase(vehicle.resetMoveEase)
            .SetTarget(GetTransform())
            .OnComplete([this] {
                // Only rotations are set here: positions come from the last step along the path,
                // while the rotations taken on the way need not equal the starting ones.
                const size_t count = std::min(vehicle.segments.size(), vehicle.startRot.size());
                for (size_t i = 0; i < count; ++i) {
                    if (Engine::SceneObject* object = vehicle.segments[i].Get()) {
                        object->GetTransform().SetRotation(vehicle.startRot[i]);
                    }
                }
            });
}

// Handles only indices present in all three lists, so it does nothing before start data has been
// cached.
void Level217::SnapVehicleToStart() {
    const size_t count =
        std::min({vehicle.segments.size(), vehicle.startPos.size(), vehicle.startRot.size()});
    for (size_t i = 0; i < count; ++i) {
        if (Engine::SceneObject* object = vehicle.segments[i].Get()) {
            object->GetTransform().SetPosition(vehicle.startPos[i]);
            object->GetTransform().SetRotation(vehicle.startRot[i]);
        }
    }
}

}  // namespace Plumwick::Levels
