#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {
class DrawList;
}

namespace Plumwick::Testing {

// A drawn frame in memory: a draw list rendered with SDL2's software renderer, as screenshots are,
// at a size of the test's choosing (the camera's view fills it).
class FramePicture final {
public:
    FramePicture(const Engine::DrawList& list, int width, int height);
    // The frame the engine drew last.
    static FramePicture LastFrame(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // x from the left, y from the top.
    Engine::Color At(int x, int y) const;
    // The share of pixels in the rectangle (from the top left, in pixels) within `tolerance` of
    // `color` in each channel.
    float ShareNear(const Engine::Color& color, float tolerance, int x, int y, int width, int height) const;
    float ShareNear(const Engine::Color& color, float tolerance) const {
        return ShareNear(color, tolerance, 0, 0, _width, _height);
    }

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _rgba;
};

// Whether a colour comparison takes alpha in.
enum class Alpha { Ignored, Compared };
// True when every channel of a and b differs by at most `tolerance` (alpha too when compared).
bool ColorsNear(const Engine::Color& a, const Engine::Color& b, float tolerance,
                Alpha alpha = Alpha::Ignored);
// How far apart two opaque colours are in lightness, from 1 (the same) to 21 (black on white):
// 4.5 makes small text readable, 3 large text and marks.
float ContrastRatio(const Engine::Color& a, const Engine::Color& b);

}  // namespace Plumwick::Testing
