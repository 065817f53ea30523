#pragma once

#include <functional>

namespace Engine {

class RectTransform;

// The per-frame UI pass, after LateUpdate and before drawing: canvas scalers, screen rects,
// layout passes, then the rects whose inputs changed re-applied top-down with the trees below them.
class UiFrame final {
public:
    using PassId = int;

    // Layout passes (the widgets package's) run in the order added, at every UI pass. They stay
    // across boots.
    static PassId AddLayoutPass(std::function<void()> pass);
    static void RemoveLayoutPass(PassId id);
    // Called with the rect of a graphic that asked for a layout rebuild (SetLayoutDirty).
    static void SetLayoutDirtyHandler(std::function<void(RectTransform&)> handler);
    static void NotifyLayoutDirty(RectTransform& rect);

    // The whole pass now (Canvas::ForceUpdateCanvases).
    static void Run();
};

namespace detail {
struct UiLayoutPass final {
    static void Run();
};
// The current event system's frame: update-selected, submit, cancel, presses.
struct UiEventPass final {
    static void Run();
};
}  // namespace detail

}  // namespace Engine
