#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace Engine {

class Canvas;

// Turns the drawn canvases into draw-list batches: each canvas's graphics depth-first (hierarchy
// order is drawing order), clipped by rect masks, with canvas-group alpha.
class UiDraw final {
public:
    static void CollectBatches(std::vector<DrawList::ExternalBatch>& batches);
    // The items of one canvas tree (nested canvases without override sorting included) in the
    // canvas's world space.
    static DrawList::ExternalBatch BuildBatch(const Canvas& canvas);
};

}  // namespace Engine
