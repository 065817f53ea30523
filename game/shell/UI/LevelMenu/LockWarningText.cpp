/*
 * Shows a warning as one tween sequence and returns the object to its resting place, hidden, when
 * that ends. The optional sequence is the only state: it is set while a show runs, and
 * CompleteShow ends it early for a new Show or when the component is disabled.
 */
#include "game/shell/UI/LevelMenu/LockWarningText.h"

#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIText.h"

namespace Plumwick {

void LockWarningText::Show(const std::string& title, const Engine::Color& titleColor,
                           const std::string& description, glm::vec2 initPos) {
    // Must come first: the rest position and scale are read from the transform below, and a show
    // in mid-flight would supply halfway values.
    CompleteShow();
    if (Engine::UIText* text = titleText.Get()) {
        text->SetText(title);
        text->SetColor(titleColor);
    }
    if (Engine::UIText* text = descriptionText.Get()) {
        text->SetText(description);
    }
    // After CompleteShow, whose completion action may just have hidden the object.
    GetSceneObject().SetActive(true);

    Engine::Transform& transform = GetTransform();
    const glm::vec3 restPosition = transform.Position();
    const glm::vec3 restScale = transform.LocalScale();
    const Engine::Ref<LockWarningText> self(this);
    // Move and scale start together; scaling ends at 0.2 seconds, the move at 0.5. The hold
    // follows, so the warning hides after 2 seconds.
    _showSequence = Engine::Tweens::CreateSequence()
                        .Append(Engine::TransformTweens::Move(transform, restPosition, MOVE_SECONDS)
                                    .FromValue(glm::vec3(initPos.x, initPos.y, 0.0f))
                                    .SetEase(Engine::Ease::OutSine))
                        .Join(Engine::TransformTweens::Scale(transform, restScale, SCALE_SECONDS)
                                  .FromValue(glm::vec3(0.0f)))
                        .AppendInterval(HOLD_SECONDS)
                        .OnComplete([self, restPosition] {
                            if (LockWarningText* live = self.Get()) {
                                // Forgotten first: hiding the object below completes nothing a second time.
                                live->_showSequence.reset();
                                live->GetTransform().SetPosition(restPosition);
                                live->GetSceneObject().SetActive(false);
                            }
                        });
}

void LockWarningText::OnDisable() {
    CompleteShow();
}

void LockWarningText::CompleteShow() {
    if (_showSequence.has_value()) {
        // A copy, because the completion action resets the member while Complete is still running
        // on it.
        const Engine::Sequence running = *_showSequence;
        running.Complete();
        // A sequence already over runs no completion action: forget it here.
        _showSequence.reset();
    }
}

}  // namespace Plumwick
