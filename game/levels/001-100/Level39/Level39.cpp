/*
 * Turns the end of each drag into a check of the heights and wins once they agree. Start brings
 * the borders up after a delay and hooks each dragger's release to OnReleased, which reads the
 * local heights afresh and hands them to AllAtHeight. Nothing is remembered between releases, so
 * the order of the moves does not matter.
 */
#include "game/levels/001-100/Level39/Level39.h"

#include "core/Utilities/ExtensionMethods.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {

bool Level39::AllAtHeight(float released, std::span<const float> heights) {
    for (const float height : heights) {
        if (!Engine::Mathf::Approximately(released, height)) {
            return false;
        }
    }
    // Also reached with no heights at all, so an empty list counts as even.
    return true;
}

void Level39::Start() {
    ExtensionMethods::WaitAndDo(*this, BORDERS_SECONDS, [this] {
        for (const Engine::Ref<Engine::SceneObject>& entry : _borders) {
            if (Engine::SceneObject* border = entry.Get()) {
                border->SetActive(true);
            }
        }
    });
    for (size_t i = 0; i < _allDraggers.size(); ++i) {
        if (Tools::Dragger* dragger = _allDraggers[i].Get()) {
            Keep(dragger->onDragEnded.Listen([this, i] { OnReleased(i); }));
        }
    }
}

void Level39::OnReleased(size_t piece) {
    const Tools::Dragger* released = _allDraggers[piece].Get();
    if (released == nullptr) {
        return;
    }
    std::vector<float> heights;
    // The released piece is in the list too; it matches itself and changes nothing.
    for (const Engine::Ref<Tools::Dragger>& entry : _allDraggers) {
        if (const Tools::Dragger* dragger = entry.Get()) {
            heights.push_back(dragger->GetTransform().LocalPosition().y);
        }
    }
    if (AllAtHeight(released->GetTransform().LocalPosition().y, heights)) {
        Win(0.5f, 2.0f);
    }
}

}  // namespace Plumwick::Levels
