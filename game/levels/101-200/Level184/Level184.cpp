/*
 * Runs the wheel puzzle as a round that can be repeated. Start records the poses of the wheel,
 * balls and slices, then swipes on the lines turn the wheel and a tap on the centre sends the
 * balls out. Each ball picks its slice when it arrives and either paints it or fails the round; a
 * failure drops the slices and, after a pause, puts back everything Start recorded. The flags
 * _isRotating, _ballsLaunched and _isLevelFailed decide which input and which late callbacks still
 * count.
 */
#include "game/levels/101-200/Level184/Level184.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float ZERO_LENGTH = 0.00001f;
constexpr float PAINT_MASK_SCALE = 0.3f;
constexpr float PAINT_SECONDS = 0.5f;
constexpr float BALL_SHRINK_SECONDS = 0.2f;
constexpr float RESET_PAUSE = 0.25f;
constexpr float BALL_RETURN_SECONDS = 0.2f;
constexpr float BALL_FADE_IN_SECONDS = 0.5f;
constexpr float WIN_COLOR_DELAY = 1.0f;
constexpr float WIN_DELAY = 2.5f;

// The direction of a vector, or nothing for one too short to have one.
glm::vec3 UnitOrZero(const glm::vec3& v) {
    // Dividing by a length near zero would give huge or NaN components, which would spoil both the
    // balls' targets and the choice of slice.
    const float length = glm::length(v);
    return length > ZERO_LENGTH ? v / length : glm::vec3(0.0f);
}

void SetAlpha(Engine::SpriteRenderer* sprite, float alpha) {
    if (sprite != nullptr) {
        Engine::Color color = sprite->GetColor();
        color.a = alpha;
        sprite->SetColor(color);
    }
}

void FadeOut(Engine::SpriteRenderer* sprite, float seconds) {
    if (sprite != nullptr) {
        Engine::RendererTweens::Fade(*sprite, 0.0f, seconds).SetEase(Engine::Ease::Linear);
    }
}

}  // namespace

void Level184::Start() {
    if (const Engine::Transform* center = _centerOfLines.Get()) {
        _centerInitialRotation = center->Rotation();
    }
    // Balls are recorded in local space, so that they go back to their place on the line however
    // the wheel stands; slices are recorded in world space, in which they later fall and turn.
    for (Line& line : _lines) {
        if (Engine::Transform* ball = line.BallTransform.Get()) {
            line.InitialLocalPos = ball->LocalPosition();
            line.InitialScale = ball->LocalScale();
            line.InitialRotation = ball->LocalRotation();
            line.BallRenderer = ball->GetSceneObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
        }
        if (Tools::Toucher* toucher = line.LineBodyToucher.Get()) {
            toucher->onPress.Subscribe([this] { OnLinePressed(); });
            toucher->onRelease.Subscribe([this] { OnLineReleased(); });
        }
    }
    for (PieSlice& slice : _slices) {
        if (const Engine::Transform* root = slice.RootTransform.Get()) {
            slice.InitialPos = root->Position();
            slice.InitialRot = root->Rotation();
        }
    }
    if (Engine::SpriteMask* mask = _sharedSpriteMask.Get()) {
        mask->GetSceneObject().SetActive(false);
        mask->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
    // Has to follow the loop above: it moves each slice to its recorded pose, which before the
    // recording is still the default at the origin.
    ResetSlicesVisuals();
    if (Tools::Toucher* center = _centerToucher.Get()) {
        center->onClick.Subscribe([this] { CenterCircleClicked(); });
    }
}

// Lines share one start point, in screen pixels like the wheel's centre in OnLineReleased, so a
// swipe is measured the same way whichever line was touched.
void Level184::OnLinePressed() {
    if (_isRotating) {
        return;
    }
    _touchStartPos = Engine::Input::MousePosition();
}

void Level184::OnLineReleased() {
    if (_isRotating) {
        return;
    }
    const glm::vec2 end = Engine::Input::MousePosition();
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Transform* center = _centerOfLines.Get();
    // A release closer to the press than _swipeThreshold, 50 pixels by default, counts as a tap
    // and turns nothing.
    if (glm::distance(end, _touchStartPos) < _swipeThreshold || camera == nullptr || center == nullptr) {
        return;
    }
    // Press and release are taken as arms from the wheel's centre on the screen, so the same
    // stroke turns the wheel one way above the centre and the other way below it.
    const glm::vec2 c = glm::vec2(camera->WorldToScreenPoint(center->Position()));
    const glm::vec2 a = _touchStartPos - c;
    const glm::vec2 b = end - c;
    const float cross = a.x * b.y - a.y * b.x;
    const float unsignedAngle = std::atan2(std::abs(cross), glm::dot(a, b));
    // The cross product's sign gives the direction. With a = (100, 0) and b = (80, 60) it is 6000
    // and the dot product 8000, so the angle is about 0.64 radians and the wheel turns by +90.
    const float signedAngle = cross >= 0.0f ? unsignedAngle : -unsignedAngle;
    // Only the sign of the angle counts, so a long swipe still gives one quarter. A stroke
    // straight outwards has angle 0 and falls to the negative turn.
    RotateLines(signedAngle > 0.0f ? QUARTER_TURN : -QUARTER_TURN);
}

void Level184::RotateLines(float degrees) {
    Engine::Transform* center = _centerOfLines.Get();
    if (center == nullptr) {
        return;
    }
    // Set only once the centre is known to exist, because the tween's completion is what clears
    // it. Until then further swipes are dropped; a second turn added halfway would leave the wheel
    // off its quarter positions.
    _isRotating = true;
    Kit::PlaySoundOnce(rotateSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    Engine::TransformTweens::Rotate(*center, {0.0f, 0.0f, degrees}, _rotationDuration,
                                    Engine::RotateMode::LocalAxisAdd)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([this] { _isRotating = false; });
}

void Level184::CenterCircleClicked() {
    if (_ballsLaunched) {
        return;
    }
    Kit::PlaySoundOnce(launchSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    // Set before the delay, so that a second tap within those 0.4 seconds can't launch the balls
    // twice. FailLevel also relies on it and does nothing before a launch.
    _ballsLaunched = true;
    if (Tools::Toucher* center = _centerToucher.Get()) {
        center->isActive = false;
    }
    if (AnimationTrigger* outline = _centerOutlineAnim.Get()) {
        outline->TriggerAnimation();
    }
    ExtensionMethods::WaitAndDo(*this, LAUNCH_DELAY, [this] { MoveToAllBalls(); });
}

void Level184::MoveToAllBalls() {
    for (size_t i = 0; i < _lines.size(); ++i) {
        Engine::Transform* ball = _lines[i].BallTransform.Get();
        if (ball == nullptr || !ball->GetSceneObject().ActiveSelf()) {
            continue;
        }
        const glm::vec3 p = ball->LocalPosition();
        // Each ball moves along its own ray from the line's origin until it is _arrivalOffset
        // away. From (0, 0.2, 0) it goes to (0, 0.8, 0), a path of 0.6, which takes 0.2 seconds at
        // speed 3. Dividing by the speed gives all balls the same pace, so those with a longer way
        // arrive later.
        const glm::vec3 arrival = UnitOrZero(p) * _arrivalOffset;
        // The callback keeps the index and looks the line up on arrival, so it holds no reference
        // into the vector during the flight.
        Engine::TransformTweens::LocalMove(*ball, arrival, glm::length(p - arrival) / _ballMoveSpeed)
            .SetEase(Engine::Ease::Linear)
            .OnComplete([this, i] { HandleBallArrival(_lines[i]); });
    }
}

// Compares directions by dot product: slices 20 and 70 degrees away from the line's up score about
// 0.94 and 0.34, and the first wins. Distance from the centre plays no part, as the directions are
// cut to unit length. Returns null when the centre, the line or every slice root is missing.
Level184::PieSlice* Level184::GetAlignedSlice(const Line& line) {
    const Engine::Transform* center = _centerOfLines.Get();
    const Engine::Transform* lineTransform = line.LineTransform.Get();
    if (center == nullptr || lineTransform == nullptr) {
        return nullptr;
    }
    const glm::vec3 up = lineTransform->Up();
    PieSlice* best = nullptr;
    // Starts below any possible score, so that even a slice behind the line, with a negative dot
    // product, can be chosen if no better one exists.
    float bestDot = -INFINITY;
    for (PieSlice& slice : _slices) {
        const Engine::Transform* root = slice.RootTransform.Get();
        if (root == nullptr) {
            continue;
        }
        const float dot = glm::dot(UnitOrZero(root->Position() - center->Position()), up);
        if (dot > bestDot) {
            bestDot = dot;
            best = &slice;
        }
    }
    return best;
}

void Level184::HandleBallArrival(Line& line) {
    // Balls may arrive together, and after one of them has failed the round the others must
    // neither paint nor fail it again.
    if (_isLevelFailed) {
        return;
    }
    // Chosen on arrival and not at launch, so a turn made while the balls fly still changes where
    // they hit.
    PieSlice* slice = GetAlignedSlice(line);
    if (slice == nullptr) {
        return;
    }
    // The second test catches two lines aimed at the same slice: the later ball fails even if its
    // colour is right.
    if (line.BallColor != slice->RequiredColor || slice->IsFilled) {
        FailLevel();
        return;
    }
    Kit::PlaySoundOnce(correctHitSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    PlayPaintAnimation(*slice, line);
    if (Engine::Transform* ball = line.BallTransform.Get()) {
        // The callback holds a Ref and checks it, since the ball's object may be gone by the time
        // the shrinking ends. Switching the object off also tells ResetToInitialState that this
        // ball was used up.
        const Engine::Ref<Engine::SceneObject> shrunk = &ball->GetSceneObject();
        Engine::TransformTweens::Scale(*ball, 0.0f, BALL_SHRINK_SECONDS)
            .SetEase(Engine::Ease::InBack)
            .OnComplete([shrunk] {
                if (Engine::SceneObject* gone = shrunk.Get()) {
                    gone->SetActive(false);
                }
            });
    }
}

void Level184::PlayPaintAnimation(PieSlice& slice, const Line& line) {
    // Marked when the painting starts, not when it ends, so a ball arriving within the next half
    // second already finds the slice taken.
    slice.IsFilled = true;
    ++_completedSliceCount;
    Engine::SpriteMask* mask = _sharedSpriteMask.Get();
    Engine::SpriteRenderer* fill = slice.FillerRenderer.Get();
    const Engine::Transform* ball = line.BallTransform.Get();
    // Without the parts for the effect the slice still counts, so the level can be finished with
    // no painting shown.
    if (mask == nullptr || fill == nullptr || ball == nullptr) {
        CheckLevelCompletion();
        return;
    }
    mask->GetSceneObject().SetActive(true);
    mask->GetTransform().SetPosition(ball->Position());
    mask->GetTransform().SetLocalScale(glm::vec3(0.0f));
    fill->GetSceneObject().SetActive(true);
    // The fill shows only where the mask covers it, so the colour spreads from the ball's position
    // as the mask grows from zero. The callback lifts this limit before it hides the mask;
    // otherwise the fill would vanish with it.
    fill->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    const Engine::Ref<Engine::SpriteRenderer> fillRef = fill;
    const Engine::Ref<Engine::SpriteMask> maskRef = mask;
    Engine::TransformTweens::Scale(mask->GetTransform(), PAINT_MASK_SCALE, PAINT_SECONDS)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([this, fillRef, maskRef] {
            if (Engine::SpriteRenderer* painted = fillRef.Get()) {
                painted->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
            }
            if (Engine::SpriteMask* hidden = maskRef.Get()) {
                hidden->GetSceneObject().SetActive(false);
            }
            CheckLevelCompletion();
        });
}

void Level184::CheckLevelCompletion() {
    // The count rises when a painting starts, while this is called when one ends, so the flag is
    // tested again in case the round failed in between.
    if (_completedSliceCount >= static_cast<int>(_slices.size()) && !_isLevelFailed) {
        Win(WIN_COLOR_DELAY, WIN_DELAY);
    }
}

void Level184::FailLevel() {
    // Lets a round fail only once, so the falling and the reset are never started twice.
    if (!_ballsLaunched || _isLevelFailed) {
        return;
    }
    _isLevelFailed = true;
    Kit::PlaySoundOnce(wrongHitSFX);
    PlayHaptic(HapticPresetType::Warning);
    // Only this level's tweens: the shell's screens and caret keep animating.
    Engine::Tweens::Kill(GetSceneObject().GetScene());
    // Keeps the wheel still while the slices fall; the centre has been off since the launch.
    SetLineTouchersActive(false);
    for (PieSlice& slice : _slices) {
        Engine::Transform* root = slice.RootTransform.Get();
        if (root == nullptr) {
            continue;
        }
        Engine::TransformTweens::MoveY(*root, root->Position().y - _failFallDistance, _failAnimDuration)
            .SetEase(Engine::Ease::Linear);
        Engine::TransformTweens::Rotate(*root, {0.0f, 0.0f, _failRotationAmount}, _failAnimDuration,
                                        Engine::RotateMode::WorldAxisAdd)
            .SetEase(Engine::Ease::Linear);
        FadeOut(slice.BodyRenderer.Get(), _failAnimDuration);
        FadeOut(slice.InsideColorRenderer.Get(), _failAnimDuration);
        // Only painted slices show their fill, so the others have nothing to fade.
        if (Engine::SpriteRenderer* fill = slice.FillerRenderer.Get();
            fill != nullptr && fill->GetSceneObject().ActiveSelf()) {
            FadeOut(fill, _failAnimDuration);
        }
    }
    // The reset waits for the fall and a short pause, by default 0.8 + 0.25 = 1.05 seconds, so the
    // slices are gone from sight before they jump back.
    ExtensionMethods::WaitAndDo(*this, _failAnimDuration + RESET_PAUSE, [this] { ResetToInitialState(); });
}

void Level184::ResetToInitialState() {
    if (Engine::Transform* center = _centerOfLines.Get()) {
        center->SetRotation(_centerInitialRotation);
    }
    for (Line& line : _lines) {
        Engine::Transform* ball = line.BallTransform.Get();
        if (ball == nullptr) {
            continue;
        }
        Engine::SceneObject& object = ball->GetSceneObject();
        // Read before the object is switched on, since afterwards used and unused balls look
        // alike.
        const bool wasShown = object.ActiveSelf();
        object.SetActive(true);
        // Also needed for a ball that was still shown: the failure may have stopped its shrinking
        // halfway.
        ball->SetLocalScale(line.InitialScale);
        ball->SetLocalRotation(line.InitialRotation);
        Engine::SpriteRenderer* sprite = line.BallRenderer.Get();
        SetAlpha(sprite, 1.0f);
        if (wasShown) {
            // A ball still in view glides home, while one that had vanished is put there at once
            // and fades in. The glide takes 0.2 seconds and a new launch waits 0.4, so even an
            // immediate tap finds the ball back at its start.
            Engine::TransformTweens::LocalMove(*ball, line.InitialLocalPos, BALL_RETURN_SECONDS);
        } else {
            ball->SetLocalPosition(line.InitialLocalPos);
            SetAlpha(sprite, 0.0f);
            if (sprite != nullptr) {
                Engine::RendererTweens::Fade(*sprite, 1.0f, BALL_FADE_IN_SECONDS);
            }
        }
    }
    SetLineTouchersActive(true);
    if (Tools::Toucher* center = _centerToucher.Get()) {
        center->isActive = true;
    }
    ResetSlicesVisuals();
    _completedSliceCount = 0;
    // Cleared here too, because a turn cut off by the failure may not reach the callback that
    // clears it, and swipes would then stay blocked.
    _isRotating = false;
    _ballsLaunched = false;
    _isLevelFailed = false;
}

// Used by both Start and the reset, so the first round and each later one begin from the same
// look. It undoes the fall, the fading and the painting.
void Level184::ResetSlicesVisuals() {
    for (PieSlice& slice : _slices) {
        slice.IsFilled = false;
        if (Engine::Transform* root = slice.RootTransform.Get()) {
            root->SetPosition(slice.InitialPos);
            root->SetRotation(slice.InitialRot);
        }
        SetAlpha(slice.BodyRenderer.Get(), 1.0f);
        SetAlpha(slice.InsideColorRenderer.Get(), 1.0f);
        if (Engine::SpriteRenderer* fill = slice.FillerRenderer.Get()) {
            fill->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
            // The fill was faded out if it was showing at the failure; it is made opaque again
            // before being hidden, so that the next painting can be seen.
            SetAlpha(fill, 1.0f);
            fill->GetSceneObject().SetActive(false);
        }
    }
}

// Switches only the touchers' own flag, so the lines stay visible and keep their subscriptions
// from Start.
void Level184::SetLineTouchersActive(bool active) {
    for (const Line& line : _lines) {
        if (Tools::Toucher* toucher = line.LineBodyToucher.Get()) {
            toucher->isActive = active;
        }
    }
}

}  // namespace Plumwick::Levels
