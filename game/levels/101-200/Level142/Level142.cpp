/*
 * Runs a level in which the player drags and turns walls until they close in a wandering ball.
 * Start wires up the walls and their ends, sets the ball moving and starts a looping sound;
 * trigger events then keep a count of contacts for each wall end. Update tests at intervals
 * whether enough ends are connected and whether walls stand on all four sides of the ball's
 * starting point. Walls rest as kinematic bodies and become dynamic while dragged or while being
 * pushed out of an overlap. Releasing or turning a wall brings it back to a right angle.
 */
#include "game/levels/101-200/Level142/Level142.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float HALF_SIDE_TOLERANCE = 45.0f;
// Marks a wall with no first press waiting. Times since start are not negative, so no real press
// can be mistaken for it.
constexpr double NOT_PRESSED = -1.0;
// Overlapping colliders looked at per wall end.
constexpr size_t OVERLAP_RESULTS = 16;

// Within 45 degrees, strictly.
bool Near(float angle, float target) {
    return std::fabs(angle - target) < HALF_SIDE_TOLERANCE;
}

// The velocities are cleared as well, because a kinematic body goes on moving with whatever
// velocity it has left.
void Settle(Engine::Rigidbody2D& body) {
    body.SetBodyType(Engine::RigidbodyType2D::Kinematic);
    body.SetVelocity({0.0f, 0.0f});
    body.SetAngularVelocity(0.0f);
}

void SetTraceEnabled(Tools::DraggerWithPhysics& wall, bool enabled) {
    if (Tools::TraceMaker* trace = wall.GetComponent<Tools::TraceMaker>()) {
        trace->SetEnabled(enabled);
    }
}

// A wall collider of another wall: never the end itself, nor a piece of the end's own wall.
bool CountsForEnd(const Engine::Collider2D& other, const Tools::TriggerEmitter& end) {
    const Engine::SceneObject& object = other.GetSceneObject();
    return object.CompareTag(Level142::WALL_TAG) && &object != &end.GetSceneObject() &&
           other.GetTransform().Parent() != end.GetTransform().Parent();
}

}  // namespace

// Tells which side of the centre a wall closes. Near 90 or 270 degrees it can only be above or
// below, near 0 or 180 only right or left. Exactly between two directions, as at 45 degrees, it
// closes none. A wall level with the centre counts as Below or Left, since the comparisons are
// strict.
Level142::WallSide Level142::SideOf(float angleDegrees, glm::vec2 wall, glm::vec2 centre) {
    // Brings the angle into 0 to 360: -90 gives -90 + 360 = 270.
    const float angle = std::clamp(angleDegrees - std::floor(angleDegrees / 360.0f) * 360.0f, 0.0f, 360.0f);
    if (Near(angle, 90.0f) || Near(angle, 270.0f)) {
        return wall.y > centre.y ? WallSide::Above : WallSide::Below;
    }
    // 360 is tested as well as 0, because 350 degrees is 10 away from 360 but 350 away from 0.
    if (Near(angle, 0.0f) || Near(angle, 180.0f) || Near(angle, 360.0f)) {
        return wall.x > centre.x ? WallSide::Right : WallSide::Left;
    }
    return WallSide::None;
}

// Needs both enough connected ends and at least one wall on each of the four sides. Further walls
// on a side already closed change nothing.
bool Level142::IsEnclosed(int connectedEnds, std::span<const WallPose> walls, glm::vec2 centre) {
    if (connectedEnds < CONNECTED_ENDS_NEEDED) {
        return false;
    }
    // One slot per result of SideOf, including None, so a slanted wall needs no special case: it
    // marks a slot that is not read below.
    std::array<bool, 5> closed{};
    for (const WallPose& wall : walls) {
        closed[static_cast<size_t>(SideOf(wall.angleDegrees, wall.position, centre))] = true;
    }
    return closed[static_cast<size_t>(WallSide::Above)] && closed[static_cast<size_t>(WallSide::Below)] &&
           closed[static_cast<size_t>(WallSide::Right)] && closed[static_cast<size_t>(WallSide::Left)];
}

// Rounds to the nearest quarter turn, so 93 becomes 90 and 350 becomes 360. In the default
// rounding mode a tie goes to the even multiple: 45 gives 0 and 135 gives 180.
float Level142::RightAngleOf(float angleDegrees) {
    return 90.0f * std::nearbyint(angleDegrees / 90.0f);
}

// Counts ends, not contacts: an end that touches two walls adds one.
int Level142::ConnectedEnds() const {
    return static_cast<int>(std::count_if(_triggerConnections.begin(), _triggerConnections.end(),
                                          [](const auto& entry) { return entry.second > 0; }));
}

void Level142::Start() {
    // Taken before the ball starts to move. It is both the centre of its wandering and the centre
    // for the enclosure test.
    _ballInitialPosition = ball ? ball->GetTransform().Position() : glm::vec3(0.0f);
    const Engine::Ref<Level142> self(this);
    for (const Engine::Ref<Tools::DraggerWithPhysics>& ref : walls) {
        Tools::DraggerWithPhysics* wall = ref.Get();
        if (wall == nullptr) {
            continue;
        }
        // Needed before the first press: a missing entry would be created as 0, and a press soon
        // after time zero would then pass for the second of a pair.
        _lastClickTimes[wall] = NOT_PRESSED;
        if (Tools::Toucher* toucher = wall->GetComponent<Tools::Toucher>()) {
            Keep(toucher->onPress.Listen([self, ref] {
                if (self && ref) {
                    self->OnWallClicked(*ref.Get());
                }
            }));
        }
        // A dragged wall has to be dynamic so that other bodies can stop it; OnWallDragEnded makes
        // it kinematic again.
        Keep(wall->onDragStarted.Listen([ref] {
            if (ref) {
                if (Engine::Rigidbody2D* body = ref->GetComponent<Engine::Rigidbody2D>()) {
                    body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
                }
            }
        }));
        Keep(wall->onDragEnded.Listen([self, ref] {
            if (self && ref) {
                self->OnWallDragEnded(*ref.Get());
            }
        }));
        if (Engine::Rigidbody2D* body = wall->GetComponent<Engine::Rigidbody2D>()) {
            body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        }
        for (Tools::TriggerEmitter* end :
             wall->GetSceneObject().GetComponentsInChildren<Tools::TriggerEmitter>(true)) {
            const Engine::Ref<Tools::TriggerEmitter> endRef(end);
            Keep(end->onTriggerEnter2D.Listen([self, endRef](Engine::Collider2D& other) {
                if (self && endRef) {
                    self->OnEndEntered(other, *endRef.Get());
                }
            }));
            Keep(end->onTriggerExit2D.Listen([self, endRef](Engine::Collider2D& other) {
                if (self && endRef) {
                    self->OnEndExited(other, *endRef.Get());
                }
            }));
        }
    }
    StartBallMovement();
    _nextCheckTime = Engine::Time::TimeSinceStart() + FIRST_CHECK_DELAY;
    Kit::PlaySoundOnce(subBassLoopSFX);
}

// Ends the looping sound when the level is switched off without a win; a win stops it in
// CheckWinCondition.
void Level142::OnDisable() {
    StopSubBassLoop();
}

void Level142::StopSubBassLoop() const {
    if (!subBassLoopSFX.empty()) {
        Engine::Audio::StopAllOfSound(subBassLoopSFX);
    }
}

// The test collects the pose of every wall, so it runs at intervals instead of every frame.
void Level142::Update() {
    const double now = Engine::Time::TimeSinceStart();
    if (now < _nextCheckTime) {
        return;
    }
    if (IsLevelEnclosed()) {
        CheckWinCondition();
    }
    // Counted from now rather than from the time that was due, so a long frame is not followed by
    // a burst of checks.
    _nextCheckTime = now + CHECK_INTERVAL;
}

// Walls that no longer exist are left out. The centre is the ball's starting point, so its
// wandering does not affect the result.
bool Level142::IsLevelEnclosed() const {
    std::vector<WallPose> poses;
    for (const Engine::Ref<Tools::DraggerWithPhysics>& wall : walls) {
        if (wall) {
            const Engine::Transform& transform = wall->GetTransform();
            poses.push_back({transform.EulerAngles().z, glm::vec2(transform.Position())});
        }
    }
    return IsEnclosed(ConnectedEnds(), poses, glm::vec2(_ballInitialPosition));
}

void Level142::CheckWinCondition() {
    if (!IsLevelEnclosed()) {
        return;
    }
    // Set before the ball is stopped, because StartBallMovement reads it and then begins no
    // further move.
    _hasWon = true;
    StopSubBassLoop();
    if (Engine::SceneObject* wandering = ball.Get()) {
        // The running move has to end first, or it would carry the ball away from the centre
        // again.
        Engine::Tweens::Kill(wandering->GetTransform());
        wandering->GetTransform().SetPosition(_ballInitialPosition);
    }
    for (const Engine::Ref<Tools::DraggerWithPhysics>& wall : walls) {
        if (wall) {
            wall->ForceDragStop();
        }
    }
    Win(0.5f, 2.0f);
}

// Sends the ball to a random point and calls itself when the ball arrives, which keeps it
// wandering until the win. Each target is measured from the starting point, not from the present
// position, so the ball does not drift away.
void Level142::StartBallMovement() {
    Engine::SceneObject* wandering = ball.Get();
    if (_hasWon || wandering == nullptr) {
        return;
    }
    glm::vec2 direction = Engine::Random::InsideUnitCircle();
    const float length = std::hypot(direction.x, direction.y);
    // Scaled to length 1, so every target lies ballMaxDistance from the start: (0.3, 0.4) has
    // length 0.5 and becomes (0.6, 0.8). A vector too short to divide by gives zero, and the ball
    // then heads for its starting point.
    direction = length > 1e-5f ? direction / length : glm::vec2(0.0f);
    const glm::vec3 target{_ballInitialPosition.x + direction.x * ballMaxDistance,
                           _ballInitialPosition.y + direction.y * ballMaxDistance, _ballInitialPosition.z};
    const Engine::Ref<Level142> self(this);
    Engine::TransformTweens::Move(wandering->GetTransform(), target, ballMovementInterval)
        .SetEase(Engine::Ease::InOutSine)
        .OnComplete([self] {
            if (self) {
                self->StartBallMovement();
            }
        });
}

// Two presses on the same wall within doubleClickThreshold, limit included, turn it. With a
// threshold of 0.3, presses at 1.0 and 1.2 turn the wall, while presses at 1.0 and 1.5 do not and
// the later one becomes the new first press.
void Level142::OnWallClicked(Tools::DraggerWithPhysics& wall) {
    const double now = Engine::Time::TimeSinceStart();
    double& last = _lastClickTimes[&wall];
    if (last != NOT_PRESSED && now - last <= doubleClickThreshold) {
        // Forgetting the pair makes a third quick press start a new pair instead of turning the
        // wall again.
        last = NOT_PRESSED;
        RotateWall(wall);
        return;
    }
    last = now;
}

void Level142::RotateWall(Tools::DraggerWithPhysics& wall) {
    // The flag belongs to the level, so one wall turns at a time and a double press on another
    // meanwhile has no effect.
    if (_isRotating) {
        return;
    }
    _isRotating = true;
    // Dragging is switched off for the turn and comes back in the completion callback.
    wall.SetEnabled(false);
    Kit::PlaySoundOnce(switchSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    wall.ForceDragStop();
    Engine::Transform& transform = wall.GetTransform();
    Engine::Tweens::Kill(transform);
    SetTraceEnabled(wall, true);
    const float z = transform.EulerAngles().z;
    // Adds a quarter turn and rounds to a right angle, so a slightly tilted wall also ends
    // straight: 92 + 90 = 182 gives 180, and 270 gives 360.
    const float target = 90.0f * std::nearbyint((z + 90.0f) / 90.0f);
    const Engine::Ref<Level142> self(this);
    const Engine::Ref<Tools::DraggerWithPhysics> ref(&wall);
    Engine::TransformTweens::Rotate(transform, {0.0f, 0.0f, target}, rotationDuration)
        .OnComplete([self, ref] {
            Level142* level = self.Get();
            Tools::DraggerWithPhysics* turned = ref.Get();
            if (level == nullptr || turned == nullptr) {
                return;
            }
            SetTraceEnabled(*turned, false);
            Engine::Transform& turnedTransform = turned->GetTransform();
            // Removes any small remainder left by the tween. It comes before the overlap check,
            // which depends on where the ends finally lie.
            turnedTransform.SetEulerAngles({0.0f, 0.0f, RightAngleOf(turnedTransform.EulerAngles().z)});
            level->CheckAndResolveOverlap(*turned);
            level->_isRotating = false;
            turned->SetEnabled(true);
        });
}

// A dynamic wall can be tilted by collisions during the drag, so it is stopped first and then set
// to the nearest right angle.
void Level142::OnWallDragEnded(Tools::DraggerWithPhysics& wall) {
    if (Engine::Rigidbody2D* body = wall.GetComponent<Engine::Rigidbody2D>()) {
        Settle(*body);
    }
    Engine::Transform& transform = wall.GetTransform();
    transform.SetEulerAngles({0.0f, 0.0f, RightAngleOf(transform.EulerAngles().z)});
}

// After a turn, an end may lie inside an obstacle or another wall. The body is then made dynamic
// for OVERLAP_PUSH_SECONDS, so that physics can push it out, and settled again. Without a body
// there is nothing to push.
void Level142::CheckAndResolveOverlap(Tools::DraggerWithPhysics& wall) {
    Engine::Rigidbody2D* body = wall.GetComponent<Engine::Rigidbody2D>();
    Engine::Transform& transform = wall.GetTransform();
    if (body == nullptr) {
        return;
    }
    // Looks at no more than the first two children, so a wall's ends must come first among them; a
    // child without a collider is passed over.
    for (int child = 0; child < std::min(2, transform.ChildCount()); ++child) {
        const Engine::Collider2D* end =
            transform.GetChild(child).GetSceneObject().GetComponent<Engine::Collider2D>();
        if (end == nullptr) {
            continue;
        }
        std::array<Engine::Collider2D*, OVERLAP_RESULTS> found{};
        const int count = end->OverlapCollider(Engine::ContactFilter2D::NoFilter(), found);
        for (int i = 0; i < count; ++i) {
            const Engine::Collider2D& other = *found[static_cast<size_t>(i)];
            // The wall's own bar lies under its ends and is no obstacle to itself.
            if (other.AttachedRigidbody() == body) {
                continue;
            }
            const Engine::SceneObject& object = other.GetSceneObject();
            if (!object.CompareTag(OBSTACLE_TAG) && !object.CompareTag(WALL_TAG)) {
                continue;
            }
            body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
            const Engine::Ref<Engine::Rigidbody2D> pushed(body);
            ExtensionMethods::WaitAndDo(*this, OVERLAP_PUSH_SECONDS, [pushed] {
                if (Engine::Rigidbody2D* settled = pushed.Get()) {
                    Settle(*settled);
                }
            });
            // One push moves the whole wall, so the first overlap found is enough; going on would
            // start a second timer for the same body.
            return;
        }
    }
}

void Level142::OnEndEntered(Engine::Collider2D& other, Tools::TriggerEmitter& end) {
    if (!CountsForEnd(other, end)) {
        return;
    }
    // A new entry starts at zero, so the first contact makes it one. The key is the end's object,
    // which keeps the two ends of a wall apart.
    ++_triggerConnections[&end.GetSceneObject()];
}

void Level142::OnEndExited(Engine::Collider2D& other, Tools::TriggerEmitter& end) {
    if (!CountsForEnd(other, end)) {
        return;
    }
    const auto entry = _triggerConnections.find(&end.GetSceneObject());
    // An exit with no counted entry is ignored, so no count can fall below zero.
    if (entry == _triggerConnections.end()) {
        return;
    }
    // An end touched by two walls goes from 2 to 1 when one leaves and stays connected; when the
    // other leaves, its entry is removed.
    if (--entry->second < 1) {
        _triggerConnections.erase(entry);
    }
}

}  // namespace Plumwick::Levels
