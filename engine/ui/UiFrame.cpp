/*
 * Runs the UI pass and holds what it calls out to: a list of layout passes and one layout-dirty
 * handler, both file-level state shared by every caller. Run sizes the root canvases, applies
 * dirty rects, lets the layout passes change them, applies them again and only then refreshes
 * raycaster priorities. Input has its own entry point, which hands one step to the current event
 * system.
 */
#include "engine/ui/UiFrame.h"

#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// The UI pass reaches the private steps of the types it drives.
struct UiFrameAccess final {
    static void ApplyDirtyRects() { RectTransform::ApplyDirty(); }
    static void ApplyScreenRect(Canvas& canvas) { canvas.ApplyScreenRect(false); }
    static void Process(EventSystem& system) { system.Process(); }
};

namespace {

struct LayoutPass {
    UiFrame::PassId id;
    std::function<void()> run;
};

// Built on the first call, so a pass can be registered from another file's static initialiser
// whatever the order.
std::vector<LayoutPass>& LayoutPasses() {
    static std::vector<LayoutPass> passes;
    return passes;
}

UiFrame::PassId s_nextPassId = 1;
std::function<void(RectTransform&)> s_layoutDirtyHandler;
bool s_inLayout = false;

}  // namespace

UiFrame::PassId UiFrame::AddLayoutPass(std::function<void()> pass) {
    const PassId id = s_nextPassId++;
    LayoutPasses().push_back({id, std::move(pass)});
    return id;
}

// Ids count up and are not handed out again, so removing the same id twice changes nothing.
void UiFrame::RemoveLayoutPass(PassId id) {
    std::erase_if(LayoutPasses(), [id](const LayoutPass& pass) { return pass.id == id; });
}

void UiFrame::SetLayoutDirtyHandler(std::function<void(RectTransform&)> handler) {
    s_layoutDirtyHandler = std::move(handler);
}

void UiFrame::NotifyLayoutDirty(RectTransform& rect) {
    if (s_layoutDirtyHandler) {
        s_layoutDirtyHandler(rect);
    }
}

void UiFrame::Run() {
    for (Canvas* canvas : Canvas::RootCanvases()) {
        if (CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>();
            scaler != nullptr && scaler->Enabled()) {
            scaler->Handle();
        }
        UiFrameAccess::ApplyScreenRect(*canvas);
    }
    UiFrameAccess::ApplyDirtyRects();
    // A layout pass that forces the canvases again gets its rects re-applied, not a second layout.
    if (!s_inLayout) {
        s_inLayout = true;
        // Clears the flag even when a pass throws; left set, it would make every later Run skip
        // layout.
        struct Reset {
            ~Reset() { s_inLayout = false; }
        } reset;
        detail::UiLayoutPass::Run();
    }
    UiFrameAccess::ApplyDirtyRects();
    for (GraphicRaycaster* raycaster : GraphicRaycaster::Registered()) {
        raycaster->RefreshPriority();
    }
}

void detail::UiLayoutPass::Run() {
    // Copied: a pass may add or remove passes.
    const std::vector<LayoutPass> passes = LayoutPasses();
    // A pass removed during this loop still runs this time, and one added waits for the next run.
    for (const LayoutPass& pass : passes) {
        if (pass.run) {
            pass.run();
        }
    }
}

void detail::UiEventPass::Run() {
    if (EventSystem* system = EventSystem::Current()) {
        UiFrameAccess::Process(*system);
    }
}

}  // namespace Engine
