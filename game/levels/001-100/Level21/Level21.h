#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class ScreenshotController;

namespace Engine {
class SpriteRenderer;
}

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Keep the view: taking a screenshot of the phone flashes the screen white and brings up the play
// button, whose tap wins.
class Level21 final : public MainLevelBase {
public:
    Engine::Ref<::ScreenshotController> screenshotController;
    // The play button's sprites, faded in once the flash is over.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> playButtonViews;
    // Its object stays inactive until the first flash.
    Engine::Ref<Tools::Toucher> playButtonToucher;
    // Inactive until a screenshot; transparent white covering the screen.
    Engine::Ref<Engine::SpriteRenderer> flashView;

protected:
    void Start() override;

private:
    void OnScreenshotTaken();
    void OnFlashEnded();
    void OnPlayClicked();
};

}  // namespace Plumwick::Levels
