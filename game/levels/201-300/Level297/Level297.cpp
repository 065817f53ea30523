/*
 * Runs the wall puzzle by watching each wall's dragger from frame to frame. A drag that begins on
 * the supply spot leaves a fresh copy behind; a drag that ends leads to a touch test against the
 * balls. A touch breaks the wall and starts the timed reset, while a clear drop leads to the check
 * that every pair of balls is separated. _isResetting and _isLevelComplete close the frame loop
 * and the win check, so neither outcome can run into the other. Awake has to record the starting
 * poses first, because both the copies and the reset are built from them.
 */
#include "game/levels/201-300/Level297/Level297.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

// Largest gap, in world units, that still counts as the wall touching a ball.
constexpr float TOUCH_DISTANCE = 0.001f;
constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;
const Engine::Color WIN_COLOR{0.3137255f, 0.7882353f, 0.5058824f, 1.0f};  // #50C981

// Children are found by position, so their order matters: a ball has its reaction at 0, a wall its
// look at 1 and its pieces at 2. Too few children gives null, which the callers skip.
Engine::SceneObject* ChildOf(const Engine::Transform& parent, int index) {
    return parent.ChildCount() > index ? &parent.GetChild(index).GetSceneObject() : nullptr;
}

void PlayReaction(const Engine::Transform& ball) {
    if (Engine::SceneObject* first = ChildOf(ball, 0)) {
        if (AnimationTrigger* reaction = first->GetComponent<AnimationTrigger>()) {
            reaction->TriggerAnimation();
        }
    }
}

}  // namespace

// q and -q are the same rotation, hence the absolute value; the upper limit keeps rounding from
// pushing acos out of its domain. A quarter turn has a dot of about 0.7071, and 2 * acos of that
// is 90 degrees. Above 0.999999, which is about 0.16 degrees, the result is 0. Both inputs must be
// unit quaternions.
float Level297::AngleBetween(const glm::quat& a, const glm::quat& b) {
    const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return dot > 0.999999f ? 0.0f : glm::degrees(2.0f * std::acos(dot));
}

void Level297::Awake() {
    for (BallItem& ball : _balls) {
        if (const Engine::Transform* root = ball.root.Get()) {
            ball.startPosition = root->Position();
            ball.startRotation = root->Rotation();
            ball.startScale = root->LocalScale();
        }
    }
    // Setups without a root or a dragger get no runtime record, so neither the frame loop nor the
    // reset knows them. Position and rotation are taken in world space but the scale is local, and
    // the reset writes them back the same way.
    for (const WallSetup& setup : _walls) {
        Engine::SceneObject* root = setup.root.Get();
        if (root == nullptr || setup.dragger.Get() == nullptr) {
            continue;
        }
        const Engine::Transform& transform = root->GetTransform();
        WallRuntime wall;
        wall.root = root;
        wall.dragger = setup.dragger;
        wall.levelStartParent = transform.Parent();
        wall.levelStartPosition = transform.Position();
        wall.levelStartRotation = transform.Rotation();
        wall.levelStartScale = transform.LocalScale();
        _wallRuntimes.push_back(wall);
    }
}

void Level297::Update() {
    if (_isResetting || _isLevelComplete) {
        return;
    }
    // Copies made in this pass wait for the next frame.
    const size_t count = _wallRuntimes.size();
    // Walls are reached by index because MakeCopyOf appends to the vector, which may move its
    // elements and would leave a reference held across the call dangling.
    for (size_t i = 0; i < count; ++i) {
        const Tools::Dragger* dragger = _wallRuntimes[i].dragger.Get();
        const bool dragging = dragger != nullptr && dragger->IsDragging();
        // True only in the first frame of a drag, and only for a wall still within tolerance of
        // its supply spot. Picking up a wall that was already placed elsewhere makes no copy.
        if (dragging && !_wallRuntimes[i].wasDragging && IsAtLevelStart(_wallRuntimes[i])) {
            MakeCopyOf(_wallRuntimes[i]);
        } else if (!dragging && _wallRuntimes[i].wasDragging) {
            _wallRuntimes[i].wasDragging = false;
            OnWallDropped(_wallRuntimes[i]);
            // The drop may have broken the wall or won the level, so the remaining walls are left
            // alone.
            if (_isResetting || _isLevelComplete) {
                return;
            }
        }
        _wallRuntimes[i].wasDragging = dragging;
    }
}

bool Level297::IsAtLevelStart(const WallRuntime& wall) const {
    const Engine::SceneObject* root = wall.root.Get();
    if (root == nullptr) {
        return false;
    }
    const Engine::Transform& transform = root->GetTransform();
    return transform.Parent() == wall.levelStartParent.Get() &&
           glm::distance(transform.Position(), wall.levelStartPosition) <= _startPositionTolerance &&
           AngleBetween(transform.Rotation(), wall.levelStartRotation) <= _startRotationTolerance;
}

// Call it only after IsAtLevelStart has passed, which guarantees a live root. The copy goes to the
// recorded pose rather than the dragged wall's current one.
void Level297::MakeCopyOf(const WallRuntime& wall) {
    Engine::SceneObject& copy = Engine::Instantiate(*wall.root.Get(), wall.levelStartParent.Get(), false);
    Engine::Transform& transform = copy.GetTransform();
    transform.SetPosition(wall.levelStartPosition);
    transform.SetRotation(wall.levelStartRotation);
    transform.SetLocalScale(wall.levelStartScale);
    // The record is copied with its starting pose, so the new wall can itself be replaced when it
    // is dragged away. Root and dragger must then point at the copy, or it would follow the old
    // wall's drag.
    WallRuntime runtime = wall;
    runtime.root = &copy;
    runtime.dragger = copy.GetComponent<Tools::Dragger>();
    runtime.wasDragging = false;
    runtime.isOriginal = false;
    // `wall` refers into this same vector, so it must not be used after this call.
    _wallRuntimes.push_back(runtime);
}

// The thud and the light haptic come with each drop, also one that breaks the wall. The first ball
// found touching settles the outcome, and a wall without a collider touches nothing and goes
// straight to the win check.
void Level297::OnWallDropped(WallRuntime& wall) {
    Engine::SceneObject* root = wall.root.Get();
    if (root == nullptr) {
        return;
    }
    const Engine::Transform* touched = nullptr;
    if (const Engine::Collider2D* wallCollider = root->GetComponent<Engine::Collider2D>()) {
        for (const BallItem& ball : _balls) {
            const Engine::Transform* ballRoot = ball.root.Get();
            const Engine::Collider2D* ballCollider =
                ballRoot != nullptr ? ballRoot->GetSceneObject().GetComponent<Engine::Collider2D>() : nullptr;
            if (ballCollider == nullptr) {
                continue;
            }
            const Engine::ColliderDistance2D gap = Engine::Physics2D::Distance(*wallCollider, *ballCollider);
            if (gap.isValid && (gap.isOverlapped || gap.distance <= TOUCH_DISTANCE)) {
                touched = ballRoot;
                break;
            }
        }
    }
    Kit::PlaySoundOnce(thudSet);
    PlayHaptic(HapticPresetType::LightImpact);
    if (touched == nullptr) {
        CheckWin();
        return;
    }
    PlayReaction(*touched);
    BreakWall(*root);
}

void Level297::BreakWall(Engine::SceneObject& wall) {
    if (_isResetting) {
        return;
    }
    const Engine::Transform& transform = wall.GetTransform();
    if (Engine::SceneObject* look = ChildOf(transform, 1)) {
        look->SetActive(false);
    }
    if (Engine::SceneObject* pieces = ChildOf(transform, 2)) {
        // The pieces are switched on before their animations are triggered. A wall without pieces
        // breaks silently, yet the field still resets.
        pieces->SetActive(true);
        Kit::PlaySoundOnce(breakHit);
        PlayHaptic(HapticPresetType::RigidImpact);
        for (Engine::Transform* piece : pieces->GetTransform().Children()) {
            if (AnimationTrigger* animation = piece->GetSceneObject().GetComponent<AnimationTrigger>()) {
                animation->TriggerAnimation();
            }
        }
    }
    StartCoroutine(ResetRoutine());
}

// Draggers are off from before the wait until everything is back in place, so no wall can be
// picked up halfway through.
Engine::Routine Level297::ResetRoutine() {
    _isResetting = true;
    for (const WallRuntime& wall : _wallRuntimes) {
        if (Tools::Dragger* dragger = wall.dragger.Get()) {
            dragger->isActive = false;
        }
    }
    co_yield Engine::Wait::Seconds(_resetDelay);
    for (const BallItem& ball : _balls) {
        Engine::Transform* root = ball.root.Get();
        if (root == nullptr) {
            continue;
        }
        root->SetPosition(ball.startPosition);
        root->SetRotation(ball.startRotation);
        root->SetLocalScale(ball.startScale);
        // Without this a ball that was moving would carry its speed away from the restored
        // position.
        if (Engine::Rigidbody2D* body = root->GetSceneObject().GetComponent<Engine::Rigidbody2D>()) {
            body->SetVelocity({0.0f, 0.0f});
            body->SetAngularVelocity(0.0f);
        }
    }
    // Walking backwards keeps the erasing simple: with originals at 0 and 1 and copies at 2 and 3,
    // removing 3 and then 2 shifts nothing that is still to be visited.
    for (size_t i = _wallRuntimes.size(); i-- > 0;) {
        WallRuntime& wall = _wallRuntimes[i];
        Engine::SceneObject* root = wall.root.Get();
        if (!wall.isOriginal) {
            if (root != nullptr) {
                Engine::Destroy(*root);
            }
            _wallRuntimes.erase(_wallRuntimes.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (root == nullptr) {
            continue;
        }
        Engine::Transform& transform = root->GetTransform();
        // The parent comes first, so that the pose set next holds under the original parent.
        transform.SetParent(wall.levelStartParent.Get(), true);
        transform.SetPosition(wall.levelStartPosition);
        transform.SetRotation(wall.levelStartRotation);
        transform.SetLocalScale(wall.levelStartScale);
        if (Engine::SceneObject* look = ChildOf(transform, 1)) {
            look->SetActive(true);
        }
        if (Engine::SceneObject* pieces = ChildOf(transform, 2)) {
            pieces->SetActive(false);
        }
        if (Tools::Dragger* dragger = wall.dragger.Get()) {
            dragger->CancelDrag(false);
        }
        // Cleared so that the next Update does not take the cancelled drag for a drop.
        wall.wasDragging = false;
    }
    for (const WallRuntime& wall : _wallRuntimes) {
        if (Tools::Dragger* dragger = wall.dragger.Get()) {
            dragger->isActive = true;
        }
    }
    _isResetting = false;
}

// Looks through all records, so a wall still lying in the supply counts just like a placed one.
bool Level297::BelongsToAWall(const Engine::Collider2D& collider) const {
    const Engine::Transform& transform = collider.GetTransform();
    return std::any_of(_wallRuntimes.begin(), _wallRuntimes.end(), [&transform](const WallRuntime& wall) {
        const Engine::SceneObject* root = wall.root.Get();
        return root != nullptr && transform.IsChildOf(root->GetTransform());
    });
}

bool Level297::AllPairsSeparated() const {
    // Starting b at a + 1 tests each pair once: three balls give 0-1, 0-2 and 1-2. Pairs with a
    // missing ball are skipped, and fewer than two balls count as separated.
    for (size_t a = 0; a < _balls.size(); ++a) {
        for (size_t b = a + 1; b < _balls.size(); ++b) {
            const Engine::Transform* first = _balls[a].root.Get();
            const Engine::Transform* second = _balls[b].root.Get();
            if (first == nullptr || second == nullptr) {
                continue;
            }
            const glm::vec3 from = first->Position();
            const glm::vec3 to = second->Position();
            const auto hits = Engine::Physics2D::LinecastAll({from.x, from.y}, {to.x, to.y}, _linecastMask);
            // The line can also hit other colliders, such as those of the balls, so a hit counts
            // only if it belongs to a wall.
            const bool separated =
                std::any_of(hits.begin(), hits.end(), [this](const Engine::RaycastHit2D& hit) {
                    return hit.collider != nullptr && BelongsToAWall(*hit.collider);
                });
            if (!separated) {
                return false;
            }
        }
    }
    return true;
}

void Level297::CheckWin() {
    if (_isResetting || _isLevelComplete || !AllPairsSeparated()) {
        return;
    }
    // Set before the routine starts, so no later frame can handle another drop.
    _isLevelComplete = true;
    for (const BallItem& ball : _balls) {
        if (const Engine::Transform* root = ball.root.Get()) {
            PlayReaction(*root);
        }
    }
    StartCoroutine(WinRoutine());
}

Engine::Routine Level297::WinRoutine() {
    for (Engine::SceneObject* tagged : Engine::SceneObject::FindGameObjectsWithTag(_winTag)) {
        if (Engine::SpriteRenderer* sprite = tagged->GetComponent<Engine::SpriteRenderer>()) {
            // An earlier tween on the sprite could otherwise keep writing to it during the colour
            // change. With the default settings that change ends 0.5 + 0.4 = 0.9 seconds after it
            // is set up.
            Engine::Tweens::Kill(*sprite);
            Engine::RendererTweens::ToColor(*sprite, WIN_COLOR, _winDuration).SetDelay(_winDelay);
        }
    }
    co_yield Engine::Wait::NextFrame();
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
