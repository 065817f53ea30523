#pragma once

#include <memory>

namespace Engine {

class DrawList;
class RenderBackend;

// The frame's render stage: builds the draw list from the scene and hands it to the backend (the
// null backend unless the window set another).
class Rendering final {
public:
    // Hooks the render stage into the frame loop; every boot starts on the null backend.
    static void Install();
    // Null restores the null backend.
    static void SetBackend(std::shared_ptr<RenderBackend> backend);
    static RenderBackend& Backend();
    // The list the last frame drew; empty before the first frame.
    static const DrawList& LastFrame();
};

}  // namespace Engine
