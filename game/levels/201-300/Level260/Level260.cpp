/*
 * Spreads balls out inside an area and compares the colours there with the winning mix after each
 * drop. Trigger contacts set a ball's inside flag, but only while that ball is dragged, and the
 * frame update, the drop handler and the count all rely on this flag. Each frame first pushes
 * overlapping balls apart and then brings strays back within the edges. A matching mix switches
 * boxes and balls off and wins.
 */
#include "game/levels/201-300/Level260/Level260.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float RETURN_SECONDS = 0.5f;
// Balls closer than this (squared) are on top of each other and have no way apart.
constexpr float SAME_SPOT_SQUARED = 0.0001f;

void Play(const Engine::Ref<AnimationTrigger>& trigger) {
    if (AnimationTrigger* animation = trigger.Get()) {
        animation->TriggerAnimation();
    }
}

bool IsDragged(const Level260::Ball& ball) {
    const Tools::Dragger* dragger = ball.Dragger.Get();
    return dragger != nullptr && dragger->IsDragging();
}

// Null when the ball has no dragger, so callers have to check before they use it.
Engine::Transform* TransformOf(const Level260::Ball& ball) {
    Tools::Dragger* dragger = ball.Dragger.Get();
    return dragger != nullptr ? &dragger->GetSceneObject().GetTransform() : nullptr;
}

// Covers the fraction t of the way to the target, so 0 stays and 1 arrives. The depth is set to 0
// whatever it was before.
void MoveToward(Engine::Transform& transform, const glm::vec2& target, float t) {
    const glm::vec3 current = transform.Position();
    const glm::vec2 next = glm::vec2(current) + (target - glm::vec2(current)) * t;
    transform.SetPosition({next.x, next.y, 0.0f});
}

}  // namespace

// Needs an exact match: one ball too many, such as {1, 3, 5}, fails just like one too few.
bool Level260::IsWinningMix(const std::array<int, 3>& inside) {
    return inside == WINNING_MIX;
}

// The callbacks keep references to elements of _boxes and _balls, so neither vector may grow,
// shrink or be reordered after this has run.
void Level260::Start() {
    for (Box& box : _boxes) {
        if (Tools::Toucher* toucher = box.Toucher.Get()) {
            toucher->onClick.Subscribe([this, &box] {
                Play(box.OutlineAnimation);
                PlayBoxFeedback(box.Color);
            });
        }
    }
    for (Ball& ball : _balls) {
        if (Tools::Dragger* dragger = ball.Dragger.Get()) {
            dragger->onDragEnded.Subscribe([this, &ball] { OnBallDragEnded(ball); });
        }
        if (Tools::TriggerEmitter* emitter = ball.TriggerEmitter.Get()) {
            emitter->onTriggerEnter2D.Subscribe([&ball](Engine::Collider2D& other) {
                // Contacts count only during a drag. A ball that crosses the area while it glides
                // back to its start is therefore not taken as inside.
                if (IsDragged(ball) && other.GetSceneObject().CompareTag(AREA_TAG)) {
                    ball.IsInside = true;
                }
            });
            emitter->onTriggerExit2D.Subscribe([&ball](Engine::Collider2D& other) {
                // A ball pushed over the edge by its neighbours keeps its flag, so
                // KeepBallsInsideArea can bring it back.
                if (IsDragged(ball) && other.GetSceneObject().CompareTag(AREA_TAG)) {
                    ball.IsInside = false;
                }
            });
        }
    }
}

void Level260::Update() {
    // Separation comes first because it can push a ball past the edge; the second step corrects
    // that in the same frame.
    SeparateBalls();
    KeepBallsInsideArea();
}

void Level260::OnBallDragEnded(Ball& ball) {
    // The flag stays false during the move home, so neither step of Update interferes with it.
    if (!ball.IsInside) {
        if (Tools::Dragger* dragger = ball.Dragger.Get()) {
            Engine::TransformTweens::Move(dragger->GetSceneObject().GetTransform(),
                                          dragger->InitialPosition(), RETURN_SECONDS);
        }
    }
    // Runs for drops outside too, since taking a ball out can complete the mix: {2, 3, 4} becomes
    // {1, 3, 4} once a blue one leaves. On a win LevelComplete plays every outline, so this one is
    // needed only otherwise.
    if (!CheckResult()) {
        Play(ball.OutlineAnimation);
    }
}

void Level260::PlayBoxFeedback(ColorType color) const {
    switch (color) {
        case ColorType::Blue:
            Kit::PlaySoundOnce(_blueBoxSFX);
            PlayHaptic(HapticPresetType::LightImpact);
            break;
        case ColorType::Red:
            Kit::PlaySoundOnce(_redBoxSFX);
            PlayHaptic(HapticPresetType::Success);
            break;
        case ColorType::Turquoise:
            Kit::PlaySoundOnce(_turquoiseBoxSFX);
            PlayHaptic(HapticPresetType::Success);
            break;
    }
}

void Level260::SeparateBalls() {
    const float r = _ballRadius;
    // At a speed of 10, a frame of 1/60 second closes about a sixth of the gap. The upper limit
    // keeps a frame longer than 0.1 second from pushing balls beyond their target.
    const float t = std::clamp(Engine::Time::DeltaTime() * _separationSpeed, 0.0f, 1.0f);
    for (size_t i = 0; i < _balls.size(); ++i) {
        for (size_t j = i + 1; j < _balls.size(); ++j) {
            if (!_balls[i].IsInside || !_balls[j].IsInside) {
                continue;
            }
            Engine::Transform* a = TransformOf(_balls[i]);
            Engine::Transform* b = TransformOf(_balls[j]);
            if (a == nullptr || b == nullptr) {
                continue;
            }
            // Positions are read for each pair, so a ball in several overlaps carries the push
            // from earlier pairs into the later ones.
            const glm::vec2 pi(a->Position());
            const glm::vec2 pj(b->Position());
            const glm::vec2 d = pj - pi;
            const float d2 = glm::dot(d, d);
            // Works on squares, so pairs that don't overlap need no root. The lower limit also
            // keeps the division by distance below away from zero.
            if (d2 >= (2.0f * r) * (2.0f * r) || d2 <= SAME_SPOT_SQUARED) {
                continue;
            }
            const float distance = std::sqrt(d2);
            const glm::vec2 e = d / distance;
            // With radius 0.5 and centres 0.8 apart the overlap is 0.2. Two resting balls aim to
            // move 0.1 each, while next to a dragged ball the other one takes the full 0.2.
            const float overlap = 2.0f * r - distance;
            // The dragged ball is left to the finger, and only its neighbour gives way.
            if (IsDragged(_balls[i])) {
                MoveToward(*b, pj + e * overlap, t);
            } else if (IsDragged(_balls[j])) {
                MoveToward(*a, pi - e * overlap, t);
            } else {
                MoveToward(*a, pi - e * overlap * 0.5f, t);
                MoveToward(*b, pj + e * overlap * 0.5f, t);
            }
        }
    }
}

void Level260::KeepBallsInsideArea() {
    const Engine::Collider2D* area = _targetArea.Get();
    if (area == nullptr) {
        return;
    }
    const Engine::Bounds bounds = area->GetBounds();
    const glm::vec3 min = bounds.Min();
    const glm::vec3 max = bounds.Max();
    const float r = _ballRadius;
    for (const Ball& ball : _balls) {
        // A dragged ball is exempt, or it could never be carried out of the area again.
        if (!ball.IsInside || IsDragged(ball)) {
            continue;
        }
        Engine::Transform* transform = TransformOf(ball);
        if (transform == nullptr) {
            continue;
        }
        glm::vec3 p = transform->Position();
        const glm::vec3 before = p;
        // The centre has to stay one radius away from each edge: in an area from -2 to 2 with
        // radius 0.5 it is held between -1.5 and 1.5.
        if (p.x < min.x + r) {
            p.x = min.x + r;
        } else if (p.x > max.x - r) {
            p.x = max.x - r;
        }
        if (p.y < min.y + r) {
            p.y = min.y + r;
        } else if (p.y > max.y - r) {
            p.y = max.y - r;
        }
        if (p != before) {
            transform->SetPosition(p);
        }
    }
}

// More than a query: a matching mix completes the level before this returns true.
bool Level260::CheckResult() {
    if (_balls.empty()) {
        return false;
    }
    std::array<int, 3> inside{0, 0, 0};
    for (const Ball& ball : _balls) {
        if (ball.IsInside) {
            // The colour's enum value is the index, so ColorType, this array and WINNING_MIX must
            // keep the same order and length.
            ++inside[static_cast<size_t>(ball.Color)];
        }
    }
    if (!IsWinningMix(inside)) {
        return false;
    }
    LevelComplete();
    return true;
}

// Update has no stop of its own, so balls that still overlap go on settling after the win.
void Level260::LevelComplete() {
    for (Box& box : _boxes) {
        if (Tools::Toucher* toucher = box.Toucher.Get()) {
            toucher->isActive = false;
        }
        Play(box.OutlineAnimation);
    }
    for (Ball& ball : _balls) {
        if (Tools::Dragger* dragger = ball.Dragger.Get()) {
            dragger->isActive = false;
        }
        Play(ball.OutlineAnimation);
    }
    Win(1.0f, 2.5f);
}

}  // namespace Plumwick::Levels
