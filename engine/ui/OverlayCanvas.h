#pragma once

namespace Engine {

class Canvas;
class SceneObject;

// The root of a screen-space UI: an overlay canvas scaled from the scaler's reference resolution
// (width and height weighed equally) that takes pointer hits.
class OverlayCanvas final {
public:
    OverlayCanvas() = delete;

    // Adds the canvas, its scaler and its raycaster to `object`.
    static Canvas& AddTo(SceneObject& object, int sortingOrder = 0);
};

}  // namespace Engine
