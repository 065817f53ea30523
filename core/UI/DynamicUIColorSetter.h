#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

// Recolours a set of UI images and texts at once.
class DynamicUIColorSetter final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Image>> changingImages;
    std::vector<Engine::Ref<Engine::UIText>> changingTexts;

    // Every listed image, then every listed text; missing entries are skipped.
    void SetColors(const Engine::Color& color);
};
