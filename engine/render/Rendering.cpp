/*
 * Each frame RenderFrame builds a draw list, keeps it in s_lastFrame and passes it to the current
 * backend.
 */
#include "engine/render/Rendering.h"

#include <utility>

#include "engine/app/FrameLoop.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace Engine {
namespace {

std::shared_ptr<RenderBackend> s_backend;
DrawList s_lastFrame;

void RenderFrame() {
    // Stored before drawing, so LastFrame already returns this list while the backend draws.
    s_lastFrame = DrawList::Build();
    Rendering::Backend().Draw(s_lastFrame);
}

}  // namespace

void Rendering::Install() {
    s_backend = std::make_shared<NullRenderBackend>();
    s_lastFrame = DrawList{};
    FrameLoop::AddHook(FrameStage::Render, RenderFrame);
}

void Rendering::SetBackend(std::shared_ptr<RenderBackend> backend) {
    s_backend = backend != nullptr ? std::move(backend) : std::make_shared<NullRenderBackend>();
}

RenderBackend& Rendering::Backend() {
    // Covers calls made before Install. Do not keep the reference across SetBackend or Install,
    // which replace the backend.
    if (s_backend == nullptr) {
        s_backend = std::make_shared<NullRenderBackend>();
    }
    return *s_backend;
}

const DrawList& Rendering::LastFrame() {
    return s_lastFrame;
}

}  // namespace Engine
