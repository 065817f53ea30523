#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class InputField;

// The input field's blinking caret: a thin bar after the character before the caret position,
// as tall as that character's line. It lives on a child of the field's text component and
// shares its rect, so the text's layout geometry is its own local space.
class InputFieldCaret final : public Graphic {
public:
    Ref<InputField> field;

    void PopulateMesh(UiMesh& mesh) const override;

protected:
    // It blinks and follows its field's text, which mark nothing dirty here.
    bool KeepsMesh() const override { return false; }
    void Awake() override;
};

}  // namespace Engine
