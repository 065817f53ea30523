#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Plumwick::TestTools {

// Test canvas button: adds coins through the economy.
class AddCoinButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> addCoinButton;
    int32_t coinAmount = 1000;

    // The last press's work; empty before the first press.
    const Engine::Task<>& LastPress() const { return _lastPress; }

protected:
    void OnEnable() override;

private:
    void OnClicked();

    Engine::Task<> _lastPress;
};

}  // namespace Plumwick::TestTools
