#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/UI/Settings/SettingsToggleButton.h"

namespace Engine {
class Button;
}

namespace Plumwick::SettingsUi {

inline constexpr const char* TABLE = "GeneralStringTable";
inline constexpr float ROW_WIDTH = 864.0f;
inline constexpr float ROW_HEIGHT = 150.0f;
inline constexpr float ROW_STEP = 170.0f;
inline constexpr glm::vec2 TOGGLE_SIZE{250.0f, 110.0f};

// A rect hanging from the top centre of its parent, `top` pixels below the parent's top edge.
Engine::RectTransform& TopRow(const std::string& name, Engine::Transform& parent, float top, glm::vec2 size);

// The switch of one setting: its caption on the left, the pill showing On or Off on the right.
// AddToggle puts the toggle of the caller's kind on the pill, shown On until initialised.
struct ToggleRow final {
    Engine::SceneObject* toggleObject = nullptr;
    Engine::Button* button = nullptr;
    Engine::SceneObject* onIcon = nullptr;
    Engine::SceneObject* offIcon = nullptr;
};
ToggleRow BuildToggleRow(Engine::Transform& parent, const std::string& name, const std::string& captionKey,
                         float top);

template <class TToggle>
TToggle& AddToggle(Engine::Transform& parent, const std::string& name, const std::string& captionKey,
                   float top) {
    const ToggleRow row = BuildToggleRow(parent, name, captionKey, top);
    TToggle& toggle = row.toggleObject->AddComponent<TToggle>();
    toggle.toggleButton = row.button;
    toggle.buttonStateOnIcon = row.onIcon;
    toggle.buttonStateOffIcon = row.offIcon;
    toggle.Initialize(SettingsToggleButtonState::On);
    return toggle;
}

}  // namespace Plumwick::SettingsUi
