#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class RectTransform;
class UIText;
}  // namespace Engine

// Keeps an image beside a text whose width changes with the language.
class ImageFollowLocalizedText final : public Engine::Component {
public:
    Engine::Ref<Engine::UIText> label;
    Engine::Ref<Engine::RectTransform> imageTransform;
    // A factor on the text's half width, not a gap added to it.
    float spacing = 12.0f;
    float baseLocalX = 0.0f;

    // Lays the text out now and moves the image; nothing while either reference is missing.
    void Refresh();

protected:
    void OnEnable() override;

private:
    void OnLanguageChanged(const std::string& languageCode);
};
