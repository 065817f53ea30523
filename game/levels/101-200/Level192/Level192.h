#pragma once

#include "game/levels/kit/carousel/NumberCarouselLevel.h"

namespace Plumwick::Levels {

// Whatever number shows, the carousel shows one number at a time: the answer is 1.
class Level192 final : public NumberCarouselLevel {
public:
    static constexpr int ANSWER = 1;
    static inline const Engine::Color DisabledNavColor{0.012f, 0.216f, 0.322f, 1.0f};

    Level192()
        : NumberCarouselLevel(Variant{.answer = ANSWER,
                                      .disabledColor = DisabledNavColor,
                                      .switchArrowsOff = true,
                                      .jumpForMissingLabel = true}) {}
};

}  // namespace Plumwick::Levels
