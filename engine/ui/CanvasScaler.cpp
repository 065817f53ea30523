/*
 * Turns the screen size into a scale factor and hands it to the canvas on the same object. Handle
 * does the write, and the setters only store values that the next Handle picks up.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasScaler::SetReferenceResolution(const glm::vec2& resolution) {
    // Written as a negated comparison so that NaN is rejected too; zero would be a divisor in
    // ComputeScaleFactor.
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f)) {
        throw std::invalid_argument("resolution");
    }
    _referenceResolution = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = std::clamp(match, 0.0f, 1.0f);
}

void CanvasScaler::SetScaleFactor(float factor) {
    if (!(factor > 0.0f)) {
        throw std::invalid_argument("factor");
    }
    _scaleFactor = factor;
}

float CanvasScaler::ComputeScaleFactor(const glm::vec2& screenSize) const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) {
        return _scaleFactor;
    }
    // Blending on a log scale makes a 2x wider and 2x shorter screen meet halfway at 1, not 1.25.
    const float logWidth = std::log2(screenSize.x / _referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / _referenceResolution.y);
    // With a 1080x1920 reference and a 1080x2400 screen, match 0 gives 1, match 1 gives 1.25 and
    // match 0.5 gives about 1.118.
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->IsRootCanvas() ||
        canvas->RenderMode() == CanvasRenderMode::WorldSpace) {
        return;
    }
    const glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const float factor = ComputeScaleFactor(screen);
    // A zero-sized screen gives 0 or NaN here, and Canvas::SetScaleFactor throws on both. Skipping
    // an unchanged factor avoids re-applying the whole rect tree.
    if (factor > 0.0f && factor != canvas->ScaleFactor()) {
        canvas->SetScaleFactor(factor);
    }
}

}  // namespace Engine
