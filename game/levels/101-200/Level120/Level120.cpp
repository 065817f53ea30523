/*
 * Runs a level in which the player raises or lowers the phone to follow a column of arrows one at
 * a time. Start finds the AR objects and records each arrow's pose, then InitializeAR waits for
 * tracking, takes the starting height and opens input. Each frame Update hands the camera position
 * to HandleARMovement, which judges the height change against the current arrow. A finished arrow
 * leads through a mask sweep to the next arrow or to the win; a wrong move leads through a timed
 * reset to the first. The flags read in Update keep frames from being judged during sweeps, pauses
 * and resets.
 */
#include "game/levels/101-200/Level120/Level120.h"

#include <optional>

#include <glm/gtc/constants.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/device/ArOrigin.h"
#include "engine/device/ArSessionComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float SWEEP_SCALE_Y = 1.5f;
constexpr float SWEEP_SECONDS = 0.3f;
constexpr float NEXT_ARROW_PAUSE = 0.2f;
// Counted from the wrong move. Together with RESUME_AFTER_RESET it keeps moves from being judged
// for 1.5 + 0.5 = 2 seconds.
constexpr float RESET_DELAY = 1.5f;
constexpr float RESUME_AFTER_RESET = 0.5f;
constexpr float SUCCESS_COLOR_SECONDS = 0.3f;
constexpr float SUCCESS_WAIT = 0.8f;
// Sums of 0.2 s steps fall a hair short of whole seconds.
constexpr float ELAPSED_TOLERANCE = 1e-4f;

}  // namespace

// Both limits are distances from the arrow's starting height, and moveThreshold must be above zero
// because it divides. With 0.25 and 0.15, a Down arrow at dy = -0.25 has progress 0.25 / 0.25 = 1
// and is Completed, while dy = 0.15 is still Waiting because the wrong-way test is strict.
Level120::Move Level120::JudgeMove(ArrowDirection direction, float dy, float moveThreshold,
                                   float wrongMoveThreshold) {
    float progress = 0.0f;
    if (direction == ArrowDirection::Down) {
        if (dy > wrongMoveThreshold) {
            return Move::Wrong;
        }
        progress = -dy;
    } else {
        if (dy < -wrongMoveThreshold) {
            return Move::Wrong;
        }
        progress = dy;
    }
    return progress / moveThreshold >= 1.0f ? Move::Completed : Move::Waiting;
}

void Level120::Start() {
    if (arSession.Get() == nullptr) {
        arSession = Engine::FindObjectOfType<Engine::ArSessionComponent>();
    }
    if (xrOrigin.Get() == nullptr) {
        xrOrigin = Engine::FindObjectOfType<Engine::ArOrigin>();
    }
    // Returning here leaves _isLevelActive false, so Update does nothing for as long as the level
    // is open.
    if (arSession.Get() == nullptr || xrOrigin.Get() == nullptr) {
        return;
    }
    HideMask();
    // Must run before InitializeArrows, which writes these poses back; in the other order the
    // arrows would jump to the zero defaults.
    for (ArrowData& arrow : _arrows) {
        if (Engine::SpriteRenderer* sprite = arrow.ArrowSprite.Get()) {
            arrow.initialLocalPosition = sprite->GetTransform().LocalPosition();
            arrow.initialLocalRotation = sprite->GetTransform().LocalRotation();
        }
    }
    InitializeArrows();
    StartCoroutine(InitializeAR());
}

// Serves both the first start and every reset, so it has to undo whatever a failed run left
// behind: completion flags, colours, poses, visibility and mask mode.
void Level120::InitializeArrows() {
    for (size_t i = 0; i < _arrows.size(); ++i) {
        ArrowData& arrow = _arrows[i];
        arrow.IsCompleted = false;
        Engine::SpriteRenderer* sprite = arrow.ArrowSprite.Get();
        if (sprite == nullptr) {
            continue;
        }
        // Running tweens are stopped first, or they could go on writing over the values restored
        // below.
        Engine::Tweens::Kill(*sprite);
        Engine::Tweens::Kill(sprite->GetTransform());
        sprite->GetTransform().SetLocalPosition(arrow.initialLocalPosition);
        sprite->GetTransform().SetLocalRotation(arrow.initialLocalRotation);
        sprite->SetColor(_fillColor);
        sprite->GetSceneObject().SetActive(i == 0);
        // Nothing of it shows until the mask sweeps over it.
        sprite->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    }
}

Engine::Routine Level120::InitializeAR() {
    if (Engine::ArSessionComponent::State() == Engine::ArSessionState::Unsupported) {
        co_return;
    }
    float elapsed = 0.0f;
    while (Engine::ArSessionComponent::State() != Engine::ArSessionState::SessionTracking) {
        // Reached after 50 polls of 0.2 s. Without the tolerance, a sum just under 10 would cost
        // one more poll.
        if (elapsed >= TRACKING_TIMEOUT_SECONDS - ELAPSED_TOLERANCE) {
            // No tracking in time: the level stays still and only the skip remains.
            co_return;
        }
        currentARState = Engine::ArSessionComponent::State();
        co_yield Engine::Wait::Seconds(POLL_SECONDS);
        elapsed += POLL_SECONDS;
    }
    co_yield Engine::Wait::Seconds(calibrationTime);
    // The baseline is taken after the calibration wait and before the flags open input, so the
    // first judged frame already measures from a real height.
    startCameraPosition = CameraPosition();
    isTracking = true;
    canTakeInput = true;
    _isLevelActive = true;
}

// Falls back to the last baseline when there is no origin or no camera position. The height change
// is then 0, which JudgeMove reads as Waiting, so a lost position neither completes nor fails an
// arrow.
glm::vec3 Level120::CameraPosition() const {
    const Engine::ArOrigin* origin = xrOrigin.Get();
    const std::optional<glm::vec3> camera = origin != nullptr ? origin->CameraPosition() : std::nullopt;
    return camera.value_or(startCameraPosition);
}

void Level120::Update() {
    // The index test comes last and guards the array access in HandleARMovement and
    // OnWrongDirection; after the final sweep _currentIndex equals the arrow count.
    if (!_isLevelActive || !isTracking || !canTakeInput || _isProcessingInput ||
        _currentIndex >= static_cast<int>(_arrows.size())) {
        return;
    }
    HandleARMovement(CameraPosition());
}

void Level120::HandleARMovement(const glm::vec3& camera) {
    ArrowData& arrow = _arrows[static_cast<size_t>(_currentIndex)];
    // Only the height counts: sideways moves and tilts are ignored.
    const float dy = camera.y - startCameraPosition.y;
    switch (JudgeMove(arrow.TargetDirection, dy, moveThreshold, wrongMoveThreshold)) {
        case Move::Wrong:
            OnWrongDirection();
            break;
        case Move::Completed:
            if (!arrow.IsCompleted) {
                OnArrowCompleted(arrow);
            }
            break;
        case Move::Waiting:
            break;
    }
}

void Level120::OnArrowCompleted(ArrowData& arrow) {
    // Input closes before anything else, since the phone stays past the threshold during the sweep
    // and later frames would judge the same arrow again.
    canTakeInput = false;
    _isProcessingInput = true;
    arrow.IsCompleted = true;
    PrepareMaskPosition(arrow);
    Kit::PlaySoundOnce(fillSFX);
    Engine::Transform* mask = _sharedFillMask.Get();
    if (mask == nullptr) {
        // Without a mask there is no sweep to wait for, so the arrow finishes within this same
        // call.
        OnSweepDone(arrow);
        return;
    }
    // The callback runs after this call has returned, so it keeps a Ref and an index and looks the
    // level and arrow up again instead of holding the arrow reference.
    const Engine::Ref<Level120> self(this);
    const size_t index = static_cast<size_t>(_currentIndex);
    Engine::TransformTweens::Scale(*mask, glm::vec3(1.0f, SWEEP_SCALE_Y, 1.0f), SWEEP_SECONDS)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([self, index] {
            if (Level120* level = self.Get()) {
                level->OnSweepDone(level->_arrows[index]);
            }
        });
}

// From the arrow's tail, turned so that growing up the mask's y sweeps toward its head.
void Level120::PrepareMaskPosition(const ArrowData& arrow) {
    Engine::Transform* mask = _sharedFillMask.Get();
    const Engine::SpriteRenderer* sprite = arrow.ArrowSprite.Get();
    if (mask == nullptr || sprite == nullptr) {
        return;
    }
    mask->GetSceneObject().SetActive(true);
    // An arrow centred at y 0.8 with a vertical extent of 0.6 has its tail at 0.2 when it points
    // up and at 1.4 when it points down.
    const Engine::Bounds bounds = sprite->GetBounds();
    if (arrow.TargetDirection == ArrowDirection::Up) {
        mask->SetPosition({bounds.center.x, bounds.center.y - bounds.extents.y, 0.0f});
        mask->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    } else {
        mask->SetPosition({bounds.center.x, bounds.center.y + bounds.extents.y, 0.0f});
        mask->SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
    // Starts flat in y but at full width, so the tween to (1, 1.5, 1) changes the height alone. It
    // also undoes the zero scale set by HideMask.
    mask->SetLocalScale({1.0f, 0.0f, 1.0f});
}

void Level120::OnSweepDone(ArrowData& arrow) {
    if (Engine::SpriteRenderer* sprite = arrow.ArrowSprite.Get()) {
        // The fill must stop depending on the mask before the mask is hidden, or the finished
        // arrow would vanish with it.
        sprite->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
    }
    HideMask();
    PlayHaptic(HapticPresetType::SoftImpact);
    ++_currentIndex;
    if (_currentIndex >= static_cast<int>(_arrows.size())) {
        // _isProcessingInput stays true on this path, so no further move is judged while the win
        // plays out.
        StartCoroutine(OnLevelSuccess());
        return;
    }
    if (Engine::SpriteRenderer* next = _arrows[static_cast<size_t>(_currentIndex)].ArrowSprite.Get()) {
        next->GetSceneObject().SetActive(true);
        next->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    }
    // Each arrow counts from where the phone was when the one before it finished.
    startCameraPosition = CameraPosition();
    // The baseline is set before this pause, so height gained or lost during the pause counts as
    // soon as input opens again.
    ExtensionMethods::WaitAndDo(*this, NEXT_ARROW_PAUSE, [this] {
        _isProcessingInput = false;
        canTakeInput = true;
    });
}

void Level120::OnWrongDirection() {
    // This flag alone stops Update here, because canTakeInput stays true until ResetLevel clears
    // it.
    _isLevelActive = false;
    _isProcessingInput = true;
    HideMask();
    ArrowData& current = _arrows[static_cast<size_t>(_currentIndex)];
    if (Engine::SpriteRenderer* sprite = current.ArrowSprite.Get()) {
        Engine::RendererTweens::ColorKeepAlpha(*sprite, _failColor, _failColorDuration);
        // Shows the whole arrow in the fail colour, although the mask has not swept over it.
        sprite->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
    }
    // Only arrows already finished in this run play their fail animation; a mistake on the first
    // arrow plays none.
    for (int i = 0; i < _currentIndex; ++i) {
        if (AnimationTrigger* fail = _arrows[static_cast<size_t>(i)].FailAnimationTrigger.Get()) {
            fail->TriggerAnimation();
        }
    }
    Kit::PlaySoundOnce(failSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    ExtensionMethods::WaitAndDo(*this, RESET_DELAY, [this] { ResetLevel(); });
}

void Level120::ResetLevel() {
    _currentIndex = 0;
    _isLevelActive = false;
    _isProcessingInput = false;
    canTakeInput = false;
    InitializeArrows();
    HideMask();
    // The new baseline is the height at the reset, not the one half a second later when input
    // opens, so a move made in between is judged on the first active frame. isTracking stays true,
    // so calibration is not repeated.
    startCameraPosition = CameraPosition();
    ExtensionMethods::WaitAndDo(*this, RESUME_AFTER_RESET, [this] {
        canTakeInput = true;
        _isLevelActive = true;
    });
}

Engine::Routine Level120::OnLevelSuccess() {
    _isLevelActive = false;
    if (Engine::ArSessionComponent* session = arSession.Get()) {
        // Win no longer needs the camera. Switching the session off here also means OnDestroy
        // skips its Reset after a win.
        session->SetEnabled(false);
    }
    for (const ArrowData& arrow : _arrows) {
        if (Engine::SpriteRenderer* sprite = arrow.ArrowSprite.Get()) {
            Engine::RendererTweens::ToColor(*sprite, _successColor, SUCCESS_COLOR_SECONDS);
        }
    }
    co_yield Engine::Wait::Seconds(SUCCESS_WAIT);
    Win(0.5f, 1.0f);
}

void Level120::HideMask() {
    if (Engine::Transform* mask = _sharedFillMask.Get()) {
        mask->SetLocalScale(glm::vec3(0.0f));
        mask->GetSceneObject().SetActive(false);
    }
}

void Level120::OnDestroy() {
    if (Engine::ArSessionComponent* session = arSession.Get(); session != nullptr && session->Enabled()) {
        session->Reset();
    }
}

}  // namespace Plumwick::Levels
