#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

// A full-screen foreground image under the UI manager; the UI manager hands out the first active
// one. Its fade comes with the shell-screens work.
class ForegroundPanelController final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> foregroundPanel;
    Engine::Ease fadeEase = Engine::Ease::OutQuad;
};
