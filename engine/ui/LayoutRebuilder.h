#pragma once

namespace Engine {

class Component;
class RectTransform;

// Brings layout up to date: widths before heights, each time sizes computed children first and
// rects set parents first. The UI pass rebuilds every layout root once a frame, after LateUpdate;
// rects read in between (the frame of a change) are stale until ForceRebuildLayoutImmediate.
class LayoutRebuilder final {
public:
    // Lays out the tree below `layoutRoot` now.
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
    // Rebuilds the layout that `rect` belongs to (its outermost layout group) at the next UI pass.
    static void MarkLayoutForRebuild(RectTransform& rect);

    // Layout groups and fitters take part in the frame's rebuild while they are enabled.
    static void Register(Component& controller);
    static void Unregister(Component& controller);

private:
    static void RunFramePass();
    static void EnsureInstalled();
};

}  // namespace Engine
