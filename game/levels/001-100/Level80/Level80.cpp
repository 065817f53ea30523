/*
 * Keeps count of which ball lies in which box and wins when each box holds its exact number. Start
 * listens to the boxes, the floating area and the picture cover; their trigger events are traced
 * back to a ball and update the box, the ball's physics and the win test. Switching a ball's
 * physics itself ends and reopens contacts, so the handlers must tell those from real moves,
 * through _switchingBall on the way out and the box's own record on the way in.
 */
#include "game/levels/001-100/Level80/Level80.h"

#include "core/Utilities/ExtensionMethods.h"
#include "engine/log/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/RendererTweens.h"
#include "game/levels/001-100/Level80/Level80_Ball.h"
#include "game/levels/001-100/Level80/Level80_Box.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float COVER_FADE_SECONDS = 1.0f;
constexpr float LOCK_BALLS_DELAY = 0.9f;
constexpr float WIN_COLOR_DELAY = 1.0f;
constexpr float WIN_DELAY = 2.0f;

}  // namespace

void Level80::Start() {
    for (size_t i = 0; i < boxes.size(); ++i) {
        Level80_Box* box = boxes[i].Get();
        Tools::TriggerEmitter* emitter = box != nullptr ? box->BoxTriggerEmitter.Get() : nullptr;
        // A box that is gone or has no emitter is passed over, and the indices of the others stay
        // as they are.
        if (emitter == nullptr) {
            continue;
        }
        // Captures the index, not the box, so the handler looks the box up again at each event and
        // copes with one that has gone.
        Keep(emitter->onTriggerEnter2D.Listen([this, i](Engine::Collider2D& c) { OnBoxEntered(i, c); }));
        Keep(emitter->onTriggerExit2D.Listen([this, i](Engine::Collider2D& c) { OnBoxExited(i, c); }));
    }
    if (Tools::TriggerEmitter* area = ballsTriggerCollider.Get()) {
        Keep(area->onTriggerEnter2D.Listen([this](Engine::Collider2D& c) { OnFreeAreaEntered(c); }));
    }
    if (Tools::TriggerEmitter* cover = qrCodeTE.Get()) {
        Keep(cover->onTriggerExit2D.Listen([this](Engine::Collider2D& c) { OnCoverExited(c); }));
    }
}

// A ball is known by the identity of its circle collider. Any other collider gives null, which the
// box handlers log as an error and the floating area ignores.
Level80_Ball* Level80::BallOf(const Engine::Collider2D& collider) const {
    for (const Engine::Ref<Level80_Ball>& ref : balls) {
        Level80_Ball* ball = ref.Get();
        if (ball != nullptr && ball->CircleCollider.Get() == &collider) {
            return ball;
        }
    }
    return nullptr;
}

void Level80::SwitchPhysics(Level80_Ball& ball, bool enable) {
    // Marked for the length of the call only: an exit reported while the switch runs is then
    // ignored, and the ball stays counted in its box.
    _switchingBall = &ball;
    if (enable) {
        ball.EnablePhysics();
    } else {
        ball.DisablePhysics();
    }
    _switchingBall = nullptr;
}

void Level80::OnBoxEntered(size_t index, Engine::Collider2D& other) {
    if (IsOver() || index >= boxes.size()) {
        return;
    }
    Level80_Ball* ball = BallOf(other);
    if (ball == nullptr) {
        Engine::Log::Error("Level80: Couldn't find the ball that entered the box trigger!");
        return;
    }
    Level80_Box* box = boxes[index].Get();
    // A ball the box already holds is the contact its own physics switch reopened, not a new entry.
    if (box == nullptr || box->Holds(*ball)) {
        return;
    }
    // Counted before its physics are switched, so that the contact the switch reopens finds the
    // ball already held and is not counted twice.
    box->IncrementHoldingBallCount(*ball);
    SwitchPhysics(*ball, true);
    ball->OnEnterBox();
    Kit::PlaySoundOnce(subBassSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    CheckWin();
}

void Level80::OnBoxExited(size_t index, Engine::Collider2D& other) {
    if (IsOver() || index >= boxes.size()) {
        return;
    }
    Level80_Ball* ball = BallOf(other);
    if (ball == nullptr) {
        Engine::Log::Error("Level80: Couldn't find the ball that left the box trigger!");
        return;
    }
    Level80_Box* box = boxes[index].Get();
    // Passes over the exit caused by a physics switch and one from a ball this box does not hold,
    // so the count goes down once per counted entry.
    if (ball == _switchingBall || box == nullptr || !box->Holds(*ball)) {
        return;
    }
    box->DecrementHoldingBallCount(*ball);
    ball->OnExitBox();
}

void Level80::OnFreeAreaEntered(Engine::Collider2D& other) {
    if (Level80_Ball* ball = BallOf(other)) {
        SwitchPhysics(*ball, false);
        // Leaving a box does not test for the win, but arriving here does. If a box for one held
        // two, taking the extra ball out and back up can be the move that completes the puzzle.
        CheckWin();
    }
}

void Level80::OnCoverExited(Engine::Collider2D& other) {
    Engine::SpriteRenderer* cover = qrCodeBlackFrontSpriteRenderer.Get();
    // Other balls may cross the cover without uncovering the picture; it takes a collider whose
    // object carries the tag.
    if (cover == nullptr || !other.GetSceneObject().CompareTag(COVER_TAG)) {
        return;
    }
    // Holds nothing of the level: the fade may outlive it.
    const Engine::Ref<Engine::SpriteRenderer> faded = cover;
    Engine::RendererTweens::Fade(*cover, 0.0f, COVER_FADE_SECONDS).OnComplete([faded] {
        if (Engine::SpriteRenderer* renderer = faded.Get()) {
            renderer->GetSceneObject().SetActive(false);
        }
    });
}

void Level80::CheckWin() {
    if (IsOver()) {
        return;
    }
    // One missing box or one wrong count is enough to keep the level open; too many balls are as
    // wrong as too few.
    for (const Engine::Ref<Level80_Box>& box : boxes) {
        if (box.Get() == nullptr || !box.Get()->HasCorrectAmountBall()) {
            return;
        }
    }
    // Owned by the level: balls are locked only while it is still open.
    ExtensionMethods::WaitAndDo(*this, LOCK_BALLS_DELAY, [this] {
        // Goes over all balls, and skips those that disappeared during the delay.
        for (const Engine::Ref<Level80_Ball>& ball : balls) {
            if (Level80_Ball* alive = ball.Get()) {
                alive->SetBallForWinCondition(winColor);
            }
        }
    });
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
