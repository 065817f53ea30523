#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace Engine {

// Sets the scale factor of the canvas on its object at every UI pass: a constant factor, or one
// that fits a reference resolution to the screen, blending width and height matching on a log scale.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode UiScaleMode() const { return _scaleMode; }
    void SetUiScaleMode(ScaleMode mode) { _scaleMode = mode; }
    const glm::vec2& ReferenceResolution() const { return _referenceResolution; }
    // Non-positive sizes are a programming error.
    void SetReferenceResolution(const glm::vec2& resolution);
    // 0 matches the width, 1 the height; clamped to 0..1.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    // For ConstantPixelSize.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);

    // The factor this scaler gives for a screen of that size.
    float ComputeScaleFactor(const glm::vec2& screenSize) const;
    // Writes the factor to the canvas now.
    void Handle();

private:
    ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
    glm::vec2 _referenceResolution{1080.0f, 1920.0f};
    float _match = 0.0f;
    float _scaleFactor = 1.0f;
};

}  // namespace Engine
