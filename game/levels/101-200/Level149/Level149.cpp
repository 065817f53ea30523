/*
 * Watches the dragged balls each frame, pairs one with a ball at about its height and splits it
 * when it is lifted above that partner. Update runs the scan, which starts the SplitBall routine;
 * that routine adds a copy to the list and then checks the ball count. One flag lets a single
 * split run at a time, and another stops the scan after the win. Balls are known by their index in
 * the list, because appending a copy can move the records in memory.
 */
#include "game/levels/101-200/Level149/Level149.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

constexpr float COPY_RING_DELAY = 0.1f;
constexpr float WIN_COLOR_WAIT = 1.0f;
constexpr float WIN_COLOR_DELAY = 0.5f;

// Only the alpha changes, so the ring keeps its colour for a later animation.
void HideRing(const Engine::Ref<AnimationTrigger>& ring) {
    if (AnimationTrigger* trigger = ring.Get()) {
        if (auto* sprite = trigger->GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
            Engine::Color color = sprite->GetColor();
            color.a = 0.0f;
            sprite->SetColor(color);
        }
    }
}

void Play(const Engine::Ref<AnimationTrigger>& ring) {
    if (AnimationTrigger* trigger = ring.Get()) {
        trigger->TriggerAnimation();
    }
}

}  // namespace

void Level149::Ball::ClearConnection() {
    connectedBall = NONE;
    hasConnection = false;
}

// Pairing tests x and y apart. With the default settings a ball 1.5 aside and 0.2 higher pairs,
// while one 1.5 aside and 0.4 higher does not.
bool Level149::SplitSettings::CanPair(const glm::vec3& dragged, const glm::vec3& other) const {
    return std::abs(dragged.x - other.x) <= maxXDistance &&
           std::abs(dragged.y - other.y) <= connectionYTolerance;
}

// Breaking uses the straight distance, 3.0 by default, which is wider than the pairing range. A
// pair therefore survives the lift: 2.0 aside and 1.5 up is a distance of 2.5.
bool Level149::SplitSettings::PairBreaks(const glm::vec3& dragged, const glm::vec3& partner) const {
    return glm::length(dragged - partner) > maxConnectionDistance;
}

// Both limits count as inside. By default a lift of 0.9 splits, 1.6 does not, and a ball below its
// partner has a negative lift and does not either.
bool Level149::SplitSettings::LiftSplits(const glm::vec3& dragged, const glm::vec3& partner) const {
    const float lift = dragged.y - partner.y;
    return splitYThreshold <= lift && lift <= maxYThreshold;
}

void Level149::Start() {
    for (size_t i = 0; i < balls.size(); ++i) {
        if (const Engine::Transform* root = balls[i].ballRoot.Get()) {
            balls[i].initialPosition = root->Position();
        }
        Wire(i);
        HideRing(balls[i].ringAnimation);
        if (enableDebugLogs && balls[i].dragger) {
            DebugLog("Ball " + std::to_string(i) + ": drag start and end wired.");
        }
    }
}

void Level149::Wire(size_t ball) {
    if (Tools::Dragger* dragger = balls[ball].dragger.Get()) {
        // The callbacks keep the index and not a pointer to the record, which would dangle once
        // the list grows.
        dragger->onDragStarted.Subscribe([this, ball] { OnBallDragStarted(ball); });
        dragger->onDragEnded.Subscribe([this, ball] { OnBallDragEnded(ball); });
    }
}

void Level149::OnBallDragStarted(size_t ball) {
    balls[ball].ClearConnection();
    balls[ball].hasBeenSplit = false;
    DebugLog("Ball " + std::to_string(ball) + ": drag started.");
}

void Level149::OnBallDragEnded(size_t ball) {
    balls[ball].ClearConnection();
    balls[ball].hasBeenSplit = false;
    DebugLog("Ball " + std::to_string(ball) + ": drag ended.");
}

void Level149::Update() {
    if (!_hasWon) {
        CheckForSplits();
    }
}

// Each dragged ball is in one of three states: already split in this drag, paired and waiting for
// a lift, or looking for a partner. A ball that isn't dragged loses its pair.
void Level149::CheckForSplits() {
    for (size_t i = 0; i < balls.size(); ++i) {
        Ball& a = balls[i];
        const Tools::Dragger* dragger = a.dragger.Get();
        const Engine::Transform* root = a.ballRoot.Get();
        const bool dragging = dragger != nullptr && dragger->IsDragging();
        a.wasDragging = dragging;
        if (!dragging || root == nullptr) {
            a.ClearConnection();
            continue;
        }
        // One split per drag: the mark stays until the ball's drag start or drag end callback
        // clears it.
        if (a.hasBeenSplit) {
            continue;
        }
        const glm::vec3 at = root->Position();
        if (a.hasConnection) {
            const Engine::Transform* partner = balls[static_cast<size_t>(a.connectedBall)].ballRoot.Get();
            if (partner == nullptr || splitSettings.PairBreaks(at, partner->Position())) {
                // The search for a new partner waits until the next frame, as the paired branch
                // ends with continue. While another split runs, a lift is ignored but the pair is
                // kept, so the ball can still split afterwards if it is held in range.
                a.ClearConnection();
            } else if (splitSettings.LiftSplits(at, partner->Position()) && !_isAnySplitting) {
                StartCoroutine(SplitBall(i));
                a.ClearConnection();
                a.hasBeenSplit = true;
                return;
            }
            continue;
        }
        // The first ball in list order that fits becomes the partner, even if a later one is
        // nearer.
        for (size_t j = 0; j < balls.size(); ++j) {
            const Engine::Transform* other = balls[j].ballRoot.Get();
            if (j != i && other != nullptr && splitSettings.CanPair(at, other->Position())) {
                a.connectedBall = static_cast<int>(j);
                a.hasConnection = true;
                DebugLog("Ball " + std::to_string(i) + ": paired with ball " + std::to_string(j) + ".");
                break;
            }
        }
    }
}

// The ball's record is read by index after every wait: the list grows while the routine runs.
Engine::Routine Level149::SplitBall(size_t ball) {
    // Stays set through all the waits below, so no other ball can start a split until this one has
    // finished.
    _isAnySplitting = true;
    if (Tools::Dragger* dragger = balls[ball].dragger.Get()) {
        dragger->CancelDrag(false);
    }
    if (Engine::Transform* root = balls[ball].ballRoot.Get()) {
        Engine::Tweens::CreateSequence()
            .Append(Engine::TransformTweens::Scale(*root, splitScaleAmount, splitScaleDuration)
                        .SetEase(splitScaleEase))
            .Append(Engine::TransformTweens::Scale(*root, 1.0f, splitScaleDuration)
                        .SetEase(Engine::Ease::OutQuad))
            .SetTarget(*root);
    }
    // Waits for the swelling half of the pulse only. The copy appears at the peak, while the
    // original shrinks back.
    co_yield Engine::Wait::Seconds(splitScaleDuration);

    Engine::SceneObject* copy = nullptr;
    const Engine::SceneObject* prefab = ballPrefab.Get();
    const Engine::Transform* root = balls[ball].ballRoot.Get();
    if (prefab != nullptr && root != nullptr) {
        // The prefab is copied and not the dragged ball, whose scale is still swollen at this
        // moment.
        copy = &Engine::Instantiate(*prefab, root->Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                    ballRootParent.Get());
        copy->SetActive(true);
        DebugLog("Ball " + std::to_string(ball) + ": copy made.");
    }
    // The copy is active for one frame before its record is built and its move begins.
    co_yield Engine::Wait::NextFrame();

    const glm::vec3 offset(splitSettings.splitOffset, 0.0f, 0.0f);
    if (Engine::Transform* half = balls[ball].ballRoot.Get()) {
        // The halves part evenly: with the default offset of 0.5, a ball split at x 0.3 goes to
        // -0.2 and its copy to 0.8.
        Engine::TransformTweens::Move(*half, half->Position() - offset, splitSettings.splitDuration)
            .SetEase(Engine::Ease::OutQuad);
    }
    Play(balls[ball].ringAnimation);
    if (copy != nullptr) {
        balls.push_back(MakeCloneRecord(*copy));
        const size_t index = balls.size() - 1;
        Engine::Transform& transform = copy->GetTransform();
        Engine::TransformTweens::Move(transform, transform.Position() + offset, splitSettings.splitDuration)
            .SetEase(Engine::Ease::OutQuad);
        Engine::Tweens::DelayedCall(COPY_RING_DELAY, [this, index] {
            Play(balls[index].ringAnimation);
        }).SetTarget(transform);
        // Wired only after the record is in the list, since Wire looks the dragger up by index.
        // From then on the copy can pair and split like the first balls.
        Wire(index);
    }
    Kit::PlaySoundOnce(splitSfx);
    PlayHaptic(HapticPresetType::SoftImpact);
    co_yield Engine::Wait::Seconds(splitSettings.splitDuration);

    // Released before the win check and also when no copy could be made, so later splits are not
    // blocked.
    _isAnySplitting = false;
    CheckWinCondition();
}

Level149::Ball Level149::MakeCloneRecord(Engine::SceneObject& copy) const {
    Ball ball;
    ball.ballRoot = &copy.GetTransform();
    ball.ballRenderer = copy.GetComponent<Engine::SpriteRenderer>();
    ball.dragger = copy.GetComponent<Tools::Dragger>();
    ball.initialPosition = copy.GetTransform().Position();
    ball.hasBeenSplit = false;
    ball.isClone = true;
    if (Tools::Dragger* dragger = ball.dragger.Get()) {
        // The page bounds are given to the copy's dragger here, from the level's own reference.
        dragger->UpdateDragBounds(pageDragBoundsCollider.Get());
    }
    if (const Engine::Transform* ring = copy.GetTransform().Find(RING_CHILD_NAME)) {
        ball.ringAnimation = ring->GetSceneObject().GetComponent<AnimationTrigger>();
        HideRing(ball.ringAnimation);
    }
    return ball;
}

void Level149::CheckWinCondition() {
    // Each split adds one ball, so a start with 4 and a target of 20 takes 16 splits. Reaching or
    // passing the target wins once.
    if (!_hasWon && balls.size() >= static_cast<size_t>(targetBallCount)) {
        HandleWin();
    }
}

void Level149::HandleWin() {
    _hasWon = true;
    for (const Ball& ball : balls) {
        if (Tools::Dragger* dragger = ball.dragger.Get()) {
            // Ends a drag still in progress before the dragger is switched off, so no ball stays
            // in hand during the win.
            dragger->CancelDrag(false);
            dragger->isActive = false;
        }
    }
    StartCoroutine(WinAnimationSequence());
}

Engine::Routine Level149::WinAnimationSequence() {
    for (const Ball& ball : balls) {
        Play(ball.ringAnimation);
    }
    co_yield Engine::Wait::Seconds(WIN_COLOR_WAIT);
    for (const Ball& ball : balls) {
        if (Engine::SpriteRenderer* sprite = ball.ballRenderer.Get()) {
            Engine::RendererTweens::ToColor(*sprite, winColor, colorChangeDuration).SetDelay(WIN_COLOR_DELAY);
        }
    }
    // Called as soon as the colour tweens are created. They still wait 0.5 seconds and then run
    // for colorChangeDuration, so the balls turn while the win is under way.
    Win(0.5f, 1.5f);
}

void Level149::DebugLog(const std::string& line) const {
    if (enableDebugLogs) {
        Engine::Log::Info("Level149: " + line);
    }
}

}  // namespace Plumwick::Levels
