#pragma once

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Tap the star. The shapes drawn as stars are not the one meant: the sun is.
class Level30 final : public MainLevelBase {
public:
    Engine::Ref<Tools::Toucher> starToucher;

protected:
    void Start() override;

private:
    void OnStarClicked();
};

}  // namespace Plumwick::Levels
