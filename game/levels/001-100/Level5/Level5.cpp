/*
 * Runs a two-step drag puzzle through trigger zones. Start subscribes the handlers and moves the
 * edge zones to the camera's edges. When a bar enters the bottom zone, the vertical bar is locked,
 * glides to its snap point, becomes a child of the horizontal bar and wakes it; when a bar then
 * enters the right zone, the horizontal bar is locked, settles and the level is won. The question
 * zone changes the text colour in the meantime, and both draggers share the sound and haptic
 * handlers.
 */
#include "game/levels/001-100/Level5/Level5.h"

#include <glm/vec3.hpp>

#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/common/Events/ColorThemeChangedEvent.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Managers/HapticManager.h"
#include "game/levels/framework/Helpers.h"
#include "game/levels/framework/LevelHaptics.h"

namespace Plumwick::Levels {
namespace {

constexpr float LIGHT_THEME_DELAY_SECONDS = 0.1f;
constexpr float DRAG_HAPTIC_INTENSITY = 0.5f;
constexpr float DRAG_HAPTIC_SHARPNESS = 0.5f;
// An upper limit, not the expected length: the haptic is stopped earlier when the drag ends or a
// bar reaches an edge zone.
constexpr float DRAG_HAPTIC_SECONDS = 60.0f;

void StopDragHaptic() {
    if (::HapticManager* haptics = GameHaptics()) {
        haptics->StopContinuousHaptic();
    }
}

// The zones report whatever collider touches them, so the handlers use this tag to ignore anything
// but the bars.
bool IsBar(const Engine::Collider2D& other) {
    return other.GetSceneObject().CompareTag(Level5::BAR_TAG);
}

void SetBoxColliderEnabled(const Tools::Dragger& dragger, bool enabled) {
    if (auto* box = dragger.GetComponent<Engine::BoxCollider2D>()) {
        box->SetEnabled(enabled);
    }
}

// The world point of a viewport point on the main camera's near plane, brought to z = 0.
glm::vec3 ViewportToWorldAtZero(const Engine::Camera& camera, float x, float y) {
    // Viewport coordinates run from 0 to 1: (0.5, 0) is the middle of the bottom edge and (1, 0.5)
    // the middle of the right edge.
    glm::vec3 world = camera.ViewportToWorldPoint({x, y, camera.NearClipPlane()});
    world.z = 0.0f;
    return world;
}

}  // namespace

void Level5::Start() {
    // Links that are not set are skipped here and in the handlers, so a partly wired scene loses
    // that reaction rather than crashing.
    if (Tools::TriggerEmitter* bottom = verticalDraggerSnapPointTE.Get()) {
        Listen(bottom->onTriggerEnter2D, &Level5::OnVerticalZoneEntered);
    }
    if (Tools::TriggerEmitter* right = horizontalDraggerSnapPointTE.Get()) {
        Listen(right->onTriggerEnter2D, &Level5::OnHorizontalZoneEntered);
    }
    if (Tools::TriggerEmitter* question = levelTextDraggerTE.Get()) {
        Listen(question->onTriggerEnter2D, &Level5::OnQuestionZoneEntered);
        Listen(question->onTriggerExit2D, &Level5::OnQuestionZoneExited);
    }
    // The light colours of the shell's menu button suit this level's paper.
    ExtensionMethods::WaitAndDo(*this, LIGHT_THEME_DELAY_SECONDS, [] {
        GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::ColorThemeChangedEvent(false));
    });
    for (const Engine::Ref<Tools::Dragger>& bar : {verticalDragger, horizontalDragger}) {
        if (Tools::Dragger* dragger = bar.Get()) {
            Listen(dragger->onDragStarted, &Level5::OnDragStarted);
            Listen(dragger->onDragEnded, &Level5::OnDragEnded);
        }
    }
    PlaceZones();
}

void Level5::PlaceZones() {
    const Engine::Camera* camera = Helpers::MainCamera();
    // Without a camera the zones stay where the scene put them.
    if (camera == nullptr) {
        return;
    }
    // The zones follow the screen's edges whatever its aspect ratio.
    if (Tools::TriggerEmitter* bottom = verticalDraggerSnapPointTE.Get()) {
        bottom->GetTransform().SetPosition(ViewportToWorldAtZero(*camera, 0.5f, 0.0f));
    }
    if (Tools::TriggerEmitter* right = horizontalDraggerSnapPointTE.Get()) {
        right->GetTransform().SetPosition(ViewportToWorldAtZero(*camera, 1.0f, 0.5f));
    }
}

void Level5::OnVerticalZoneEntered(Engine::Collider2D& other) {
    if (!IsBar(other)) {
        return;
    }
    if (Tools::TriggerEmitter* question = levelTextDraggerTE.Get()) {
        // Once the standing bar has reached the bottom, the question stops reacting to the bars.
        question->isActive = false;
    }
    Tools::Dragger* vertical = verticalDragger.Get();
    const Engine::Transform* snapPoint = verticalDraggerSnapPoint.Get();
    if (vertical != nullptr && snapPoint != nullptr) {
        // Locked before the glide begins, so the finger cannot pull the bar away from the tween.
        // Its box goes too, which leaves the spot where the bars cross to the lying bar's own box.
        vertical->isActive = false;
        SetBoxColliderEnabled(*vertical, false);
        // The callback runs after SNAP_SECONDS, when either bar may already be gone, so it
        // captures references and checks them again instead of keeping raw pointers.
        const Engine::Ref<Tools::Dragger> verticalRef(vertical);
        const Engine::Ref<Tools::Dragger> horizontalRef = horizontalDragger;
        Engine::TransformTweens::Move(vertical->GetTransform(), snapPoint->Position(), SNAP_SECONDS)
            .OnComplete([verticalRef, horizontalRef] {
                Tools::Dragger* horizontal = horizontalRef.Get();
                if (horizontal == nullptr) {
                    return;
                }
                if (Tools::Dragger* placed = verticalRef.Get()) {
                    // Done after the glide, so the bar is attached at its resting place. Passing
                    // true keeps its world placement under the new parent, and from here on it
                    // travels with the lying bar.
                    placed->GetTransform().SetParent(&horizontal->GetTransform(), true);
                }
                // The lying bar wakes last; enabled sooner, it could be dragged off while the
                // other bar was still settling.
                horizontal->isActive = true;
                SetBoxColliderEnabled(*horizontal, true);
            });
    }
    // Ends the haptic as the bar locks, even if the finger is still down.
    StopDragHaptic();
}

void Level5::OnHorizontalZoneEntered(Engine::Collider2D& other) {
    if (!IsBar(other)) {
        return;
    }
    Tools::Dragger* horizontal = horizontalDragger.Get();
    const Engine::Transform* snapPoint = horizontalDraggerSnapPoint.Get();
    if (horizontal != nullptr && snapPoint != nullptr) {
        horizontal->isActive = false;
        SetBoxColliderEnabled(*horizontal, false);
        // Guards against the level being destroyed during the glide; the win is then dropped.
        // Winning from the callback also means the bar is seen to settle first.
        const Engine::Ref<Level5> self(this);
        Engine::TransformTweens::Move(horizontal->GetTransform(), snapPoint->Position(), SNAP_SECONDS)
            .OnComplete([self] {
                if (Level5* level = self.Get()) {
                    level->Win(0.6f, 2.0f);
                }
            });
    }
    StopDragHaptic();
}

void Level5::OnQuestionZoneEntered(Engine::Collider2D& other) {
    if (!IsBar(other)) {
        return;
    }
    if (Tools::AutoColorTween* tween = levelTextColorTween.Get()) {
        tween->PlayColorTween(0.0f, true);
    }
}

void Level5::OnQuestionZoneExited(Engine::Collider2D& other) {
    if (!IsBar(other)) {
        return;
    }
    if (Tools::AutoColorTween* tween = levelTextColorTween.Get()) {
        tween->PlayColorTweenBackward(true);
    }
}

void Level5::OnDragStarted() {
    // An empty name means no sound, but the haptic below still starts.
    if (!dragSFX.empty()) {
        Engine::Audio::PlaySound(dragSFX);
    }
    if (::HapticManager* haptics = GameHaptics()) {
        haptics->PlayContinuousHaptic(DRAG_HAPTIC_INTENSITY, DRAG_HAPTIC_SHARPNESS, DRAG_HAPTIC_SECONDS,
                                      HapticPresetType::SoftImpact);
    }
}

void Level5::OnDragEnded() {
    StopDragHaptic();
}

}  // namespace Plumwick::Levels
