/*
 * Keeps the screen's size and density in shared variables that Screen reads and ScreenControl
 * changes.
 */
#include "engine/render/Screen.h"

#include <stdexcept>

namespace Engine {
namespace {

int s_width = Screen::DEFAULT_WIDTH;
int s_height = Screen::DEFAULT_HEIGHT;
float s_dpi = Screen::DEFAULT_DPI;

}  // namespace

int Screen::Width() {
    return s_width;
}
int Screen::Height() {
    return s_height;
}
float Screen::Dpi() {
    return s_dpi;
}

namespace detail {

void ScreenControl::SetSize(int width, int height) {
    // Both sizes are checked before either is stored, so a bad height leaves the width unchanged
    // too.
    if (width <= 0) {
        throw std::invalid_argument("width");
    }
    if (height <= 0) {
        throw std::invalid_argument("height");
    }
    s_width = width;
    s_height = height;
}

void ScreenControl::SetDpi(float dpi) {
    // Written as a negation so that NaN is rejected as well.
    if (!(dpi > 0)) {
        throw std::invalid_argument("dpi");
    }
    s_dpi = dpi;
}

void ScreenControl::Reset() {
    s_dpi = Screen::DEFAULT_DPI;
    s_width = Screen::DEFAULT_WIDTH;
    s_height = Screen::DEFAULT_HEIGHT;
}

}  // namespace detail
}  // namespace Engine
