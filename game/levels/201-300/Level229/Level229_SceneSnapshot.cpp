/*
 * Records how a set of scene objects look and where they sit, and writes those values back on
 * demand. The Cache methods must run while the scene is still in its starting state, since Restore
 * can only return to what they read. Toucher, breakable and dragger records survive a restore and
 * serve again for the next one, while marker colours are gathered between restores and dropped by
 * each. Objects are held through Refs, so anything destroyed in the meantime reads as null and is
 * passed over.
 */
#include "game/levels/201-300/Level229/Level229_SceneSnapshot.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

// A null component is ignored. emplace leaves an existing entry alone, so the first colour kept
// for an instance id wins until the map is cleared.
template <class T>
void Keep(std::map<int32_t, T>& kept, auto* component) {
    if (component != nullptr) {
        kept.emplace(component->GetInstanceID(), T{component, component->GetColor()});
    }
}

void PlaceLocally(Engine::Transform& transform, Engine::Transform* parent, const glm::vec3& position,
                  const glm::quat& rotation, const glm::vec3& scale) {
    // The parent goes first, so the local values that follow are set under the parent they were
    // recorded with. A null parent means the scene root.
    transform.SetParent(parent, false);
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
}

}  // namespace

void Level229_SceneSnapshot::CacheRootVisualOriginals(
    const std::vector<Engine::Ref<Tools::Toucher>>& touchers) {
    // The list is replaced by each call, but the two colour maps are not cleared, so colours kept
    // by an earlier call still stand.
    _touchers = touchers;
    for (const Engine::Ref<Tools::Toucher>& ref : touchers) {
        if (const Tools::Toucher* toucher = ref.Get()) {
            const Engine::SceneObject& object = toucher->GetSceneObject();
            Keep(_rootGraphicOriginal, object.GetComponent<Engine::Graphic>());
            Keep(_rootSpriteOriginal, object.GetComponent<Engine::SpriteRenderer>());
        }
    }
}

void Level229_SceneSnapshot::CacheBreakables(std::string_view tag) {
    for (Engine::SceneObject* object : Engine::SceneObject::FindGameObjectsWithTag(tag)) {
        Engine::Transform& transform = object->GetTransform();
        // With PIECE_B_CHILD at 3, an object with three children is skipped (3 <= 3) and one with
        // four passes, which makes indices 2 and 3 both valid below.
        if (transform.ChildCount() <= PIECE_B_CHILD) {
            continue;
        }
        Engine::Transform& a = transform.GetChild(PIECE_A_CHILD);
        Engine::Transform& b = transform.GetChild(PIECE_B_CHILD);
        BreakState state;
        state.parent = object;
        state.pieceA = &a;
        state.pieceB = &b;
        // Both halves are still children of the breakable here, so this has to run before any
        // break moves them out.
        state.originalParentA = a.Parent();
        state.originalParentB = b.Parent();
        state.localPosA = a.LocalPosition();
        state.localPosB = b.LocalPosition();
        state.localRotA = a.LocalRotation();
        state.localRotB = b.LocalRotation();
        state.localScaleA = a.LocalScale();
        state.localScaleB = b.LocalScale();
        // The three flags are kept apart because a break changes them in opposite directions: the
        // whole is hidden and the halves are shown.
        state.parentActive = object->ActiveSelf();
        state.pieceAActive = a.GetSceneObject().ActiveSelf();
        state.pieceBActive = b.GetSceneObject().ActiveSelf();
        state.pieceASubtree = CaptureSubtree(a);
        state.pieceBSubtree = CaptureSubtree(b);
        // Recording the same object again replaces its older state, unlike Keep, where the first
        // value stays.
        _breakStates.insert_or_assign(object->GetInstanceID(), std::move(state));
    }
}

void Level229_SceneSnapshot::CacheDraggers(const std::vector<Engine::Ref<Tools::Dragger>>& draggers) {
    _draggerStates.clear();
    for (const Engine::Ref<Tools::Dragger>& ref : draggers) {
        Tools::Dragger* dragger = ref.Get();
        if (dragger == nullptr) {
            continue;
        }
        Engine::Transform& transform = dragger->GetTransform();
        // Keyed by instance id, so a dragger listed twice still gets one entry. An object at the
        // root is stored with a null parent.
        _draggerStates.insert_or_assign(
            dragger->GetInstanceID(),
            DraggerState{dragger, &transform, transform.Parent(), dragger->GetSceneObject().ActiveSelf(),
                         dragger->Enabled(), transform.LocalPosition(), transform.LocalRotation(),
                         transform.LocalScale()});
    }
}

void Level229_SceneSnapshot::RememberMarkerColor(const Engine::SceneObject& marker) {
    // The sprite is looked at only when there is no graphic, so one marker adds at most one entry
    // across the two maps.
    if (Engine::Graphic* graphic = marker.GetComponent<Engine::Graphic>()) {
        Keep(_triggerGraphicOriginal, graphic);
    } else {
        Keep(_triggerSpriteOriginal, marker.GetComponent<Engine::SpriteRenderer>());
    }
}

// Markers come last on purpose of the result: if a marker lies below a breakable half,
// RestoreSubtree first writes its set-up colour and RestoreMarkers then has the final word with
// alpha 0.
void Level229_SceneSnapshot::Restore() {
    RestoreTouchers();
    RestoreBreakables();
    RestoreDraggers();
    RestoreMarkers();
}

void Level229_SceneSnapshot::RestoreTouchers() {
    for (const Engine::Ref<Tools::Toucher>& ref : _touchers) {
        Tools::Toucher* toucher = ref.Get();
        if (toucher == nullptr) {
            continue;
        }
        // No earlier state is consulted: a toucher that was off when cached is switched on as
        // well.
        toucher->SetEnabled(true);
        const Engine::SceneObject& object = toucher->GetSceneObject();
        if (Engine::Graphic* graphic = object.GetComponent<Engine::Graphic>()) {
            // The lookup goes by the component's own id, so a graphic that was not there at
            // caching has no entry and keeps its present colour.
            if (const auto kept = _rootGraphicOriginal.find(graphic->GetInstanceID());
                kept != _rootGraphicOriginal.end()) {
                graphic->SetColor(kept->second.color);
            }
        }
        if (Engine::SpriteRenderer* sprite = object.GetComponent<Engine::SpriteRenderer>()) {
            if (const auto kept = _rootSpriteOriginal.find(sprite->GetInstanceID());
                kept != _rootSpriteOriginal.end()) {
                sprite->SetColor(kept->second.color);
            }
        }
    }
}

void Level229_SceneSnapshot::RestoreBreakables() {
    for (const auto& [id, state] : _breakStates) {
        Engine::SceneObject* object = state.parent.Get();
        Engine::Transform* a = state.pieceA.Get();
        Engine::Transform* b = state.pieceB.Get();
        // The object and both halves are restored together or not at all; if one is gone, the
        // other two stay exactly as they are.
        if (object == nullptr || a == nullptr || b == nullptr) {
            continue;
        }
        // Running tweens must end before the placement is written, or their next step would move
        // the halves away again.
        Engine::Tweens::Kill(*a);
        Engine::Tweens::Kill(*b);
        object->SetActive(state.parentActive);
        PlaceLocally(*a, state.originalParentA.Get(), state.localPosA, state.localRotA, state.localScaleA);
        PlaceLocally(*b, state.originalParentB.Get(), state.localPosB, state.localRotB, state.localScaleB);
        a->GetSceneObject().SetActive(state.pieceAActive);
        b->GetSceneObject().SetActive(state.pieceBActive);
        // The first node of each list is the half itself, so this also brings back the half's own
        // colours; its placement and active flag are simply written twice with equal values.
        RestoreSubtree(state.pieceASubtree);
        RestoreSubtree(state.pieceBSubtree);
    }
}

void Level229_SceneSnapshot::RestoreDraggers() {
    for (const auto& [id, state] : _draggerStates) {
        Tools::Dragger* dragger = state.d.Get();
        Engine::Transform* transform = state.t.Get();
        if (dragger == nullptr || transform == nullptr) {
            continue;
        }
        Engine::Tweens::Kill(*transform);
        // For a dragger recorded at the root the parent is null, which sends it back to the root.
        PlaceLocally(*transform, state.parent.Get(), state.localPos, state.localRot, state.localScale);
        transform->GetSceneObject().SetActive(state.active);
        dragger->SetEnabled(state.enabled);
    }
}

void Level229_SceneSnapshot::RestoreMarkers() {
    // Keeps the hue and drops the alpha: (0.2, 0.4, 0.6, 0.7) becomes (0.2, 0.4, 0.6, 0).
    const auto clear = [](const Engine::Color& color) {
        return Engine::Color{color.r, color.g, color.b, 0.0f};
    };
    for (const auto& [id, kept] : _triggerGraphicOriginal) {
        if (Engine::Graphic* graphic = kept.target.Get()) {
            graphic->SetColor(clear(kept.color));
        }
    }
    for (const auto& [id, kept] : _triggerSpriteOriginal) {
        if (Engine::SpriteRenderer* sprite = kept.target.Get()) {
            sprite->SetColor(clear(kept.color));
        }
    }
    // Needed because Keep never overwrites: without the clearing, the next round would go back to
    // this round's colours.
    _triggerGraphicOriginal.clear();
    _triggerSpriteOriginal.clear();
}

// Walks with an explicit stack instead of recursion. Children are pushed in order and popped from
// the back, so the last child comes first: a half with Spark and Board, where Board holds Chip,
// gives half, Board, Chip, Spark.
std::vector<Level229_SceneSnapshot::NodeState> Level229_SceneSnapshot::CaptureSubtree(
    Engine::Transform& root) {
    std::vector<NodeState> nodes;
    std::vector<Engine::Transform*> stack{&root};
    while (!stack.empty()) {
        Engine::Transform* node = stack.back();
        stack.pop_back();
        const Engine::SceneObject& object = node->GetSceneObject();
        NodeState state;
        state.t = node;
        state.localPos = node->LocalPosition();
        state.localRot = node->LocalRotation();
        state.localScale = node->LocalScale();
        state.active = object.ActiveSelf();
        // Where a component is absent its Ref stays empty, and RestoreSubtree then leaves the
        // default colour unused.
        if (Engine::Graphic* graphic = object.GetComponent<Engine::Graphic>()) {
            state.graphic = graphic;
            state.graphicColor = graphic->GetColor();
        }
        if (Engine::SpriteRenderer* sprite = object.GetComponent<Engine::SpriteRenderer>()) {
            state.sprite = sprite;
            state.spriteColor = sprite->GetColor();
        }
        nodes.push_back(std::move(state));
        for (Engine::Transform* child : node->Children()) {
            stack.push_back(child);
        }
    }
    return nodes;
}

// Parents are not part of a NodeState, so local values are applied under whatever parent each node
// has at that moment. A destroyed node is skipped without ending the loop.
void Level229_SceneSnapshot::RestoreSubtree(const std::vector<NodeState>& nodes) {
    for (const NodeState& node : nodes) {
        Engine::Transform* transform = node.t.Get();
        if (transform == nullptr) {
            continue;
        }
        transform->SetLocalPosition(node.localPos);
        transform->SetLocalRotation(node.localRot);
        transform->SetLocalScale(node.localScale);
        transform->GetSceneObject().SetActive(node.active);
        if (Engine::Graphic* graphic = node.graphic.Get()) {
            graphic->SetColor(node.graphicColor);
        }
        if (Engine::SpriteRenderer* sprite = node.sprite.Get()) {
            sprite->SetColor(node.spriteColor);
        }
    }
}

}  // namespace Plumwick::Levels
