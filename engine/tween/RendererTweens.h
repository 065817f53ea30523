#pragma once

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace Engine {

class SceneObject;
class SpriteRenderer;
class TextRenderer;

// Tween shortcuts for what a renderer shows: colour, alpha and drawn size. The renderer is the
// target (Tweens::Kill(renderer) ends them), and they end quietly when it is destroyed. A fade
// changes alpha only and keeps the colour; ColorKeepAlpha changes the colour and keeps alpha.
class RendererTweens final {
public:
    RendererTweens() = delete;

    static Tweener<Color> ToColor(SpriteRenderer& renderer, const Color& end, float duration);
    static Tweener<Color> ColorKeepAlpha(SpriteRenderer& renderer, const Color& end, float duration);
    // Adds its change to the colour at each update, so overlapping blendable tweens sum up.
    static Tweener<Color> BlendableColor(SpriteRenderer& renderer, const Color& end, float duration);
    static Tweener<float> Fade(SpriteRenderer& renderer, float endAlpha, float duration);
    // The drawn size of a sliced or tiled sprite.
    static Tweener<glm::vec2> Size(SpriteRenderer& renderer, const glm::vec2& end, float duration);

    static Tweener<Color> ToColor(TextRenderer& text, const Color& end, float duration);
    static Tweener<float> Fade(TextRenderer& text, float endAlpha, float duration);

    // Fades every sprite renderer on the object and below it (inactive ones too) together; the
    // sequence holds one fade per renderer.
    static Sequence FadeAll(SceneObject& root, float endAlpha, float duration);
};

}  // namespace Engine
