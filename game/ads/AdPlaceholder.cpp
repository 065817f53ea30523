/*
 * Builds a full-screen panel in code. Show creates a root object that outlives scene changes,
 * gives it a canvas, stores the close action and lets Build add the widgets. The close button and
 * outside callers both go through Close, which destroys the object and runs the action. An object
 * destroyed any other way still holds the action in OnDestroy, which discards it.
 */
#include "game/ads/AdPlaceholder.h"

#include <utility>

#include "core/UI/ScalableButton.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "game/common/UI/ShellUi.h"

namespace Plumwick::Ads {
namespace {

namespace Ui = ShellUi;

const Engine::Color PANEL{0.10f, 0.11f, 0.14f, 1.0f};
constexpr glm::vec2 TITLE_SIZE{900.0f, 200.0f};
constexpr glm::vec2 NOTE_SIZE{900.0f, 120.0f};
// Half the title's height (100) plus half the note's (60), so the two boxes touch without
// overlapping.
constexpr float NOTE_OFFSET = -160.0f;

}  // namespace

AdPlaceholder& AdPlaceholder::Show(const std::string& title, Closed closed) {
    Engine::RectTransform& root = Engine::RectTransform::Create(OBJECT_NAME);
    Engine::SceneObject& object = root.GetSceneObject();
    Engine::DontDestroyOnLoad(object);
    Engine::OverlayCanvas::AddTo(object, SORTING_ORDER);
    // The close button gets its presses through an event system, so one is made when none is
    // current.
    if (Engine::EventSystem::Current() == nullptr) {
        Engine::SceneObject& events = Engine::SceneObject::Create("EventSystem");
        Engine::DontDestroyOnLoad(events);
        events.AddComponent<Engine::EventSystem>();
    }
    AdPlaceholder& placeholder = object.AddComponent<AdPlaceholder>();
    placeholder._onClosed = std::move(closed);
    placeholder.Build(title);
    return placeholder;
}

void AdPlaceholder::Build(const std::string& title) {
    Engine::RectTransform& panel = Ui::Stretched("Panel", GetTransform());
    // A raycast target, so nothing under the advertisement takes the player's touches.
    Ui::AddImage(panel, PANEL, true);
    Ui::AddLabel(Ui::Centred("Title", panel.GetTransform(), TITLE_SIZE), title, Ui::Sizes::TITLE);
    Engine::RectTransform& note =
        Ui::Anchored("Note", panel.GetTransform(), {0.5f, 0.5f}, {0.0f, NOTE_OFFSET}, NOTE_SIZE);
    Ui::AddLabel(note, "Test advertisement", Ui::Sizes::BODY, Ui::Colors::TEXT_DIM);
    Engine::RectTransform& close = Ui::Anchored("CloseButton", panel.GetTransform(), {1.0f, 1.0f},
                                                {-Ui::Sizes::MARGIN, -Ui::Sizes::MARGIN},
                                                {Ui::Sizes::ICON_BUTTON, Ui::Sizes::ICON_BUTTON});
    ScalableButton& button = Ui::AddIconButton(close, Ui::Colors::NEUTRAL, "X");
    _closeButton = Engine::Ref<ScalableButton>(&button);
    // The listener holds a Ref, not `this`, so a press after the component is gone does nothing.
    const Engine::Ref<AdPlaceholder> self(this);
    button.onClick.AddListener([self] {
        if (AdPlaceholder* placeholder = self.Get()) {
            placeholder->Close();
        }
    });
}

void AdPlaceholder::Close() {
    if (_closed) {
        return;
    }
    // Set before the action runs, so an action that calls Close again returns at the check above.
    _closed = true;
    // Relies on the component outliving this call: _onClosed is read next, and OnDestroy would
    // have emptied it.
    Engine::Destroy(GetSceneObject());
    if (Closed closed = std::exchange(_onClosed, {})) {
        closed();
    }
}

ScalableButton* AdPlaceholder::CloseButton() const {
    return _closeButton.Get();
}

void AdPlaceholder::OnDestroy() {
    // Torn down with the scenes at shutdown: the close action is dropped, not run.
    _onClosed = {};
}

}  // namespace Plumwick::Ads
