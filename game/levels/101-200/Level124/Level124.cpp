/*
 * Runs a puzzle of balls dragged onto three orbits. Start looks up components and subscribes to
 * drags and orbit triggers; trigger events record which orbits a dragged ball touches, and the end
 * of a drag uses that record to pick an orbit, place the ball and check the counts. Update then
 * moves the placed balls. Too many balls on one orbit leads through TriggerFail and ResetLevel,
 * with isResetting holding off drops and repeated failures until the balls are back. Orbits keep
 * pointers into the balls vector, so it must not be resized once play starts.
 */
#include "game/levels/101-200/Level124/Level124.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float PI = 3.14159265358979f;
constexpr float DEG_TO_RAD = PI / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / PI;
constexpr int WHOLE_TURN = 360;

// Degrees brought into [0, 360) and then to (-180, 180].
float SignedDelta(float degrees) {
    // fmod keeps the sign of its input, hence the shift for negatives: -190 becomes 170, and 340
    // becomes -20. Angles that have grown past a full turn compare correctly too.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
}

void PlayRing(const Level124::Ball& ball) {
    if (AnimationTrigger* ring = ball.ringAnimation.Get()) {
        ring->TriggerAnimation();
    }
}

void SetDraggable(const Level124::Ball& ball, bool active) {
    if (Tools::Dragger* dragger = ball.dragger.Get()) {
        dragger->isActive = active;
    }
}

}  // namespace

float Level124::FindBestAngle(float preferred, const std::vector<float>& others, float minAngle) {
    if (others.empty()) {
        return preferred;
    }
    bool found = false;
    float best = preferred;
    float bestDistance = 0.0f;
    // Tries every whole-degree offset counter-clockwise. With preferred 0, another ball at 10 and
    // a minimum of 25, both 35 and 345 are free; 345 wins as it is only 15 away. The result isn't
    // wrapped, so it can exceed 360.
    for (int i = 0; i < WHOLE_TURN; ++i) {
        const float candidate = preferred + static_cast<float>(i);
        const bool tooClose = std::any_of(others.begin(), others.end(), [&](float other) {
            return std::fabs(SignedDelta(candidate - other)) < minAngle;
        });
        if (tooClose) {
            continue;
        }
        const float distance = std::fabs(SignedDelta(candidate - preferred));
        // The strict comparison keeps the earlier candidate on a tie, so an offset of 20 beats one
        // of 340.
        if (!found || distance < bestDistance) {
            found = true;
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

void Level124::Start() {
    // A ball already here blocks less than 150 degrees of the circle, so a second one, which
    // overfills the orbit in this level, still finds a place.
    InitializeOrbit(orbitInside, INSIDE_MIN_ANGLE);
    InitializeOrbit(orbitMiddle, MIDDLE_MIN_ANGLE);
    InitializeOrbit(orbitOutside, OUTSIDE_MIN_ANGLE);
    // Sized before the subscriptions below, because the trigger handlers index it by ball.
    ballCurrentTriggers.assign(balls.size(), {});
    for (size_t i = 0; i < balls.size(); ++i) {
        Ball& ball = balls[i];
        Engine::Transform* root = ball.root.Get();
        if (root == nullptr) {
            continue;
        }
        ball.dragger = root->GetSceneObject().GetComponent<Tools::Dragger>();
        // The ring is looked up on the first child only; a ball without children gets null, which
        // PlayRing accepts.
        ball.ringAnimation = root->ChildCount() > 0
                                 ? root->GetChild(0).GetSceneObject().GetComponent<AnimationTrigger>()
                                 : nullptr;
        // ResetLevel returns the ball to this position, so it has to be read before any drag.
        ball.initialPosition = root->Position();
        ball.collider = root->GetSceneObject().GetComponent<Engine::Collider2D>();
        if (Tools::Dragger* dragger = ball.dragger.Get()) {
            // Captures the index, which selects both the ball and its entry in
            // ballCurrentTriggers.
            dragger->onDragEnded.Subscribe([this, i] { OnDragEnd(i); });
        }
    }
    for (Orbit* orbit : {&orbitInside, &orbitMiddle, &orbitOutside}) {
        if (Tools::TriggerEmitter* emitter = orbit->triggerEmitter.Get()) {
            emitter->onTriggerEnter2D.Subscribe(
                [this, orbit](Engine::Collider2D& other) { OnOrbitEntered(*orbit, other); });
            emitter->onTriggerExit2D.Subscribe(
                [this, orbit](Engine::Collider2D& other) { OnOrbitExited(*orbit, other); });
        }
    }
    isLevelActive = true;
}

void Level124::InitializeOrbit(Orbit& orbit, float minAngle) {
    Engine::Transform* root = orbit.root.Get();
    if (root == nullptr) {
        return;
    }
    orbit.triggerEmitter = root->GetSceneObject().GetComponent<Tools::TriggerEmitter>();
    orbit.center = root;
    if (const auto* circle = root->GetSceneObject().GetComponent<Engine::CircleCollider2D>()) {
        // Only the x scale counts, so the orbit is taken as evenly scaled. Without a circle
        // collider the radius keeps its earlier value, 0 by default, and then the distance test
        // for drops can't choose this orbit.
        orbit.radius = circle->Radius() * root->LocalScale().x;
    }
    orbit.minAngleBetweenBalls = minAngle;
}

void Level124::Update() {
    // Speeds are in degrees per second but currentAngle is in radians. The default speed of 30
    // gives a full turn in 12 seconds, and balls with equal speeds keep their spacing.
    const float step = Engine::Time::DeltaTime() * DEG_TO_RAD;
    for (Ball& ball : balls) {
        Engine::Transform* root = ball.root.Get();
        // A falling ball has isInOrbit cleared, so this loop no longer overwrites the position its
        // tween sets.
        if (!ball.isInOrbit || ball.currentOrbit == nullptr || root == nullptr) {
            continue;
        }
        ball.currentAngle += ball.orbitSpeed * step;
        root->SetPosition(OrbitPoint(*ball.currentOrbit, ball.currentAngle));
    }
}

glm::vec3 Level124::OrbitPoint(const Orbit& orbit, float angle) const {
    const glm::vec3 centre = orbit.center.Get() != nullptr ? orbit.center->Position() : glm::vec3(0.0f);
    // Balls circle at a fraction of the trigger radius: 1.15 with a multiplier of 0.75 gives
    // 0.8625.
    const float distance = orbit.radius * orbitRadiusMultiplier;
    return centre + glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * distance;
}

Level124::Ball& Level124::FindBallByCollider(const Engine::Collider2D& collider) {
    const Engine::Transform& transform = collider.GetTransform();
    for (Ball& ball : balls) {
        const Engine::Transform* root = ball.root.Get();
        // A collider on a child object also counts as its ball. Callers must make sure that balls
        // isn't empty, because the fallback takes the first element.
        if (ball.collider.Get() == &collider || (root != nullptr && transform.IsChildOf(*root))) {
            return ball;
        }
    }
    return balls.front();
}

void Level124::OnOrbitEntered(Orbit& orbit, Engine::Collider2D& other) {
    if (balls.empty()) {
        return;
    }
    Ball& ball = FindBallByCollider(other);
    const Tools::Dragger* dragger = ball.dragger.Get();
    // Only a ball in the hand collects orbits; one that is already circling passes through
    // triggers without being recorded.
    if (ball.isInOrbit || dragger == nullptr || !dragger->IsDragging()) {
        return;
    }
    // The position in the vector is the ball's index, recovered by pointer subtraction; this works
    // because ball refers to an element of balls.
    std::vector<const Orbit*>& touching = ballCurrentTriggers[static_cast<size_t>(&ball - balls.data())];
    if (std::find(touching.begin(), touching.end(), &orbit) == touching.end()) {
        touching.push_back(&orbit);
    }
}

void Level124::OnOrbitExited(Orbit& orbit, Engine::Collider2D& other) {
    if (balls.empty()) {
        return;
    }
    Ball& ball = FindBallByCollider(other);
    if (ball.isInOrbit) {
        return;
    }
    std::vector<const Orbit*>& touching = ballCurrentTriggers[static_cast<size_t>(&ball - balls.data())];
    touching.erase(std::remove(touching.begin(), touching.end(), &orbit), touching.end());
}

void Level124::OnDragEnd(size_t index) {
    Ball& ball = balls[index];
    // Drops are ignored after a win, during a reset and for a ball that is already placed.
    if (!isLevelActive || ball.isInOrbit || isResetting) {
        return;
    }
    // A full orbit isn't refused here: placing one ball too many is what sets off the failure.
    if (Orbit* orbit = FindBestOrbitForBall(index)) {
        PlaceBallInOrbit(ball, *orbit);
        CheckWinCondition();
    } else if (Tools::Dragger* dragger = ball.dragger.Get()) {
        dragger->ResetPosition();
    }
    // Cleared only after the orbit has been chosen, since FindBestOrbitForBall reads this list.
    ballCurrentTriggers[index].clear();
}

Level124::Orbit* Level124::FindBestOrbitForBall(size_t index) {
    const std::vector<const Orbit*>& touching = ballCurrentTriggers[index];
    if (!touching.empty()) {
        // The triggers are nested circles, so a ball near the centre can touch all three; going
        // from the inside out picks the innermost.
        for (Orbit* orbit : {&orbitInside, &orbitMiddle, &orbitOutside}) {
            if (std::find(touching.begin(), touching.end(), orbit) != touching.end()) {
                return orbit;
            }
        }
    }
    const Engine::Transform* root = balls[index].root.Get();
    if (root == nullptr) {
        return nullptr;
    }
    const auto distanceTo = [&](const Orbit& orbit) {
        return orbit.center.Get() != nullptr ? glm::length(root->Position() - orbit.center->Position())
                                             : INFINITY;
    };
    // Fallback for a drop without a recorded touch. A missing centre counts as infinitely far and
    // is never chosen.
    const float dIn = distanceTo(orbitInside);
    const float dMid = distanceTo(orbitMiddle);
    const float dOut = distanceTo(orbitOutside);
    // When the centres coincide the distances tie and reach decides: with radii 1.15, 1.7 and
    // 2.35, a drop at 1.5 is beyond 1.38 but within 2.04, so it goes to the middle orbit.
    if (dIn <= dOut && dIn <= dMid && dIn < DROP_REACH * orbitInside.radius) {
        return &orbitInside;
    }
    if (dMid <= dOut && dMid < DROP_REACH * orbitMiddle.radius) {
        return &orbitMiddle;
    }
    if (dOut < DROP_REACH * orbitOutside.radius) {
        return &orbitOutside;
    }
    return nullptr;
}

void Level124::PlaceBallInOrbit(Ball& ball, Orbit& orbit) {
    Engine::Transform* root = ball.root.Get();
    ball.currentOrbit = &orbit;
    ball.isInOrbit = true;
    orbit.balls.push_back(&ball);
    glm::vec3 direction{0.0f};
    if (root != nullptr && orbit.center.Get() != nullptr) {
        direction = root->Position() - orbit.center->Position();
        direction.z = 0.0f;
        // Normalising a zero vector would give NaN. A ball dropped right on the centre keeps a
        // zero direction instead, and atan2(0, 0) makes its preferred angle 0.
        direction = glm::length(direction) > 0.00001f ? glm::normalize(direction) : glm::vec3(0.0f);
    }
    const float preferred = std::atan2(direction.y, direction.x) * RAD_TO_DEG;
    std::vector<float> others;
    for (const Ball* other : orbit.balls) {
        // The ball is already in the orbit's list, so it must be left out or it would block its
        // own angle.
        if (other != &ball) {
            others.push_back(other->currentAngle * RAD_TO_DEG);
        }
    }
    ball.currentAngle = FindBestAngle(preferred, others, orbit.minAngleBetweenBalls) * DEG_TO_RAD;
    if (root != nullptr) {
        root->SetPosition(OrbitPoint(orbit, ball.currentAngle));
    }
    SetDraggable(ball, false);
    PlayRing(ball);
    // The delay leaves time for the ring before everything falls. No win can slip in meanwhile, as
    // CheckWinCondition needs exact counts.
    if (static_cast<int>(orbit.balls.size()) > orbit.targetCount) {
        ExtensionMethods::WaitAndDo(*this, ringAppearDuration, [this] { TriggerFail(); });
    }
}

void Level124::CheckWinCondition() {
    if (isResetting) {
        return;
    }
    for (const Orbit* orbit : {&orbitOutside, &orbitMiddle, &orbitInside}) {
        if (static_cast<int>(orbit->balls.size()) != orbit->targetCount) {
            return;
        }
    }
    // Stops further placing, so a spare ball can't upset the finished counts. Update doesn't read
    // this flag, and the balls keep circling.
    isLevelActive = false;
    for (const Ball& ball : balls) {
        if (ball.isInOrbit) {
            PlayRing(ball);
        }
    }
    Win(0.5f, 2.5f);
}

void Level124::TriggerFail() {
    // Two overfilling drops in quick succession each schedule a failure; the later call ends here
    // if the reset is already under way.
    if (isResetting) {
        return;
    }
    isLevelActive = false;
    isResetting = true;
    for (Ball& ball : balls) {
        // Must be cleared before the fall, or Update would pull the ball back onto its orbit in
        // the next frame.
        ball.isInOrbit = false;
        SetDraggable(ball, false);
        if (Engine::Transform* root = ball.root.Get()) {
            Engine::Tweens::Kill(*root);
            Engine::TransformTweens::MoveY(*root, root->Position().y - fallDistance, fallDuration)
                .SetEase(Engine::Ease::InQuad);
        }
    }
    ExtensionMethods::WaitAndDo(*this, fallDuration + resetDelay, [this] { ResetLevel(); });
}

void Level124::ResetLevel() {
    isResetting = true;
    for (std::vector<const Orbit*>& touching : ballCurrentTriggers) {
        touching.clear();
    }
    for (Orbit* orbit : {&orbitInside, &orbitMiddle, &orbitOutside}) {
        // The orbits still listed their balls during the fall; emptying them here starts the
        // counts from zero.
        orbit->balls.clear();
    }
    for (Ball& ball : balls) {
        ball.currentOrbit = nullptr;
        ball.isInOrbit = false;
        Engine::Transform* root = ball.root.Get();
        if (root == nullptr) {
            continue;
        }
        Engine::Tweens::Kill(*root);
        root->SetPosition(ball.initialPosition);
        if (auto* sprite = root->GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
            Engine::Color color = sprite->GetColor();
            color.a = 0.0f;
            sprite->SetColor(color);
            // The callback gets its own copy of the reference and checks it on completion, since
            // the object may be gone by then.
            const Engine::Ref<AnimationTrigger> ring = ball.ringAnimation;
            Engine::RendererTweens::Fade(*sprite, 1.0f, fadeInDuration)
                .SetEase(Engine::Ease::InQuad)
                .OnComplete([ring] {
                    if (AnimationTrigger* trigger = ring.Get()) {
                        trigger->TriggerAnimation();
                    }
                });
        }
    }
    // Waits for the fade and both ring phases, 0.4 + 0.4 + 0.3 = 1.1 seconds with this level's
    // settings, before balls can be dragged again.
    ExtensionMethods::WaitAndDo(*this, fadeInDuration + ringAppearDuration + ringFadeOutDuration, [this] {
        isResetting = false;
        isLevelActive = true;
        for (const Ball& ball : balls) {
            SetDraggable(ball, true);
        }
    });
}

}  // namespace Plumwick::Levels
