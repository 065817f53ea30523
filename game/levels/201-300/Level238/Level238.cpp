/*
 * Runs a tap puzzle in which a flight's outcome is settled at the tap and then played back as
 * tweens. Start snaps the pieces to cells and subscribes to the triangles' clicks. A click walks
 * the grid cell by cell, takes what it hits out of play at once and queues the moves and bursts.
 * When that sequence completes, the state check waits, wins, or plays the failure that ends in a
 * soft reset. IsActive, the count of running flights and the completed flag are shared by these
 * steps, and later callbacks hold pointers into _gridObjects, so the list must not be resized
 * during play.
 */
#include "game/levels/201-300/Level238/Level238.h"

#include <glm/gtc/quaternion.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float EXIT_SHRINK_SECONDS = 0.2f;
constexpr float BURST_SHRINK_SECONDS = 0.15f;
// A failure takes 0.3 s of tint, 0.2 s of pause and 0.15 s of shrinking, 0.65 s in all, before the
// 1 s reset delay starts.
constexpr float FAIL_COLOR_SECONDS = 0.3f;
constexpr float FAIL_PAUSE_SECONDS = 0.2f;
constexpr float RESET_DELAY_SECONDS = 1.0f;
constexpr float RESET_FADE_SECONDS = 0.5f;
constexpr float WIN_CALL_DELAY_SECONDS = 0.3f;
constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

// InBack eases past the starting scale before it falls to zero, so a piece swells a little and
// then collapses.
Engine::Tween ShrinkAway(const Level238::GridObject& object, float seconds) {
    return Engine::TransformTweens::Scale(object.SceneNode->GetTransform(), 0.0f, seconds)
        .SetEase(Engine::Ease::InBack);
}

}  // namespace

glm::ivec2 Level238::Step(MoveDir direction) {
    switch (direction) {
        case MoveDir::Up:
            return {0, 1};
        case MoveDir::Down:
            return {0, -1};
        case MoveDir::Left:
            return {-1, 0};
        case MoveDir::Right:
            return {1, 0};
    }
    // Reached for a value that is not one of the four enumerators. FireTriangle treats the zero
    // step as an immediate exit.
    return {0, 0};
}

// Cells are centred on their world points, so a piece up to half a cell off still maps to its
// cell. With the origin at x = -2 and a cell size of 1, a ball at x = 1.1 gives local 3.1 and so
// column 3. The z value plays no part.
glm::ivec2 Level238::WorldToGrid(const glm::vec3& world) const {
    const glm::vec3 local = world - gridOrigin;
    return {Engine::Mathf::RoundToInt(local.x / cellSize.x), Engine::Mathf::RoundToInt(local.y / cellSize.y)};
}

// Inverse of WorldToGrid for whole cells. It also takes cells outside the grid, which FireTriangle
// needs for the step past the edge. The z is the origin's, so snapping brings a piece to the
// grid's depth.
glm::vec3 Level238::GridToWorld(const glm::ivec2& cell) const {
    return gridOrigin +
           glm::vec3(cellSize.x * static_cast<float>(cell.x), cellSize.y * static_cast<float>(cell.y), 0.0f);
}

bool Level238::IsInsideGrid(const glm::ivec2& cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < gridWidth && cell.y < gridHeight;
}

void Level238::Start() {
    InitPositions();
    for (size_t i = 0; i < _gridObjects.size(); ++i) {
        GridObject& object = _gridObjects[i];
        Tools::Toucher* toucher = object.Toucher.Get();
        if (object.Type != ObjectType::Triangle || toucher == nullptr) {
            continue;
        }
        // The handler keeps the index and looks the object up at tap time, so both conditions are
        // judged on the current state: a finished level or a triangle already out of play ignores
        // the tap.
        Keep(toucher->onClick.Listen([this, i] {
            if (!_isLevelCompleted && _gridObjects[i].IsActive) {
                FireTriangle(i);
            }
        }));
    }
}

// Records what SoftResetLevel restores: cell, scale and colour. They must be taken before any
// tween touches the piece. The position is not stored, because it is derived again from the start
// cell.
void Level238::InitPositions() {
    for (GridObject& object : _gridObjects) {
        Engine::SceneObject* node = object.SceneNode.Get();
        if (node == nullptr) {
            continue;
        }
        object.GridPosition = WorldToGrid(node->GetTransform().Position());
        object.StartGridPosition = object.GridPosition;
        object.StartScale = node->GetTransform().LocalScale();
        if (const Engine::SpriteRenderer* picture = object.Picture.Get()) {
            object.StartColor = picture->GetColor();
        }
        node->GetTransform().SetPosition(GridToWorld(object.GridPosition));
        object.IsActive = true;
    }
}

// Gives the first object in play on the cell, or null for an empty one. Objects out of play keep
// their GridPosition, so the IsActive test is what lets later flights pass through their cells.
Level238::GridObject* Level238::ActiveAt(const glm::ivec2& cell) {
    for (GridObject& object : _gridObjects) {
        if (object.IsActive && object.GridPosition == cell) {
            return &object;
        }
    }
    return nullptr;
}

// Walks the full path now and appends one tween per step, so the logic is ahead of the picture. A
// second triangle fired during this flight already finds the hit pieces, and this triangle's own
// cell, empty.
void Level238::FireTriangle(size_t index) {
    GridObject& triangle = _gridObjects[index];
    if (triangle.SceneNode.Get() == nullptr) {
        return;
    }
    // Must come before the walk and before any further tap: it frees the triangle's cell for other
    // flights and stops it from being fired twice.
    triangle.IsActive = false;
    if (Tools::Toucher* toucher = triangle.Toucher.Get()) {
        toucher->isActive = false;
    }
    ++_activeMovingCount;
    Kit::PlaySoundOnce(_triangleMoveSFX);
    PlayHaptic(HapticPresetType::SoftImpact);

    Engine::Transform& flying = triangle.SceneNode->GetTransform();
    const glm::ivec2 step = Step(triangle.FacingDirection);
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    auto moveTo = [&](const glm::ivec2& cell) {
        sequence.Append(Engine::TransformTweens::Move(flying, GridToWorld(cell), moveStepDuration)
                            .SetEase(Engine::Ease::Linear));
    };
    // A triangle never stays on one cell, so the path is at most the grid's length plus one step out.
    glm::ivec2 cell = triangle.GridPosition;
    for (;;) {
        cell += step;
        // The zero step is tested here because such a triangle would never leave the grid and the
        // loop would not end. Otherwise a triangle going right from (0, 2) moves through columns 1
        // to 4 and exits on (5, 2), five moves in all.
        if (step == glm::ivec2(0, 0) || !IsInsideGrid(cell)) {
            moveTo(cell);
            sequence.Append(ShrinkAway(triangle, EXIT_SHRINK_SECONDS));
            const Engine::Ref<Engine::SpriteRenderer> picture = triangle.Picture;
            // Switches off the picture's object after the shrink; SoftResetLevel switches it on
            // again. The Ref is asked again when the callback runs, since the sprite may be gone
            // by then.
            sequence.AppendCallback([picture] {
                if (Engine::SpriteRenderer* alive = picture.Get()) {
                    alive->GetSceneObject().SetActive(false);
                }
            });
            break;
        }
        GridObject* hit = ActiveAt(cell);
        moveTo(cell);
        if (hit == nullptr) {
            continue;
        }
        // The hit object leaves play now, before the triangle reaches it.
        hit->IsActive = false;
        if (hit->Type == ObjectType::Ball) {
            sequence.AppendCallback([this, hit] {
                PlayBreakFeedback();
                PlayExplosion(*hit);
            });
            // Appended, not joined, so the flight halts on the ball's cell for the 0.15 s of the
            // shrink and then goes on.
            sequence.Append(ShrinkAway(*hit, BURST_SHRINK_SECONDS));
            continue;
        }
        if (Tools::Toucher* toucher = hit->Toucher.Get()) {
            toucher->isActive = false;
        }
        GridObject* fired = &triangle;
        // Runs when the last move has ended, so both bursts appear on the cell of the triangle
        // that was hit.
        sequence.AppendCallback([this, hit, fired] {
            PlayBreakFeedback();
            PlayExplosion(*fired);
            PlayExplosion(*hit);
        });
        sequence.Append(ShrinkAway(triangle, BURST_SHRINK_SECONDS));
        sequence.Join(ShrinkAway(*hit, BURST_SHRINK_SECONDS));
        break;
    }
    // The count goes down first, because CheckGameState fails the level only when no flight is
    // left.
    sequence.OnComplete([this] {
        --_activeMovingCount;
        CheckGameState();
    });
    sequence.SetTarget(*this);
    sequence.Play();
}

// Cuts off a break sound that is still playing, so bursts in quick succession do not pile up.
void Level238::PlayBreakFeedback() const {
    Engine::Audio::StopAllOfSound(_breakSFX);
    Kit::PlaySoundOnce(_breakSFX);
    PlayHaptic(HapticPresetType::LightImpact);
}

// Called when a flight ends. Since hits leave play at the tap, a win can be found at the end of
// the first of several flights, while the others are still moving; their own checks then return at
// once.
void Level238::CheckGameState() {
    if (_isLevelCompleted) {
        return;
    }
    bool ballLeft = false;
    bool triangleLeft = false;
    for (const GridObject& object : _gridObjects) {
        if (object.IsActive) {
            (object.Type == ObjectType::Ball ? ballLeft : triangleLeft) = true;
        }
    }
    // The win is judged before the failure: when the last triangle bursts the last ball, nothing
    // is left in play and the level is won.
    if (!ballLeft) {
        _isLevelCompleted = true;
        for (const GridObject& object : _gridObjects) {
            if (AnimationTrigger* outline = object.OutlineAnimation.Get();
                outline != nullptr && object.IsActive && object.Type == ObjectType::Triangle) {
                outline->TriggerAnimation();
            }
        }
        Engine::Tweens::DelayedCall(
            WIN_CALL_DELAY_SECONDS, [this] { Win(WIN_COLOR_DELAY, WIN_DELAY); }, true)
            .SetTarget(*this);
        return;
    }
    // With two last triangles in the air, the first to finish leaves the count at 1 and nothing is
    // decided until the second is done.
    if (triangleLeft || _activeMovingCount > 0) {
        return;
    }
    // Also blocks taps through the whole failure, until SoftResetLevel clears it.
    _isLevelCompleted = true;
    LevelFailedSequence();
}

void Level238::LevelFailedSequence() {
    Kit::PlaySoundOnce(_failSFX);
    PlayHaptic(HapticPresetType::Failure);
    std::vector<GridObject*> balls;
    for (GridObject& object : _gridObjects) {
        if (object.IsActive && object.Type == ObjectType::Ball && object.SceneNode.Get() != nullptr) {
            balls.push_back(&object);
        }
    }
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    for (size_t i = 0; i < balls.size(); ++i) {
        if (Engine::SpriteRenderer* picture = balls[i]->Picture.Get()) {
            const Engine::Tween tint =
                Engine::RendererTweens::ToColor(*picture, _failColor, FAIL_COLOR_SECONDS);
            // The first tint opens the sequence; the others run with it.
            if (i == 0) {
                sequence.Append(tint);
            } else {
                sequence.Join(tint);
            }
        }
    }
    sequence.AppendInterval(FAIL_PAUSE_SECONDS);
    sequence.AppendCallback([this, balls] {
        for (const GridObject* ball : balls) {
            PlayExplosion(*ball, _failColor);
        }
    });
    for (size_t i = 0; i < balls.size(); ++i) {
        const Engine::Tween shrink = ShrinkAway(*balls[i], BURST_SHRINK_SECONDS);
        if (i == 0) {
            sequence.Append(shrink);
        } else {
            sequence.Join(shrink);
        }
    }
    sequence.OnComplete([this] {
        // The true argument makes the delay run on real time, so a slowed time scale does not hold
        // back the reset.
        Engine::Tweens::DelayedCall(
            RESET_DELAY_SECONDS, [this] { SoftResetLevel(); }, true)
            .SetTarget(*this);
    });
    sequence.SetTarget(*this);
    sequence.Play();
}

// Brings back all pieces that have a node, whether they were burst, flew out or were never
// touched, and reopens the level for taps.
void Level238::SoftResetLevel() {
    for (GridObject& object : _gridObjects) {
        Engine::SceneObject* node = object.SceneNode.Get();
        if (node == nullptr) {
            continue;
        }
        // Tweens still running on the piece would overwrite the position and scale set below, so
        // they are ended first. The same goes for the picture's colour.
        Engine::Tweens::Kill(node->GetTransform());
        object.IsActive = true;
        object.GridPosition = object.StartGridPosition;
        node->GetTransform().SetPosition(GridToWorld(object.GridPosition));
        node->GetTransform().SetLocalScale(object.StartScale);
        if (Engine::SpriteRenderer* picture = object.Picture.Get()) {
            Engine::Tweens::Kill(*picture);
            picture->GetSceneObject().SetActive(true);
            // The colour starts with zero alpha and is tweened to the full start colour, so the
            // grid fades in rather than popping up.
            Engine::Color clear = object.StartColor;
            clear.a = 0.0f;
            picture->SetColor(clear);
            Engine::RendererTweens::ToColor(*picture, object.StartColor, RESET_FADE_SECONDS);
        }
        if (Tools::Toucher* toucher = object.Toucher.Get()) {
            toucher->isActive = true;
        }
    }
    _activeMovingCount = 0;
    _isLevelCompleted = false;
}

// Plays a copy of the template at the piece's current position, so the template stays ready for
// the next burst. A piece without a template or node shows nothing. A given colour replaces the
// copy's own start colour; the failure uses this for its red bursts.
void Level238::PlayExplosion(const GridObject& object, std::optional<Engine::Color> startColor) {
    const Engine::ParticleSystem* effect = object.ExplodeParticle.Get();
    const Engine::SceneObject* node = object.SceneNode.Get();
    if (effect == nullptr || node == nullptr) {
        return;
    }
    Engine::SceneObject& copy = Engine::Instantiate(effect->GetSceneObject(), node->GetTransform().Position(),
                                                    glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy.SetActive(true);
    Engine::ParticleSystem* particles = copy.GetComponent<Engine::ParticleSystem>();
    if (particles == nullptr) {
        Engine::Destroy(copy);
        return;
    }
    if (startColor) {
        particles->Main().startColor = *startColor;
    }
    particles->Play();
    // The copy must outlast its last particle: one emitted at the very end of the duration can
    // still live for the longest lifetime.
    Engine::Destroy(copy, particles->Main().duration + particles->Main().startLifetime.ConstantMax());
}

}  // namespace Plumwick::Levels
