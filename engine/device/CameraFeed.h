#pragma once

#include <optional>

#include "engine/math/Color.h"

namespace Engine {

// The camera image reduced to its mean colour and luminance (0..1). A started or switched camera is
// ready from the first sample after it, when that sample has an image.
class CameraFeed final {
public:
    static void Start(bool useFront = false);
    static void Stop();
    static bool IsRunning();
    static void SwitchCamera(bool useFront);
    static bool IsFront();
    static bool IsReady();
    static std::optional<float> Luma();
    static std::optional<Color> MeanColor();
};

}  // namespace Engine
