#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Plumwick {

// A level scene's designer buttons: finish the level as a success or as skipped.
class EditorUIForLevel final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> successButton;
    Engine::Ref<Engine::Button> skipButton;

protected:
    void OnEnable() override;

private:
    void OnSuccessClicked();
    void OnSkipClicked();
};

}  // namespace Plumwick
