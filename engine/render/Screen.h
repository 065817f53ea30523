#pragma once

namespace Engine {

// The size of the game's screen in pixels. The desktop window sets it when it opens or resizes;
// headless runs keep the default portrait 1080 x 1920 (9:16) unless a test sets another.
class Screen final {
public:
    static int Width();
    static int Height();

    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;
};

namespace detail {
struct ScreenControl final {
    // Non-positive sizes are a programming error.
    static void SetSize(int width, int height);
    static void Reset();
};
}  // namespace detail

}  // namespace Engine
