#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/Subscription.h"

class MobileCaret;

namespace Engine {
class Component;
class InputField;
}  // namespace Engine

namespace Plumwick::Levels {

// The focus side of a typed field whose answer is judged when its edit ends: a selected field dips
// and swells, a deselected one settles back, a selection made while the level is busy is let go on a
// later frame, and the caret shows only while the field has focus and the level is not busy.
class SubmittedFieldFocus final {
public:
    SubmittedFieldFocus() = default;
    // A copy (of a level's component) holds no subscriptions: they belong to the original.
    SubmittedFieldFocus(const SubmittedFieldFocus&) {}
    SubmittedFieldFocus& operator=(const SubmittedFieldFocus&) = delete;
    ~SubmittedFieldFocus() { Unbind(); }

    // Takes the field's present scale as its resting one. `busy` says whether the level refuses
    // input now; `owner` runs the later frame's let-go.
    void Bind(Engine::Component& owner, Engine::InputField& field, std::function<bool()> busy);
    void Unbind();
    // Late in the frame, once the field has settled its focus.
    void UpdateCaret(MobileCaret* caret) const;

private:
    void OnSelect();
    void OnDeselect();

    Engine::Ref<Engine::Component> _owner;
    Engine::Ref<Engine::InputField> _field;
    std::function<bool()> _busy;
    glm::vec3 _startScale{1.0f};
    Engine::Subscription _select;
    Engine::Subscription _deselect;
};

}  // namespace Plumwick::Levels
