/*
 * Sets up the shared number carousel with this level's answer, its own arrow colour and both
 * variant switches off; the constants are public, so the test can compare against DisabledColor.
 */
#pragma once

#include "game/levels/kit/carousel/NumberCarouselLevel.h"

namespace Plumwick::Levels {

// The four numbers of the carousel add up to 8.
class Level199 final : public NumberCarouselLevel {
public:
    static constexpr int ANSWER = 8;
    static inline const Engine::Color DisabledColor{0.408f, 0.220f, 0.090f, 1.0f};

    Level199()
        : NumberCarouselLevel(Variant{.answer = ANSWER,
                                      .disabledColor = DisabledColor,
                                      .switchArrowsOff = false,
                                      .jumpForMissingLabel = false}) {}
};

}  // namespace Plumwick::Levels
