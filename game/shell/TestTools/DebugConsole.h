#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ScalableButton;

namespace Engine {
class SceneObject;
}

namespace Plumwick {

// The test build's debug console: a panel over every screen, opened and closed with F2, listing
// each action of DebugConsoleOptions as a button under its category.
class DebugConsole final : public Engine::Component {
public:
    static constexpr Engine::KeyCode TOGGLE_KEY = Engine::KeyCode::F2;
    // Above every screen of the game's UI.
    static constexpr int SORTING_ORDER = 1000;

    // The console of the run, built hidden on the first call and kept across scene loads.
    static DebugConsole& Install();

    bool IsOpen() const;
    void SetOpen(bool open);
    void Toggle() { SetOpen(!IsOpen()); }

    // The button of an action, or null.
    ScalableButton* ActionButton(const std::string& actionName) const;
    // The category headings in the order shown.
    const std::vector<std::string>& Categories() const { return _categories; }

protected:
    void Update() override;

private:
    void Build();

    Engine::Ref<Engine::SceneObject> _panel;
    std::vector<std::pair<std::string, Engine::Ref<ScalableButton>>> _buttons;
    std::vector<std::string> _categories;
};

}  // namespace Plumwick
