#pragma once

namespace Engine {

class DrawList;

// Puts a frame's draw list on a screen.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Draw(const DrawList& list) = 0;
};

// Headless runs: draws nothing.
class NullRenderBackend final : public RenderBackend {
public:
    void Draw(const DrawList& /*list*/) override {}
};

}  // namespace Engine
