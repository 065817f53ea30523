#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

// A full-screen foreground image under the UI manager that can be faded out; the UI manager hands
// out the first active one.
class ForegroundPanelController final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> foregroundPanel;
    Engine::Ease fadeEase = Engine::Ease::OutQuad;

    // Shows the image at full opacity, fades it out over fadeDuration seconds, then switches it off.
    // A call during a fade starts again from full opacity.
    void FadeInOutPanel(float fadeDuration);
};
