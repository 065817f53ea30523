#pragma once

namespace Plumwick::Levels {

class TypedAnswerLevel;
struct FramedAnswerField;

// The scene shared by the field-answer levels around their level component: the camera, the
// question and the framed field ("AnswerField") below the middle of the screen, as many characters
// long as the answer. The level's own picture goes above it.
FramedAnswerField BuildFieldAnswerScene(TypedAnswerLevel& level);

}  // namespace Plumwick::Levels
