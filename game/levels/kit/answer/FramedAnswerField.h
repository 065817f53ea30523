#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"

class InputFieldDropAnimation;
class MobileCaret;

namespace Engine {
class Image;
class InputField;
class RectTransform;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
}

namespace Plumwick::Levels {

// A typed-answer field in a frame, on a screen canvas of its own: the border behind, an opaque base
// and the background over it, the background being the field's parent, and the field ("{name}") with its own
// image, colour tween, letter drop, "?" placeholder and blinking caret.
struct FramedAnswerField {
    Engine::Image& border;
    Engine::Image& background;
    Engine::RectTransform& field;
    Engine::Image& fieldImage;
    Engine::InputField& input;
    InputFieldDropAnimation& drop;
    Tools::AutoColorTween& fieldColorTween;
    MobileCaret& caret;
};

struct FramedAnswerFieldLook {
    // Reference pixels of the 1080 x 1920 canvas.
    glm::vec2 at{0.0f, 120.0f};
    float width = 520.0f;
    float borderThickness = 12.0f;
    Engine::Color borderColor;
    // Under the background, inside the border.
    Engine::Color baseColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color backgroundColor;
    // The field's own image, over the background.
    Engine::Color fieldColor;
    int characterLimit = 0;
};

FramedAnswerField BuildFramedAnswerField(const std::string& name, const FramedAnswerFieldLook& look);

}  // namespace Plumwick::Levels
