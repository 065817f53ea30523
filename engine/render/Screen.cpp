#include "engine/render/Screen.h"

#include <stdexcept>

namespace Engine {
namespace {

int s_width = Screen::DEFAULT_WIDTH;
int s_height = Screen::DEFAULT_HEIGHT;

}  // namespace

int Screen::Width() {
    return s_width;
}
int Screen::Height() {
    return s_height;
}

namespace detail {

void ScreenControl::SetSize(int width, int height) {
    if (width <= 0) {
        throw std::invalid_argument("width");
    }
    if (height <= 0) {
        throw std::invalid_argument("height");
    }
    s_width = width;
    s_height = height;
}

void ScreenControl::Reset() {
    s_width = Screen::DEFAULT_WIDTH;
    s_height = Screen::DEFAULT_HEIGHT;
}

}  // namespace detail
}  // namespace Engine
