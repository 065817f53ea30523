#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"

class InputFieldDropAnimation;
class MobileCaret;

namespace Engine {
class Image;
class Transform;
class InputField;
class RectTransform;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
}

namespace Plumwick::Levels {

class TypedAnswerLevel;

// The answer field of the typed-answer levels, on a screen canvas of its own: the field
// ("AnswerField") with its text, colour tween and letter drop, and the correct effect over it.
struct AnswerField {
    Engine::RectTransform& canvas;
    Engine::RectTransform& field;
    Engine::InputField& input;
    InputFieldDropAnimation& drop;
    Tools::AutoColorTween& colorTween;
};
// `at` and `width` in reference pixels of the 1080 x 1920 canvas; by default the one field of the
// typed-answer levels.
AnswerField BuildAnswerField(const std::string& name = "AnswerField", glm::vec2 at = {0.0f, 120.0f},
                             float width = 760.0f);
// A "?" placeholder and the blinking caret of a field that has no submit button.
MobileCaret& AddPlaceholderAndCaret(AnswerField& answer);
// A plain UI image on the canvas, `size` and `at` in reference pixels.
Engine::Image& AddUiImage(const std::string& name, Engine::RectTransform& parent, glm::vec2 size,
                          glm::vec2 at, const Engine::Color& color);

// The blue face ("SubmitButtonFace") and white arrow of a submit button under `button`, 2.6 by 1
// units; the face's colour tween turns it green.
Tools::AutoColorTween& AddSubmitFace(Engine::Transform& button);

// The scene of a typed-answer level around its level component: camera, question, the answer field
// with its letter drop, the submit button, and the wrong-answer sound `wrongSound`.
void BuildTypedAnswerScene(TypedAnswerLevel& level, const std::string& wrongSound);

}  // namespace Plumwick::Levels
