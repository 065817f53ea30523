#pragma once

#include <array>
#include <string>

namespace Plumwick::Levels {

class NumberCarouselLevel;

// The scene of a number carousel around its level component: camera, question, the four labels
// ("Label0".."Label3") between the arrows ("LeftArrow", "RightArrow"), the answer field
// ("AnswerField") with its placeholder, caret and letter drop, and the submit button
// ("SubmitButton") with its pulse ("SubmitPulse").
void BuildNumberCarouselScene(NumberCarouselLevel& level, const std::array<std::string, 4>& labels);

}  // namespace Plumwick::Levels
