#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Plumwick::TestTools {

// Test canvas button: wins the first level found in the loaded scenes, as its own solution would.
class CompleteLevelTestButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> completeLevelButton;

protected:
    void OnEnable() override;

private:
    void OnClicked();
};

}  // namespace Plumwick::TestTools
