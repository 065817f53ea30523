/*
 * Runs the puzzle by tying tap, drag and trigger events to handlers that share each ball's held
 * flag and current zone. Starting a drag opens the bars of the ball's colour, and ending it makes
 * them all solid again. A held ball that enters a bar's trigger in another colour is tweened back,
 * and its dragger stays off until that flight is over. The win is checked after a drag ends or a
 * flight lands. Listeners keep references into the bars, balls and zones, so those vectors must
 * not be resized after Start.
 */
#include "game/levels/101-200/Level117/Level117.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "engine/async/Routine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// Must equal the number of BallColor values, which have to run from 0 without gaps, because the
// bar's colour step wraps at this count.
constexpr int COLOR_COUNT = 3;
constexpr float THROW_BACK_SECONDS = 0.5f;
constexpr float REGRAB_DELAY = 0.1f;
constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

}  // namespace

const Engine::Color& Level117::Palette::Of(BallColor color) const {
    switch (color) {
        case BallColor::Blue:
            return blueColor;
        case BallColor::Green:
            return greenColor;
        case BallColor::Red:
            break;
    }
    // Red and any value outside the enum end here, so every path returns a colour.
    return redColor;
}

void Level117::ColoredBar::CycleColor() {
    // Steps through the enum by value and wraps at the end: Green is 2, and (2 + 1) % 3 gives 0,
    // which is Red.
    currentColor = static_cast<BallColor>((static_cast<int>(currentColor) + 1) % COLOR_COUNT);
    UpdateVisual();
}

void Level117::ColoredBar::UpdateVisual() const {
    if (Engine::SpriteRenderer* renderer = barRenderer.Get()) {
        renderer->SetColor(colors.Of(currentColor));
    }
}

void Level117::Ball::UpdateVisual() const {
    if (Engine::SpriteRenderer* renderer = ballRenderer.Get()) {
        renderer->SetColor(colors.Of(ballColor));
    }
}

void Level117::Start() {
    for (ColoredBar& bar : bars) {
        if (Tools::Toucher* toucher = bar.barToucher.Get()) {
            Keep(toucher->onClick.Listen([this, &bar] { OnBarClicked(bar); }));
        }
        if (Tools::TriggerEmitter* emitter = bar.barTriggerEmitter.Get()) {
            Keep(emitter->onTriggerEnter2D.Listen(
                [this, &bar](Engine::Collider2D& other) { OnBarTriggerEnter(bar, other); }));
        }
        bar.UpdateVisual();
    }
    for (Ball& ball : balls) {
        if (Tools::Dragger* dragger = ball.ballDragger.Get()) {
            Keep(dragger->onDragStarted.Listen([this, &ball] { OnBallBeginDrag(ball); }));
            Keep(dragger->onDragEnded.Listen([this, &ball] { OnBallEndDrag(ball); }));
        }
        ball.UpdateVisual();
    }
    for (Zone& zone : zones) {
        if (Tools::TriggerEmitter* emitter = zone.zoneTrigger.Get()) {
            Keep(emitter->onTriggerEnter2D.Listen(
                [this, &zone](Engine::Collider2D& other) { OnZoneTriggerEnter(zone, other); }));
            Keep(emitter->onTriggerExit2D.Listen(
                [this, &zone](Engine::Collider2D& other) { OnZoneTriggerExit(zone, other); }));
        }
    }
    MakeBarsSolid();
    // Both sides of the membership, the zones' lists and the balls' pointers, are emptied before
    // any ball is looked up. The lookup skips its update when a ball's zone seems unchanged, so a
    // stale pointer would keep the ball out of the cleared list. Balls that already lie in a zone
    // are counted here without a trigger event.
    for (Zone& zone : zones) {
        zone.ballsInZone.clear();
    }
    for (Ball& ball : balls) {
        ball.currentZone = nullptr;
        ball.isDragging = false;
        CheckAndUpdateBallZone(ball);
    }
}

void Level117::OnBarClicked(ColoredBar& bar) {
    if (_hasWon) {
        return;
    }
    bar.CycleColor();
    if (AnimationTrigger* animation = bar.barAnimation.Get()) {
        animation->TriggerAnimation();
        if (Engine::SpriteRenderer* flash = bar.barAnimationRenderer.Get()) {
            // The flash keeps its own alpha: it shows only while it plays.
            Engine::Color color = bar.colors.Of(bar.currentColor);
            color.a = flash->GetColor().a;
            flash->SetColor(color);
        }
    }
    // A tap can change a bar while a ball is held, so the bars are set again at once. With a blue
    // ball held, a tap on a red bar turns it blue and opens it, and the next tap turns it green
    // and closes it.
    const auto held = std::find_if(balls.begin(), balls.end(), [](const Ball& b) { return b.isDragging; });
    if (held != balls.end()) {
        UpdateBarsForDraggedBall(*held);
    }
    Kit::PlaySoundOnce(barClickSfx);
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level117::OnBallBeginDrag(Ball& ball) {
    if (_hasWon) {
        return;
    }
    ball.isDragging = true;
    UpdateBarsForDraggedBall(ball);
    if (const Engine::Transform* root = ball.ballRoot.Get()) {
        // try_emplace leaves an existing entry alone, so later drags do not move the throw-back
        // target. A ball first grabbed at A, dropped at B and then thrown back returns to A.
        _ballInitialPositions.try_emplace(&ball, root->Position());
    }
    // A lifted ball stops counting for its zone, though the zone triggers can enter it into one
    // again while it is still held.
    LeaveZone(ball);
}

void Level117::UpdateBarsForDraggedBall(const Ball& ball) const {
    for (const ColoredBar& bar : bars) {
        if (Engine::Collider2D* collider = bar.barCollider.Get()) {
            // Every bar is written, not just the matching ones, so a bar opened for an earlier
            // colour becomes solid again.
            collider->SetIsTrigger(bar.currentColor == ball.ballColor);
        }
    }
}

void Level117::MakeBarsSolid() const {
    for (const ColoredBar& bar : bars) {
        if (Engine::Collider2D* collider = bar.barCollider.Get()) {
            collider->SetIsTrigger(false);
        }
    }
}

void Level117::OnBallEndDrag(Ball& ball) {
    if (_hasWon) {
        return;
    }
    ball.isDragging = false;
    // The zone is settled from the drop position before the win check, which reads it.
    CheckAndUpdateBallZone(ball);
    MakeBarsSolid();
    CheckWinCondition();
}

void Level117::OnBarTriggerEnter(const ColoredBar& bar, const Engine::Collider2D& other) {
    // Only one ball may fly back at a time, since a single flag covers all of them.
    if (_hasWon || _isAnyBallResetting) {
        return;
    }
    Ball* ball = BallOf(other);
    if (ball == nullptr || !ball->isDragging || ball->ballColor == bar.currentColor) {
        return;
    }
    ThrowBack(*ball);
}

// Takes the ball from the player and sends it to its recorded start. Clearing the held flag keeps
// bars met on the way from throwing it back again. The bars keep the state they had during the
// drag until the flight ends.
void Level117::ThrowBack(Ball& ball) {
    _isAnyBallResetting = true;
    if (Tools::Dragger* dragger = ball.ballDragger.Get()) {
        dragger->isActive = false;
        dragger->ResetPosition();
    }
    ball.isDragging = false;
    if (Engine::Rigidbody2D* body = ball.ballRigidbody.Get()) {
        // Speed left over from the drag would otherwise keep moving the body against the tween.
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
    LeaveZone(ball);
    if (Engine::Transform* root = ball.ballRoot.Get()) {
        // An earlier tween on the same transform would compete with the new move.
        Engine::Tweens::Kill(*root);
        const auto start = _ballInitialPositions.find(&ball);
        // With no recorded start the target is the ball's present position, so it stays put but
        // the completion still runs.
        const glm::vec3 target = start != _ballInitialPositions.end() ? start->second : root->Position();
        Engine::TransformTweens::Move(*root, target, THROW_BACK_SECONDS)
            .SetEase(Engine::Ease::OutQuad)
            .OnComplete([this, &ball] { OnThrowBackDone(ball); });
    } else {
        // Without a transform there is no tween to finish, so the completion is called directly;
        // otherwise the resetting flag would stay set and the bars would ignore every ball.
        OnThrowBackDone(ball);
    }
    Kit::PlaySoundOnce(ballBounceSfx);
    PlayHaptic(HapticPresetType::RigidImpact);
}

void Level117::OnThrowBackDone(Ball& ball) {
    _isAnyBallResetting = false;
    CheckAndUpdateBallZone(ball);
    MakeBarsSolid();
    CheckWinCondition();
    // If a pointer is still down, the dragger stays off until it is released, so the press that
    // was cut short does not meet a live dragger. The delayed call copies the dragger reference
    // and uses neither the level nor the ball.
    if (Engine::Input::AnyPointerDown()) {
        StartCoroutine(ReactivateAfterRelease(ball));
    } else {
        Engine::Tweens::DelayedCall(REGRAB_DELAY, [dragger = ball.ballDragger] { Reactivate(dragger); });
    }
}

Engine::Routine Level117::ReactivateAfterRelease(Ball& ball) {
    co_yield Engine::Wait::While([] { return Engine::Input::AnyPointerDown(); });
    co_yield Engine::Wait::Seconds(REGRAB_DELAY);
    Reactivate(ball.ballDragger);
}

// The drag the throw-back froze ends without a glide of the dragger's own.
void Level117::Reactivate(const Engine::Ref<Tools::Dragger>& ballDragger) {
    if (Tools::Dragger* dragger = ballDragger.Get()) {
        dragger->isActive = true;
        dragger->CancelDrag(false);
    }
}

void Level117::OnZoneTriggerEnter(Zone& zone, const Engine::Collider2D& other) {
    if (_hasWon) {
        return;
    }
    Ball* ball = BallOf(other);
    if (ball == nullptr || ball->currentZone == &zone) {
        return;
    }
    // Leaving the old zone first keeps a ball in at most one list, and the check above prevents a
    // second entry in the same one.
    LeaveZone(*ball);
    ball->currentZone = &zone;
    zone.ballsInZone.push_back(ball);
}

void Level117::OnZoneTriggerExit(Zone& zone, const Engine::Collider2D& other) {
    Ball* ball = BallOf(other);
    // An exit counts only for the ball's current zone. If the ball enters B before it has fully
    // left A, it already belongs to B, and the late exit from A must not remove it.
    if (ball != nullptr && ball->currentZone == &zone) {
        LeaveZone(*ball);
    }
}

void Level117::LeaveZone(Ball& ball) {
    if (Zone* zone = ball.currentZone) {
        std::erase(zone->ballsInZone, &ball);
    }
    ball.currentZone = nullptr;
}

// Decides the zone by the ball's centre point, whereas the trigger events react to its collider. A
// ball that merely touches a zone with its edge may have been entered by the trigger and is taken
// out again here. Where zones overlap, the first in the list wins.
void Level117::CheckAndUpdateBallZone(Ball& ball) {
    const Engine::Transform* root = ball.ballRoot.Get();
    if (root == nullptr || ball.ballCollider.Get() == nullptr) {
        return;
    }
    const glm::vec2 point{root->Position()};
    Zone* found = nullptr;
    for (Zone& zone : zones) {
        const Engine::Collider2D* area = zone.zoneCollider.Get();
        if (area != nullptr && area->OverlapPoint(point)) {
            found = &zone;
            break;
        }
    }
    if (found == ball.currentZone) {
        return;
    }
    LeaveZone(ball);
    if (found != nullptr) {
        if (std::find(found->ballsInZone.begin(), found->ballsInZone.end(), &ball) ==
            found->ballsInZone.end()) {
            found->ballsInZone.push_back(&ball);
        }
        ball.currentZone = found;
    }
}

// Wins only when every ball has a zone and the zones pair off with different colours. Red and red
// in one zone, blue in the next and green in the last wins; red in two separate zones does not,
// because the second finds its colour already taken.
void Level117::CheckWinCondition() {
    if (_hasWon) {
        return;
    }
    if (std::any_of(balls.begin(), balls.end(), [](const Ball& b) { return b.currentZone == nullptr; })) {
        return;
    }
    std::vector<BallColor> taken;
    for (const Zone& zone : zones) {
        if (zone.ballsInZone.empty()) {
            return;
        }
        // The first ball sets the zone's colour; the empty check above makes front() valid.
        const BallColor color = zone.ballsInZone.front()->ballColor;
        if (std::any_of(zone.ballsInZone.begin(), zone.ballsInZone.end(),
                        [color](const Ball* b) { return b->ballColor != color; }) ||
            std::find(taken.begin(), taken.end(), color) != taken.end()) {
            return;
        }
        taken.push_back(color);
    }
    // Set before the win is declared, so that later taps, drags and bar or zone entries return
    // early.
    _hasWon = true;
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

// Matches by the collider's address and returns null for a collider that belongs to no ball, so
// callers must test the result. The pointer leads into the balls vector.
Level117::Ball* Level117::BallOf(const Engine::Collider2D& collider) {
    const auto found = std::find_if(balls.begin(), balls.end(),
                                    [&](const Ball& b) { return b.ballCollider.Get() == &collider; });
    return found != balls.end() ? &*found : nullptr;
}

}  // namespace Plumwick::Levels
