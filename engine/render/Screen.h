#pragma once

namespace Engine {

// The size of the game's screen in pixels. The desktop window sets it when it opens or resizes;
// headless runs keep the default portrait 1080 x 1920 (9:16) unless a test sets another.
class Screen final {
public:
    static int Width();
    static int Height();
    // Pixels per inch; the baseline density (one density-independent pixel is one pixel) until the
    // window knows the display's.
    static float Dpi();

    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;
    static constexpr float DEFAULT_DPI = 160.0f;
};

namespace detail {
struct ScreenControl final {
    // Non-positive sizes are a programming error.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void Reset();
};
}  // namespace detail

}  // namespace Engine
