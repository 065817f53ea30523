/*
 * Runs a ball-popping puzzle with two tap sequences and one group that must be held together.
 * Start takes a snapshot of the balls and subscribes the touch events; taps and presses then
 * advance the purple, blue and orange progress, and CheckWin ends the level once all three are
 * complete. A tap out of turn goes to WrongOrder, which shakes the balls and schedules SoftReset
 * to restore the snapshot. The _won and _resetting flags make the input handlers ignore touches
 * after a win or during that wait.
 */
#include "game/levels/101-200/Level151/Level151.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/framework/ToucherMultiTouch.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

// The burst sits on the ball's second child.
Engine::ParticleSystem* BurstOf(const Engine::Transform& ball) {
    return ball.ChildCount() >= 2 ? ball.GetChild(1).GetSceneObject().GetComponent<Engine::ParticleSystem>()
                                  : nullptr;
}

}  // namespace

void Level151::Start() {
    _purpleIndex = 0;
    _blueIndex = 0;
    _orangeDone = false;
    _won = false;
    _resetting = false;
    _orangePressing.assign(_orangeGroup.size(), false);
    // The snapshot has to be taken before any touch is handled, because it holds the look that a
    // reset returns to.
    BuildStates();

    // The handlers capture a Ref and test it on each event, so an event that finds no level does
    // nothing.
    const Engine::Ref<Level151> self(this);
    for (size_t i = 0; i < _purpleOrder.size(); ++i) {
        if (Tools::Toucher* toucher = _purpleOrder[i].Get()) {
            toucher->onClick.Subscribe([self, i] {
                if (Level151* level = self.Get()) {
                    level->OnPurpleTapped(static_cast<int>(i));
                }
            });
        }
    }
    for (size_t i = 0; i < _blueOrder.size(); ++i) {
        if (Tools::Toucher* toucher = _blueOrder[i].Get()) {
            toucher->onClick.Subscribe([self, i] {
                if (Level151* level = self.Get()) {
                    level->OnBlueTapped(static_cast<int>(i));
                }
            });
        }
    }
    for (size_t i = 0; i < _orangeGroup.size(); ++i) {
        if (Tools::ToucherMultiTouch* toucher = _orangeGroup[i].Get()) {
            toucher->onPress.Subscribe([self, i] {
                if (Level151* level = self.Get()) {
                    level->OnOrangePress(static_cast<int>(i));
                }
            });
            toucher->onRelease.Subscribe([self, i] {
                if (Level151* level = self.Get()) {
                    level->OnOrangeRelease(static_cast<int>(i));
                }
            });
        }
    }
}

void Level151::BuildStates() {
    _balls.clear();
    for (const Engine::Ref<Tools::Toucher>& ball : _purpleOrder) {
        if (Tools::Toucher* toucher = ball.Get()) {
            AddBallState(toucher->GetTransform(), toucher);
        }
    }
    for (const Engine::Ref<Tools::Toucher>& ball : _blueOrder) {
        if (Tools::Toucher* toucher = ball.Get()) {
            AddBallState(toucher->GetTransform(), toucher);
        }
    }
    for (const Engine::Ref<Tools::ToucherMultiTouch>& ball : _orangeGroup) {
        if (Tools::ToucherMultiTouch* toucher = ball.Get()) {
            AddBallState(toucher->GetTransform(), toucher);
        }
    }
}

// A ball may lack a sprite or a burst: its Ref then stays null, its flag is stored as false, and
// SoftReset skips that part.
void Level151::AddBallState(Engine::Transform& ball, Tools::ToolBase* tool) {
    BallState state;
    state.T = &ball;
    Engine::SpriteRenderer* sprite = ball.GetSceneObject().GetComponent<Engine::SpriteRenderer>();
    state.Sprite = sprite;
    Engine::ParticleSystem* burst = BurstOf(ball);
    state.Ps = burst;
    state.Tool = tool;
    state.Pos = ball.Position();
    state.Rot = ball.Rotation();
    state.Scale = ball.LocalScale();
    state.SpriteEnabled = sprite != nullptr && sprite->Enabled();
    state.PsActive = burst != nullptr && burst->GetSceneObject().ActiveSelf();
    _balls.push_back(state);
}

void Level151::OnPurpleTapped(int index) {
    OnOrderedTapped(index, _purpleIndex, _purpleOrder);
}

void Level151::OnBlueTapped(int index) {
    OnOrderedTapped(index, _blueIndex, _blueOrder);
}

// The next parameter refers to the colour's own counter, so one routine serves both sequences.
// With next at 1, tapping index 1 pops that ball and moves next to 2, while index 0 or 2 counts as
// a mistake.
void Level151::OnOrderedTapped(int index, int& next, const std::vector<Engine::Ref<Tools::Toucher>>& order) {
    if (_won || _resetting) {
        return;
    }
    if (index != next) {
        WrongOrder();
        return;
    }
    if (Tools::Toucher* toucher = order[static_cast<size_t>(index)].Get()) {
        PlayBallEffect(toucher->GetTransform());
    }
    ++next;
    CheckWin();
}

void Level151::OnOrangePress(int index) {
    if (_won || _resetting || _orangeDone || index < 0 || index >= static_cast<int>(_orangePressing.size())) {
        return;
    }
    // The press that sets the last missing flag pops the group. With three balls, flags of true,
    // true, false return early, and pressing the third lets the loop run through.
    _orangePressing[static_cast<size_t>(index)] = true;
    for (const bool held : _orangePressing) {
        if (!held) {
            return;
        }
    }
    _orangeDone = true;
    for (const Engine::Ref<Tools::ToucherMultiTouch>& ball : _orangeGroup) {
        if (Tools::ToucherMultiTouch* toucher = ball.Get()) {
            PlayBallEffect(toucher->GetTransform());
            // A popped orange ball stops taking touches until SoftReset switches its tool on
            // again.
            toucher->isActive = false;
        }
    }
    CheckWin();
}

// Letting go before the pop only clears this ball's flag and costs nothing. After the pop the
// release is ignored, so the group stays done.
void Level151::OnOrangeRelease(int index) {
    if (_won || _resetting || _orangeDone || index < 0 || index >= static_cast<int>(_orangePressing.size())) {
        return;
    }
    _orangePressing[static_cast<size_t>(index)] = false;
}

void Level151::CheckWin() {
    if (_won || _resetting) {
        return;
    }
    // The counters hold how many balls have popped, so a colour with no balls is complete from the
    // start (0 >= 0).
    const bool purple = _purpleIndex >= static_cast<int>(_purpleOrder.size());
    const bool blue = _blueIndex >= static_cast<int>(_blueOrder.size());
    const bool orange = _orangeGroup.empty() || _orangeDone;
    if (purple && blue && orange) {
        _won = true;
        Win(0.5f, 2.0f);
    }
}

// Only the sprite is switched off, not the ball's object, because the burst is a child of the ball
// and has to stay visible. Without a burst the ball still disappears, but with no sound or haptic.
void Level151::PlayBallEffect(Engine::Transform& ball) {
    if (Engine::SpriteRenderer* sprite = ball.GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
        sprite->SetEnabled(false);
    }
    Engine::ParticleSystem* burst = BurstOf(ball);
    if (burst == nullptr) {
        return;
    }
    burst->GetSceneObject().SetActive(true);
    burst->Play();
    Kit::PlaySoundOnce(_explosion);
    PlayHaptic(HapticPresetType::RigidImpact);
}

void Level151::WrongOrder() {
    if (_won || _resetting) {
        return;
    }
    // Raised before anything else, so further taps during the wait cannot start a second shake or
    // postpone the reset.
    _resetting = true;
    for (const BallState& ball : _balls) {
        if (Engine::Transform* transform = ball.T.Get()) {
            // Earlier tweens on the ball are ended first, so that the shake does not compete with
            // them for the position.
            Engine::Tweens::Kill(*transform, true);
            Engine::TransformTweens::ShakePosition(*transform, _shakeDuration, {_shakeStrengthX, 0.0f, 0.0f},
                                                   _shakeVibrato, 90.0f, false, true);
        }
    }
    Kit::PlaySoundOnce(_wrong);
    PlayHaptic(HapticPresetType::Warning);
    _resetCall.Kill();
    _resetCall = Engine::Tweens::DelayedCall(_resetDelay, [this] { SoftReset(); }).SetTarget(*this);
}

void Level151::SoftReset() {
    for (const BallState& ball : _balls) {
        Engine::Transform* transform = ball.T.Get();
        if (transform == nullptr) {
            continue;
        }
        // A shake that is still running would overwrite the restored position, so it is killed
        // before the snapshot is written back.
        Engine::Tweens::Kill(*transform, true);
        transform->SetPosition(ball.Pos);
        transform->SetRotation(ball.Rot);
        transform->SetLocalScale(ball.Scale);
        if (Engine::SpriteRenderer* sprite = ball.Sprite.Get()) {
            sprite->SetEnabled(ball.SpriteEnabled);
        }
        if (Engine::ParticleSystem* burst = ball.Ps.Get()) {
            burst->Stop(true);
            burst->Clear(true);
            burst->GetSceneObject().SetActive(ball.PsActive);
        }
        if (Tools::ToolBase* tool = ball.Tool.Get()) {
            tool->isActive = true;
        }
    }
    _purpleIndex = 0;
    _blueIndex = 0;
    _orangeDone = false;
    // Keeps one flag per orange ball but clears them all, so a finger still resting on a ball must
    // press again to count.
    _orangePressing.assign(_orangePressing.size(), false);
    _resetting = false;
}

}  // namespace Plumwick::Levels
