/*
 * Reflects a row's direct children across its middle whenever the reading direction changes.
 * Enabling applies the selected language and then listens for later changes; both paths end in
 * Apply, which compares the direction with the stored flag before touching the layout.
 */
#include "game/shell/UI/RightToLeftMirror.h"

#include <utility>

#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace Plumwick {
namespace {

Engine::HorizontalAlignment Mirrored(Engine::HorizontalAlignment alignment) {
    switch (alignment) {
        case Engine::HorizontalAlignment::Left:
            return Engine::HorizontalAlignment::Right;
        case Engine::HorizontalAlignment::Right:
            return Engine::HorizontalAlignment::Left;
        // Other alignments favour neither side, so they stay as they are.
        default:
            return alignment;
    }
}

}  // namespace

// The direct Apply catches a language change made while the row was disabled. With no selected
// locale the row counts as left to right.
void RightToLeftMirror::OnEnable() {
    const Engine::Locale* selected = Engine::Localization::SelectedLocale();
    Apply(selected != nullptr && selected->rightToLeft);
    KeepWhileEnabled(Engine::Localization::SelectedLocaleChanged().Listen(
        [this](const Engine::Locale& locale) { Apply(locale.rightToLeft); }));
}

void RightToLeftMirror::Apply(bool rightToLeft) {
    // The reflection is its own inverse, so applying it twice for one direction would put the row
    // back.
    if (rightToLeft == _mirrored) {
        return;
    }
    _mirrored = rightToLeft;
    Engine::Transform& row = GetTransform();
    for (int i = 0; i < row.ChildCount(); ++i) {
        Engine::SceneObject& child = row.GetChild(i).GetSceneObject();
        if (auto* rect = child.GetComponent<Engine::RectTransform>()) {
            const glm::vec2 min = rect->AnchorMin();
            const glm::vec2 max = rect->AnchorMax();
            // Min and max trade places to keep min the smaller: anchors 0 to 0.25 become 0.75 to
            // 1. Both are read before either is written.
            rect->SetAnchorMin({1.0f - max.x, min.y});
            rect->SetAnchorMax({1.0f - min.x, max.y});
            rect->SetPivot({1.0f - rect->Pivot().x, rect->Pivot().y});
            const glm::vec2 position = rect->AnchoredPosition();
            rect->SetAnchoredPosition({-position.x, position.y});
        }
        for (Engine::UIText* text : child.GetComponentsInChildren<Engine::UIText>(true)) {
            text->SetHorizontalAlignment(Mirrored(text->GetHorizontalAlignment()));
        }
    }
}

}  // namespace Plumwick
