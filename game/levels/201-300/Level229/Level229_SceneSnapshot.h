#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Graphic;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// What level 229 puts back after a wrong tap: the tappable objects' colours, every breakable
// object with its two halves and all below them, the listed draggers' objects, and the marker
// colours a wrong tap changed. Taken once at set-up; the marker colours since the last restore.
class Level229_SceneSnapshot final {
public:
    struct NodeState {
        Engine::Ref<Engine::Transform> t;
        glm::vec3 localPos{0.0f};
        glm::quat localRot{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 localScale{1.0f};
        bool active = false;
        Engine::Ref<Engine::Graphic> graphic;
        Engine::Color graphicColor{0.0f, 0.0f, 0.0f, 0.0f};
        Engine::Ref<Engine::SpriteRenderer> sprite;
        Engine::Color spriteColor{0.0f, 0.0f, 0.0f, 0.0f};
    };

    struct BreakState {
        Engine::Ref<Engine::SceneObject> parent;
        Engine::Ref<Engine::Transform> pieceA;
        Engine::Ref<Engine::Transform> pieceB;
        Engine::Ref<Engine::Transform> originalParentA;
        Engine::Ref<Engine::Transform> originalParentB;
        glm::vec3 localPosA{0.0f};
        glm::vec3 localPosB{0.0f};
        glm::quat localRotA{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat localRotB{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 localScaleA{1.0f};
        glm::vec3 localScaleB{1.0f};
        bool parentActive = false;
        bool pieceAActive = false;
        bool pieceBActive = false;
        std::vector<NodeState> pieceASubtree;
        std::vector<NodeState> pieceBSubtree;
    };

    struct DraggerState {
        Engine::Ref<Tools::Dragger> d;
        Engine::Ref<Engine::Transform> t;
        Engine::Ref<Engine::Transform> parent;
        bool active = false;
        bool enabled = false;
        glm::vec3 localPos{0.0f};
        glm::quat localRot{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 localScale{1.0f};
    };

    // The halves of a breakable object are its children at these indices.
    static constexpr int PIECE_A_CHILD = 2;
    static constexpr int PIECE_B_CHILD = 3;

    // The touchers to switch back on, and the colours of their UI graphics and sprites.
    void CacheRootVisualOriginals(const std::vector<Engine::Ref<Tools::Toucher>>& touchers);
    // Every active object with the tag that has more than three children.
    void CacheBreakables(std::string_view tag);
    void CacheDraggers(const std::vector<Engine::Ref<Tools::Dragger>>& draggers);
    // Keeps the marker's colour (its UI graphic, else its sprite) unless one was kept since the last
    // restore, so a second colouring never overwrites the colour to go back to.
    void RememberMarkerColor(const Engine::SceneObject& marker);
    // Touchers on with their colours, breakables whole, draggers home, kept marker colours back at
    // alpha 0 and forgotten.
    void Restore();

    // The root and everything below it, depth first, each node before its children.
    static std::vector<NodeState> CaptureSubtree(Engine::Transform& root);
    // Every node still alive back to its recorded placement, active state and colours.
    static void RestoreSubtree(const std::vector<NodeState>& nodes);

    const std::map<int32_t, BreakState>& BreakStates() const { return _breakStates; }
    const std::map<int32_t, DraggerState>& DraggerStates() const { return _draggerStates; }
    size_t MarkerColorsKept() const { return _triggerGraphicOriginal.size() + _triggerSpriteOriginal.size(); }

private:
    template <class T>
    struct KeptColor {
        Engine::Ref<T> target;
        Engine::Color color;
    };

    void RestoreTouchers();
    void RestoreBreakables();
    void RestoreDraggers();
    void RestoreMarkers();

    std::vector<Engine::Ref<Tools::Toucher>> _touchers;
    // Keyed by the instance id of the graphic, sprite, breakable object or dragger.
    std::map<int32_t, KeptColor<Engine::Graphic>> _rootGraphicOriginal;
    std::map<int32_t, KeptColor<Engine::SpriteRenderer>> _rootSpriteOriginal;
    std::map<int32_t, BreakState> _breakStates;
    std::map<int32_t, DraggerState> _draggerStates;
    std::map<int32_t, KeptColor<Engine::Graphic>> _triggerGraphicOriginal;
    std::map<int32_t, KeptColor<Engine::SpriteRenderer>> _triggerSpriteOriginal;
};

}  // namespace Plumwick::Levels
