/*
 * Fits the game rectangle into the window and converts points between window pixels, whose y runs
 * down, and game-screen points, whose y runs up.
 */
#include "app/GameArea.h"

#include <algorithm>
#include <cstdint>

namespace Plumwick::App {

GameArea GameArea::Fit(int windowWidth, int windowHeight) {
    // 64-bit keeps the products below from overflowing.
    const int64_t w = std::max(windowWidth, 1);
    const int64_t h = std::max(windowHeight, 1);
    GameArea area;
    // Compares w / h with 9 / 16 by cross-multiplying, without rounding.
    if (w * ASPECT_HEIGHT <= h * ASPECT_WIDTH) {
        // Narrower than 9:16: full width, bars above and below.
        area.width = static_cast<int>(w);
        area.height =
            static_cast<int>(std::max<int64_t>((w * ASPECT_HEIGHT + ASPECT_WIDTH / 2) / ASPECT_WIDTH, 1));
        area.height = std::min(area.height, static_cast<int>(h));
    } else {
        // Adding half the divisor rounds to nearest: a 1000 x 1000 window gives (9000 + 8) / 16 =
        // 563 wide, with x = 437 / 2 = 218.
        area.height = static_cast<int>(h);
        area.width =
            static_cast<int>(std::max<int64_t>((h * ASPECT_WIDTH + ASPECT_HEIGHT / 2) / ASPECT_HEIGHT, 1));
        area.width = std::min(area.width, static_cast<int>(w));
    }
    area.x = static_cast<int>((w - area.width) / 2);
    area.y = static_cast<int>((h - area.height) / 2);
    return area;
}

// In that area, window pixel (218, 999) becomes (0.5, 0.5).
glm::vec2 GameArea::ToScreen(const glm::vec2& window) const {
    return {window.x - static_cast<float>(x) + 0.5f, static_cast<float>(y + height) - window.y - 0.5f};
}

glm::vec2 GameArea::ToWindow(const glm::vec2& screen) const {
    return {screen.x + static_cast<float>(x) - 0.5f, static_cast<float>(y + height) - screen.y - 0.5f};
}

// Edges count as inside, so a clamped point is contained.
bool GameArea::Contains(const glm::vec2& screen) const {
    return screen.x >= 0.0f && screen.y >= 0.0f && screen.x <= static_cast<float>(width) &&
           screen.y <= static_cast<float>(height);
}

glm::vec2 GameArea::Clamp(const glm::vec2& screen) const {
    return glm::clamp(screen, glm::vec2(0.0f),
                      glm::vec2(static_cast<float>(width), static_cast<float>(height)));
}

// Size minus point: in 563 x 1000, (100, 200) goes to (463, 800).
glm::vec2 GameArea::Mirror(const glm::vec2& screen) const {
    return glm::vec2(static_cast<float>(width), static_cast<float>(height)) - screen;
}

}  // namespace Plumwick::App
