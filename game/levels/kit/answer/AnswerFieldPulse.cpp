/*
 * Plays the scale and colour effects of a typed answer field and lets go of its selection, keeping
 * no state: the caller passes in the resting scale and the colours. The scale effects kill the
 * field's running tweens first, so a quick select and deselect cannot leave two of them pulling at
 * the same scale.
 */
#include "game/levels/kit/answer/AnswerFieldPulse.h"

#include "core/Utilities/ExtensionMethods.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"

namespace Plumwick::Levels {
namespace {

constexpr float SCALE_DURATION = 0.1f;

}  // namespace

void PulseSelectedField(Engine::Transform& field, const glm::vec3& startScale, float dip, float swell) {
    Engine::Tweens::Kill(field);
    // Both steps are multiples of the resting scale, not the current one, so interrupted pulses
    // never add up: from 1.0 the defaults reach 0.98 after 0.1 seconds and 1.02 after 0.2.
    // SetTarget ties the sequence to the field, which is how a later Kill(field) finds it.
    Engine::Tweens::CreateSequence()
        .Append(Engine::TransformTweens::Scale(field, startScale * dip, SCALE_DURATION)
                    .SetEase(Engine::Ease::OutQuad))
        .Append(Engine::TransformTweens::Scale(field, startScale * swell, SCALE_DURATION)
                    .SetEase(Engine::Ease::InQuad))
        .SetTarget(field);
}

void SettleDeselectedField(Engine::Transform& field, const glm::vec3& startScale) {
    Engine::Tweens::Kill(field);
    Engine::TransformTweens::Scale(field, startScale, SCALE_DURATION).SetEase(Engine::Ease::InQuad);
}

void ReleaseSelectionOf(Engine::InputField& field) {
    if (field.IsFocused()) {
        field.ReleaseSelection();
    }
}

void TweenAnswerFieldColors(Engine::Image* field, const Engine::Color& fieldColor, Engine::Image* border,
                            const Engine::Color& borderColor, float seconds) {
    if (field != nullptr) {
        Engine::UiTweens::ToColor(*field, fieldColor, seconds).SetEase(Engine::Ease::OutQuad);
    }
    if (border != nullptr) {
        Engine::UiTweens::ToColor(*border, borderColor, seconds).SetEase(Engine::Ease::OutQuad);
    }
}

}  // namespace Plumwick::Levels
