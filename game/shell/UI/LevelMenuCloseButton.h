#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

// The close button of the level menu and of the main settings panel: raises Clicked, then the
// button-click sound cue.
class LevelMenuCloseButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> closeButton;

    Engine::Event<> Clicked;

protected:
    void OnEnable() override;

private:
    void OnCloseButtonClicked();
};
