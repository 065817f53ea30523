#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Plumwick::TestTools {

// Test canvas button: finishes the current level as skipped.
class SkipLevelTestButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> skipLevelButton;

protected:
    void OnEnable() override;

private:
    void OnClicked();
};

}  // namespace Plumwick::TestTools
