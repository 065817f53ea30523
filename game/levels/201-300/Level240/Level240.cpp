/*
 * Slides a sad face toward taps until the player leaves the app and returns, then plays a timed
 * change to a happy face and a play picture that finishes the level. A saved flag carries the
 * departure: pausing or quitting sets it, and either the resume or the next Start reads it and
 * calls SetSolvedState. From then on _isLevelSolved changes what a tap means, and the toucher
 * stays off until the play picture has faded in. The tap that finishes the level clears the flag
 * again.
 */
#include "game/levels/201-300/Level240/Level240.h"

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/SpriteAlpha.h"

namespace Plumwick::Levels {
namespace {

using Kit::SetAlpha;

constexpr float RETURN_SECONDS = 0.4f;
// Longer than RETURN_SECONDS, so the sad face is back in its place before the faces change.
constexpr float FACE_CHANGE_DELAY = 0.5f;
constexpr float HAPPY_SECONDS = 1.7f;
constexpr float SLIDE_SECONDS = 0.3f;
constexpr float FINISH_DELAY = 0.5f;
constexpr int32_t SOLVED_TEXT = 1;

void Trigger(const Engine::Ref<AnimationTrigger>& trigger) {
    if (AnimationTrigger* animation = trigger.Get()) {
        animation->TriggerAnimation();
    }
}

}  // namespace

void Level240::Start() {
    // Must come before the flag is read, because SetSolvedState moves the face back to this
    // recorded position.
    if (const Engine::SpriteRenderer* sad = _sadFace.Get()) {
        _startLocalPos = sad->GetSceneObject().GetTransform().LocalPosition();
    }
    if (Engine::SpriteRenderer* play = _playPicture.Get()) {
        SetAlpha(*play, 0.0f);
    }
    // The flag is still set when an earlier run was left unsolved, or was solved but not finished
    // with a tap; both open in the solved state.
    if (Engine::PlayerPrefs::GetInt(LEVELSAVE_KEY, 0) == 1) {
        SetSolvedState();
    }
    if (Tools::Toucher* toucher = _toucher.Get()) {
        Listen(toucher->onClick, &Level240::OnTap);
    }
}

void Level240::MarkLeftWhileUnsolved() const {
    // Also protects the flag after the finishing tap: leaving the app then must not turn the
    // cleared value back to 1.
    if (_isLevelSolved) {
        return;
    }
    // Saved at once: the app may never come back from the background.
    Engine::PlayerPrefs::SetInt(LEVELSAVE_KEY, 1);
    Engine::PlayerPrefs::Save();
}

void Level240::OnApplicationPause(bool paused) {
    if (paused) {
        // Resuming solves the level only if the flag was set, and the check on _isLevelSolved
        // keeps a later resume from restarting the sequence.
        MarkLeftWhileUnsolved();
    } else if (!_isLevelSolved && Engine::PlayerPrefs::GetInt(LEVELSAVE_KEY, 0) == 1) {
        SetSolvedState();
    }
}

void Level240::OnApplicationQuit() {
    MarkLeftWhileUnsolved();
}

void Level240::SetSolvedState() {
    _isLevelSolved = true;
    if (Tools::Toucher* toucher = _toucher.Get()) {
        toucher->isActive = false;
    }
    if (Engine::SpriteRenderer* sad = _sadFace.Get()) {
        Engine::Transform& transform = sad->GetSceneObject().GetTransform();
        // A slide from a recent tap may still be running and would pull against the return.
        Engine::Tweens::Kill(transform);
        Engine::TransformTweens::LocalMove(transform, _startLocalPos, RETURN_SECONDS);
    }
    // The delayed steps hold this reference instead of a bare pointer and test it each time, since
    // the level may be gone when they run.
    const Engine::Ref<Level240> self(this);
    ExtensionMethods::WaitAndDo(*this, FACE_CHANGE_DELAY, [self] {
        Level240* level = self.Get();
        if (level == nullptr) {
            return;
        }
        Kit::PlaySoundOnce(level->_happySFX);
        PlayHaptic(HapticPresetType::Success);
        Trigger(level->_outlineTrigger);
        if (::LevelText* text = level->_levelText.Get()) {
            text->ShowText(SOLVED_TEXT);
        }
        if (Engine::SpriteRenderer* sad = level->_sadFace.Get()) {
            Engine::RendererTweens::Fade(*sad, 0.0f, level->_fadeDuration);
        }
        if (Engine::SpriteRenderer* happy = level->_happyFace.Get()) {
            Engine::RendererTweens::Fade(*happy, 1.0f, level->_fadeDuration);
        }
        // Counted from the start of the cross-fade, not its end, so the happy face is fully
        // visible for about 1.2 of these 1.7 seconds.
        ExtensionMethods::WaitAndDo(*level, HAPPY_SECONDS, [self] {
            Level240* level = self.Get();
            if (level == nullptr) {
                return;
            }
            if (Engine::SpriteRenderer* happy = level->_happyFace.Get()) {
                Engine::RendererTweens::Fade(*happy, 0.0f, level->_fadeDuration);
            }
            Engine::SpriteRenderer* play = level->_playPicture.Get();
            if (play == nullptr) {
                return;
            }
            // Taps come back on completion of this fade, so the level cannot be finished while the
            // picture is still appearing.
            Engine::RendererTweens::Fade(*play, 1.0f, level->_fadeDuration).OnComplete([self] {
                if (Level240* level = self.Get()) {
                    if (Tools::Toucher* toucher = level->_toucher.Get()) {
                        toucher->isActive = true;
                    }
                    level->ChangeLevelEndColorItems(0.0f);
                }
            });
        });
    });
}

void Level240::OnTap() {
    // The finish is delayed, so further taps can arrive before it; this lets just the first one
    // through.
    if (_isWinClicked) {
        return;
    }
    Tools::Toucher* toucher = _toucher.Get();
    if (_isLevelSolved) {
        _isWinClicked = true;
        // Unlike the pause, not forced to disk.
        Engine::PlayerPrefs::SetInt(LEVELSAVE_KEY, 0);
        Trigger(_outlineTrigger);
        if (toucher != nullptr) {
            Engine::Transform& transform = toucher->GetSceneObject().GetTransform();
            // Scales the toucher's object, which carries the play picture as its child. Two yoyo
            // loops take a scale of 1.0 to 0.9 and back with the default bounce.
            Engine::TransformTweens::Scale(
                transform, transform.LocalScale() + glm::vec3(_playBounceScale, 0.0f), _playBounceDuration)
                .SetLoops(2, Engine::LoopType::Yoyo);
        }
        ExtensionMethods::WaitAndDo(*this, FINISH_DELAY, [] {
            GameServices* services = GameServices::Instance();
            if (LevelManager* levels = services != nullptr ? services->LevelManager() : nullptr) {
                levels->FinishLevel(LevelFinishStatus::Success);
            }
        });
        return;
    }
    const Engine::SpriteRenderer* background = _faceBG.Get();
    Engine::SpriteRenderer* sad = _sadFace.Get();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (background == nullptr || sad == nullptr || camera == nullptr) {
        return;
    }
    const glm::vec3 centre = background->GetSceneObject().GetTransform().Position();
    Engine::Transform& face = sad->GetSceneObject().GetTransform();
    const glm::vec3 touch = camera->ScreenToWorldPoint(Engine::Input::PrimaryPointer().releasePosition, 0.0f);
    glm::vec3 offset{touch.x - centre.x, touch.y - centre.y, face.Position().z - centre.z};
    const float length = glm::length(offset);
    // Pulls a distant tap back to the allowed radius while keeping its direction: with a radius of
    // 0.5, a tap 2 units to the right moves the face about 0.5 to the right. Nearer taps are used
    // as they are.
    if (length > _moveRadius) {
        offset *= _moveRadius / length;
    }
    // Ends the previous slide first, so with quick taps the face heads for the latest one.
    Engine::Tweens::Kill(face);
    Engine::TransformTweens::Move(face, centre + offset, SLIDE_SECONDS).SetEase(Engine::Ease::OutQuad);
    Trigger(_outlineTrigger);
}

}  // namespace Plumwick::Levels
