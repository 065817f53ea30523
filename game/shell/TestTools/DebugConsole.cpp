/*
 * Builds the debug console's panel once and shows or hides it afterwards. Install finds or creates
 * the console, and Build lays out one button for each registered action, so actions added later
 * get none. The component sits on the root and hides just the child panel, which lets Update go on
 * listening for the key while the console is closed.
 */
#include "game/shell/TestTools/DebugConsole.h"

#include <algorithm>

#include "core/UI/ScalableButton.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/UI/ShellUi.h"
#include "game/shell/TestTools/DebugConsoleButtonIndicator.h"
#include "game/shell/TestTools/DebugConsoleOptions.h"

namespace Plumwick {
namespace {

namespace Ui = ShellUi;

constexpr float WIDTH = 1080.0f - 2.0f * Ui::Sizes::MARGIN;
constexpr float ROW_GAP = 24.0f;

}  // namespace

DebugConsole& DebugConsole::Install() {
    if (DebugConsole* existing = Engine::FindObjectOfType<DebugConsole>(true)) {
        return *existing;
    }
    Engine::RectTransform& root = Engine::RectTransform::Create("DebugConsole");
    Engine::SceneObject& object = root.GetSceneObject();
    Engine::DontDestroyOnLoad(object);
    Engine::OverlayCanvas::AddTo(object, SORTING_ORDER);
    // Clicks need an event system. One created here is kept across scene loads like the console,
    // so the buttons do not lose it with a scene.
    if (Engine::EventSystem::Current() == nullptr) {
        Engine::SceneObject& events = Engine::SceneObject::Create("EventSystem");
        Engine::DontDestroyOnLoad(events);
        events.AddComponent<Engine::EventSystem>();
    }
    DebugConsole& console = object.AddComponent<DebugConsole>();
    console.Build();
    return console;
}

// Lays rows out from the top edge with y as a falling cursor. One category with two actions moves
// it down by 104 for the heading and twice the button height plus 24.
void DebugConsole::Build() {
    Engine::RectTransform& panel = Ui::Stretched("Panel", GetTransform());
    _panel = &panel.GetSceneObject();
    Ui::AddImage(panel, Engine::Color{0.05f, 0.06f, 0.09f, 0.94f}, true);

    float y = -Ui::Sizes::MARGIN;
    // Narrowed by one icon button and shifted left by half of one: the left edge stays in line
    // with the rows and the right end leaves room for the close button.
    Engine::RectTransform& title =
        Ui::Anchored("Title", panel.GetTransform(), {0.5f, 1.0f}, {-Ui::Sizes::ICON_BUTTON / 2.0f, y},
                     {WIDTH - Ui::Sizes::ICON_BUTTON, Ui::Sizes::ICON_BUTTON});
    Ui::AddLabel(title, "Debug console (F2)", Ui::Sizes::HEADING);
    Engine::RectTransform& close =
        Ui::Anchored("CloseButton", panel.GetTransform(), {1.0f, 1.0f}, {-Ui::Sizes::MARGIN, y},
                     {Ui::Sizes::ICON_BUTTON, Ui::Sizes::ICON_BUTTON});
    ScalableButton& closeButton = Ui::AddIconButton(close, Ui::Colors::NEGATIVE, "X");
    closeButton.GetSceneObject().AddComponent<DebugConsoleButtonIndicator>();
    // The listener holds a Ref instead of this, so a click after the console is gone finds null
    // and does nothing.
    Engine::Ref<DebugConsole> self(this);
    closeButton.onClick.AddListener([self] {
        if (DebugConsole* console = self.Get()) {
            console->SetOpen(false);
        }
    });
    y -= Ui::Sizes::ICON_BUTTON + ROW_GAP;

    // Collects each category once, in order of first appearance. Actions in categories A, B, A
    // give the headings A and B, with both A actions under the first.
    for (const DebugConsoleOptions::Action& action : DebugConsoleOptions::Current().Actions()) {
        if (std::find(_categories.begin(), _categories.end(), action.category) == _categories.end()) {
            _categories.push_back(action.category);
        }
    }
    for (const std::string& category : _categories) {
        Engine::RectTransform& heading = Ui::Anchored("Category " + category, panel.GetTransform(),
                                                      {0.5f, 1.0f}, {0.0f, y}, {WIDTH, 80.0f});
        Ui::AddLabel(heading, category, Ui::Sizes::BODY, Ui::Colors::COIN);
        y -= 80.0f + ROW_GAP;
        for (const DebugConsoleOptions::Action& action : DebugConsoleOptions::Current().Actions()) {
            if (action.category != category) {
                continue;
            }
            Engine::RectTransform& rect = Ui::Anchored(action.name, panel.GetTransform(), {0.5f, 1.0f},
                                                       {0.0f, y}, {WIDTH, Ui::Sizes::BUTTON_HEIGHT});
            ScalableButton& button = Ui::AddButton(rect, Ui::Colors::PRIMARY, action.name);
            // Copied so that the listener owns its function and does not rely on the loop's
            // reference. Clicks do not wait for an earlier run to finish.
            const auto run = action.run;
            button.onClick.AddListener([run] { run().Forget(); });
            _buttons.emplace_back(action.name, &button);
            y -= Ui::Sizes::BUTTON_HEIGHT + ROW_GAP;
        }
    }
    panel.GetSceneObject().SetActive(false);
}

bool DebugConsole::IsOpen() const {
    const Engine::SceneObject* panel = _panel.Get();
    return panel != nullptr && panel->ActiveSelf();
}

void DebugConsole::SetOpen(bool open) {
    if (Engine::SceneObject* panel = _panel.Get()) {
        panel->SetActive(open);
    }
}

// Compares names exactly and returns the first match, so an action name repeated in another
// category reaches just the earlier button. A button that has been destroyed also gives null.
ScalableButton* DebugConsole::ActionButton(const std::string& actionName) const {
    for (const auto& [name, button] : _buttons) {
        if (name == actionName) {
            return button.Get();
        }
    }
    return nullptr;
}

void DebugConsole::Update() {
    if (Engine::Input::GetKeyDown(TOGGLE_KEY)) {
        Toggle();
    }
}

}  // namespace Plumwick
