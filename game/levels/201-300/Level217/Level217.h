/*
 * Declares the level component: public fields that a scene builder fills with object handles and
 * tuning values, and private state for play. Both lanes share one structure, and a Side value
 * picks the lane, the arrow and the path. Input arrives through ball clicks, arrow presses and the
 * train's trigger contacts, and their handlers work on the same state, lock flag, lane contents
 * and tweens. Balls are passed between the handlers as ints, while outside callers get const
 * access through BallAt and PathOf.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/levels/201-300/Level217/Level217_VehiclePath.h"
#include "game/levels/framework/MainLevelBase.h"

// Forward declarations are enough because these types appear below only inside Ref, as pointers or
// as references. A source file that uses their members has to include the full headers.
class AnimationTrigger;
class AutoColorTween;

namespace Engine {
class Collider2D;
class ParticleSystem;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Two lanes of ball slots and a short train: tapped balls cross to the other lane, and the train,
// driven by a side's arrow, wins when it reaches the end of that side's path without touching a ball.
class Level217 final : public MainLevelBase {
public:
    // The values double as array indexes: LaneOf casts a Side straight to a position in the
    // two-entry _lane, so they must stay 0 and 1.
    enum class Side { Left = 0, Right = 1 };
    // Kept apart from the _locked flag: CurrentState and Locked each return their own field, so
    // neither can be worked out from the other.
    enum class State { Idle = 0, VehicleMoving = 1, Resolving = 2 };

    // Has to stay an aggregate, without constructors, because rightArrow below is set up with a
    // designated initializer. The same holds for LaneSlots and rightLane.
    struct ArrowButton {
        std::string name;
        Side side = Side::Left;
        Engine::Ref<Tools::Toucher> toucher;
        Engine::Ref<Engine::SceneObject> tr;
        float punchScale = 0.15f;
        float punchDur = 0.12f;
    };

    struct Ball {
        std::string name;
        // The lane it starts in; during play, the lane it is in.
        Side side = Side::Left;
        // The ball's root object. The scene builder takes the collider, toucher, colour tween and
        // explode trigger from this same object, while ringFx sits on a child.
        Engine::Ref<Engine::SceneObject> tr;
        Engine::Ref<Engine::Collider2D> col2d;
        Engine::Ref<Tools::Toucher> toucher;
        Engine::Ref<AutoColorTween> ballColorTween;
        Engine::Ref<AnimationTrigger> ringFx;
        Engine::Ref<Engine::ParticleSystem> explodeFX;
        Engine::Ref<AnimationTrigger> explodeAnimationTrigger;
        // In its lane, 0 = top.
        int slotIndex = -1;
        // Separate from slotIndex, so a ball's entry can stay in the balls vector, with its
        // handles and start data, after it has left play.
        bool isGone = false;
        // The start fields hold placeholders until they are captured from the built ball.
        // Restoring from the defaults would be wrong: startScale defaults to 1, but the scene
        // builds its balls at 0.6, so they would come back larger than they began.
        Side startSide = Side::Left;
        int startSlotIndex = -1;
        glm::vec3 startPos{0.0f};
        glm::quat startRot{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 startScale{1.0f};
        std::vector<float> startAlphas;
        Engine::Tween moveTween;
    };

    struct LaneSlots {
        Side side = Side::Left;
        // Top to bottom.
        std::vector<Engine::Ref<Engine::SceneObject>> ballSlots;
        // World points a ball leaving this lane follows.
        std::vector<Engine::Ref<Engine::SceneObject>> transferPathToOther;
        // The scene builder leaves this false and places the transfer points as objects of their
        // own, outside the lane's slots.
        bool transferPathLocalSpace = false;
        // Start to end.
        std::vector<Engine::Ref<Engine::SceneObject>> vehiclePathPoints;
        Engine::Ref<Engine::SceneObject> endAnchor;
    };

    struct Vehicle {
        // Index 0 is the head; each further segment follows the one before.
        std::vector<Engine::Ref<Engine::SceneObject>> segments;
        Engine::Ref<Tools::TriggerEmitter> triggerEmitter;
        float moveDuration = 1.2f;
        Engine::Ease moveEase = Engine::Ease::Linear;
        // The scene builder does not set this, so the default is what counts. It equals the 0.28
        // at which the builder lays out the segments; change both together, or the train's spacing
        // at rest will differ from this value.
        float segmentSpacing = 0.28f;
        std::vector<Engine::Ref<AnimationTrigger>> endRingFx;
        Engine::Ref<AnimationTrigger> failRingFx;
        // The scene builder adds one entry per segment, in segment order, so an index here matches
        // the same index in segments.
        std::vector<Engine::Ref<AutoColorTween>> colorTweens;
        Engine::Color failColor{1.0f, 0.0f, 0.0f, 1.0f};
        std::vector<glm::vec3> startPos;
        std::vector<glm::quat> startRot;
        bool resetFollowPath = true;
        float resetMoveDuration = 0.35f;
        Engine::Ease resetMoveEase = Engine::Ease::InOutSine;
    };

    ArrowButton leftArrow;
    // Only side differs from the defaults. Assigning a whole ArrowButton later replaces side as
    // well, so the new value must carry Side::Right itself.
    ArrowButton rightArrow{.side = Side::Right};
    LaneSlots leftLane;
    LaneSlots rightLane{.side = Side::Right};
    std::vector<Ball> balls;
    float tapPunch = 0.18f;
    float tapPunchDur = 0.12f;
    float travelDuration = 0.32f;
    Engine::Ease travelEase = Engine::Ease::InOutSine;
    float explodeDrop = 1.2f;
    float explodeDur = 0.25f;
    Engine::Ease explodeEase = Engine::Ease::InQuad;
    Vehicle vehicle;
    VehicleFeel vehicleFeel;
    float failDelay = 0.18f;
    float resetDelay = 0.25f;
    std::string train_Whistle_SFX;
    std::string poof_Explosion_Pop_SFX;
    std::string move_Whoosh_Short_SFX;
    std::string ding_Small_Bell_SFX;

    State CurrentState() const { return _state; }
    bool Locked() const { return _locked; }
    // The ball in a lane's slot, or none.
    const Ball* BallAt(Side side, int slot) const;
    // Returns a pointer, not a reference, so callers need to allow for a side that has no path.
    const PathCache* PathOf(Side side) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Side Other(Side side) { return side == Side::Left ? Side::Right : Side::Left; }
    LaneSlots& GetLaneSlots(Side side) { return side == Side::Left ? leftLane : rightLane; }
    // Returns a reference to the stored vector, so changes made through it alter the lane itself.
    std::vector<int>& LaneOf(Side side) { return _lane[static_cast<size_t>(side)]; }

    void InitLaneArrays();
    void CacheBallStartData();
    void CacheVehicleStartData();
    void BuildColliderMap();
    void HookTools();
    void AssignInitialSlotsByNearest();
    void CacheInitialArrangement();
    void LayoutLaneInstant(Side side);
    void LayoutAllBallsInstant();
    void BuildVehiclePathCaches();
    void SetTapEnabled(bool on);

    void OnBallClicked(int ball);
    void MoveBallToOtherLane_FollowLine(int ball);
    void CloseGapByPullingDown_FromTopIsIndex0(Side side, int freed);
    bool PushUpToMakeBottomEmpty_FromTopIsIndex0(Side side);
    std::vector<glm::vec3> BuildTransferPathWorldPoints(const LaneSlots& lane, const glm::vec3& from,
                                                        const glm::vec3& to) const;
    void AnimateLaneToSlots(Side side, float duration, Engine::Ease ease, float delay);

    void OnArrowPressed(Side side);
    void StartVehicle(Side side);
    void UpdateVehicleAlongCachedPath_Extended(const PathCache& cache, float normalizedT);
    void OnVehicleTriggerEnter(Engine::Collider2D& other);
    void ExplodeBall(int ball);
    void FailSequence();
    void SuccessSequence();
    void ResetToInitial();
    void RestoreBallVisual(Ball& ball);
    void ResetVehicleFollowPathToStart(Side side);
    void SnapVehicleToStart();

    // The segments' poses, for the path follower, and back onto the segments.
    size_t ReadSegments(std::array<SegmentPose, 16>& buffer, std::vector<SegmentPose>& overflow,
                        std::span<SegmentPose>& poses) const;
    void WriteSegments(std::span<const SegmentPose> poses);

    State _state = State::Idle;
    bool _locked = false;
    // Indexed by Side, 0 for left and 1 for right; LaneOf does the cast.
    std::array<std::vector<int>, 2> _lane;
    // Keyed by collider address, which turns a contact's collider into a ball without a search
    // through all of them. The keys do not keep the colliders alive, so an entry is only
    // meaningful while its collider exists.
    std::map<const Engine::Collider2D*, int> _colToBall;
    Engine::Tween _moveTween;
    Engine::Tween _resetTween;
    Engine::Tween _unlockTween;
    Side _lastVehicleSide = Side::Left;
    Engine::Tween _vehicleResetTween;
    // One entry per Side. An entry is empty until a path has been built for it, so test it before
    // use.
    std::array<std::optional<PathCache>, 2> _vehiclePathCache;
    // Does not own the cache. It has to be cleared or set again before the cache it points to is
    // rebuilt or destroyed.
    const PathCache* _activeVehicleCache = nullptr;
    VehicleTrip _trip;
    VehicleReturn _return;
};

}  // namespace Plumwick::Levels
