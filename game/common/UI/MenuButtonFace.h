#pragma once

#include <array>

#include "engine/math/Color.h"

namespace Plumwick::MenuButtonFace {

// How the in-level menu button is drawn: a round plate with three bars across its middle. Sizes are
// fractions of the plate's diameter, so a copy of the button drawn at any size looks the same.
inline constexpr float BAR_WIDTH = 0.42f;
inline constexpr float BAR_HEIGHT = 0.075f;
// Centre heights of the three bars, top first.
inline constexpr std::array<float, 3> BAR_CENTRES{0.16f, 0.0f, -0.16f};

// A light rim round the plate, behind either face, so the button keeps an outline on a level's
// background as dark as the dark plate (a night level); on light levels it melts away. A fraction of
// the plate's diameter on each side.
inline constexpr float RIM_WIDTH = 0.06f;

// The light face: a light plate with dark bars; the dark face the other way round.
inline const Engine::Color LIGHT{0.965f, 0.953f, 0.925f, 1.0f};
inline const Engine::Color DARK{0.173f, 0.180f, 0.220f, 1.0f};
inline const Engine::Color RIM = LIGHT;

}  // namespace Plumwick::MenuButtonFace
