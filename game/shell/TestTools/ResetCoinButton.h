#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Plumwick::TestTools {

// Test canvas button: spends the whole cached balance, so it becomes 0.
class ResetCoinButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> resetCoinButton;

    // The last press's work; empty before the first press.
    const Engine::Task<>& LastPress() const { return _lastPress; }

protected:
    void OnEnable() override;

private:
    void OnClicked();

    Engine::Task<> _lastPress;
};

}  // namespace Plumwick::TestTools
