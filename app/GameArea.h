#pragma once

#include <glm/glm.hpp>

namespace Plumwick::App {

// Where the portrait game picture sits in the window: the largest 9:16 rectangle that fits,
// centred, with black bars on the other two sides. The game's screen is this rectangle.
struct GameArea final {
    // Window pixels from the top left, as SDL counts them.
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;

    static constexpr int ASPECT_WIDTH = 9;
    static constexpr int ASPECT_HEIGHT = 16;

    // A window too small for a 1 x 1 area still gets one, so the screen never has a zero size.
    static GameArea Fit(int windowWidth, int windowHeight);

    // A window pixel as a game-screen point: pixels from the area's bottom left, at the pixel's
    // centre. Points in the bars land outside 0..width x 0..height.
    glm::vec2 ToScreen(const glm::vec2& window) const;
    // The way back: where a game-screen point lies in the window.
    glm::vec2 ToWindow(const glm::vec2& screen) const;
    bool Contains(const glm::vec2& screen) const;
    // The nearest point inside the area (a finger dragged into the bars stays on the glass).
    glm::vec2 Clamp(const glm::vec2& screen) const;
    // The point mirrored through the area's centre: where the stand-in second finger goes.
    glm::vec2 Mirror(const glm::vec2& screen) const;

    bool operator==(const GameArea&) const = default;
};

}  // namespace Plumwick::App
