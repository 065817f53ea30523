/*
 * Walks each drawn root canvas and turns its graphics into batches of world-space draw items.
 * CollectBatches goes through Collect, which builds one batch per canvas and recurses into nested
 * canvases that override sorting. Build walks the hierarchy, and AppendGraphic applies alpha and
 * mask clipping to each graphic it meets.
 */
#include "engine/ui/UiDraw.h"

#include "engine/render/SortingLayer.h"
#include "engine/render/TriangleClipper.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace Engine {
namespace {

// The intersection of the masks at and above the transform; false when there are none.
bool MaskRegion(const Transform& transform, TriangleClipper::Polygon& region) {
    // Tells no masks apart from masks that do not overlap: AppendGraphic gets an empty region
    // either way, but only the second case hides the graphic. The first polygon is taken whole and
    // later ones cut it, so spans 0..10 and 5..20 leave 5..10.
    bool masked = false;
    for (const RectMask* mask : RectMask::MasksAbove(transform)) {
        const TriangleClipper::Polygon polygon = mask->WorldPolygon();
        region = masked ? TriangleClipper::ClipConvex(region, polygon) : polygon;
        masked = true;
    }
    return masked;
}

void AppendGraphic(const Graphic& graphic, DrawList::ExternalBatch& batch) {
    const Transform& transform = graphic.GetTransform();
    const float groupAlpha = CanvasGroup::AlphaOf(transform);
    const Color& tint = graphic.Tint();
    if (groupAlpha <= 0.0f || graphic.GetColor().a * tint.a <= 0.0f) {
        return;
    }
    TriangleClipper clipper;
    TriangleClipper::Polygon region;
    const bool masked = MaskRegion(transform, region);
    if (masked) {
        // Fewer than three corners enclose no area, so nothing of the graphic can show.
        if (region.size() < 3) {
            return;
        }
        clipper.AddPiece(region, 0);
        if (clipper.Empty()) {
            return;
        }
    }
    const glm::mat4 toWorld = transform.LocalToWorldMatrix();
    for (const DrawItem& drawn : graphic.WorldItems(toWorld, tint, groupAlpha)) {
        DrawItem item = masked ? clipper.Clip(drawn) : drawn;
        if (item.indices.empty()) {
            continue;
        }
        // Items and sources grow together, so the same index pairs an item with its graphic; both
        // pushes must stay after the empty check.
        batch.items.push_back(std::move(item));
        batch.sources.emplace_back(const_cast<Graphic*>(&graphic));
    }
}

// One canvas's graphics depth-first; nested canvases that sort on their own are left to `nested`.
DrawList::ExternalBatch Build(const Canvas& canvas, std::vector<const Canvas*>* nested) {
    DrawList::ExternalBatch batch;
    const Canvas& root = canvas.RootCanvas();
    // A camera canvas without any camera is placed, and drawn, as an overlay.
    batch.overlay =
        root.RenderMode() == CanvasRenderMode::ScreenSpaceOverlay ||
        (root.RenderMode() == CanvasRenderMode::ScreenSpaceCamera && root.EventCamera() == nullptr);
    batch.key = SortingKey{SortingLayer::GetLayerValueFromID(canvas.SortingLayerID()), canvas.SortingOrder()};
    batch.overlayOrder = canvas.SortingOrder();
    batch.anchor = &canvas.GetTransform();
    const Transform* top = &canvas.GetTransform();
    std::vector<const Transform*> pending{top};
    while (!pending.empty()) {
        const Transform* t = pending.back();
        pending.pop_back();
        const SceneObject& object = t->GetSceneObject();
        if (t->IsDestroyed() || !object.ActiveInHierarchy()) {
            continue;
        }
        // The starting canvas is exempt, else one that overrides sorting would put itself into
        // nested and Collect would recurse without end.
        if (t != top) {
            if (const Canvas* inner = object.GetComponent<Canvas>()) {
                // A disabled nested canvas hides its whole subtree, because its children are not
                // pushed.
                if (!inner->Enabled()) {
                    continue;
                }
                if (inner->OverrideSorting()) {
                    // With nested null, as from BuildBatch, the subtree is left out.
                    if (nested != nullptr) {
                        nested->push_back(inner);
                    }
                    continue;
                }
            }
        }
        for (const auto& component : object.Components()) {
            if (const Graphic* graphic = detail::ComponentAs<Graphic>(*component);
                graphic != nullptr && !graphic->IsDestroyed() && graphic->Enabled()) {
                AppendGraphic(*graphic, batch);
            }
        }
        // Pushed in reverse since the stack pops the last entry first: children A, B go on as B,
        // A, so A and everything below it come before B.
        pending.insert(pending.end(), t->Children().rbegin(), t->Children().rend());
    }
    return batch;
}

void Collect(const Canvas& canvas, std::vector<DrawList::ExternalBatch>& batches) {
    std::vector<const Canvas*> nested;
    // The canvas's own batch goes in ahead of those of its nested canvases, even when it has no
    // items.
    batches.push_back(Build(canvas, &nested));
    for (const Canvas* inner : nested) {
        Collect(*inner, batches);
    }
}

}  // namespace

void UiDraw::CollectBatches(std::vector<DrawList::ExternalBatch>& batches) {
    for (const Canvas* canvas : Canvas::RootCanvases()) {
        if (canvas->IsDrawn()) {
            Collect(*canvas, batches);
        }
    }
}

DrawList::ExternalBatch UiDraw::BuildBatch(const Canvas& canvas) {
    return Build(canvas, nullptr);
}

}  // namespace Engine
