#pragma once

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;

// Tween shortcuts for the UI: graphic colour and alpha, canvas group alpha, a rect's anchored
// position and size, a scroll rect's normalized position. The component is the target
// (Tweens::Kill(component) ends them), and they end quietly when it is destroyed. A fade changes alpha only;
// ColorKeepAlpha keeps alpha.
class UiTweens final {
public:
    UiTweens() = delete;

    static Tweener<Color> ToColor(Graphic& graphic, const Color& end, float duration);
    static Tweener<Color> ColorKeepAlpha(Graphic& graphic, const Color& end, float duration);
    static Tweener<float> Fade(Graphic& graphic, float endAlpha, float duration);
    static Tweener<float> Fade(CanvasGroup& group, float endAlpha, float duration);

    static Tweener<glm::vec2> AnchorPos(RectTransform& rect, const glm::vec2& end, float duration);
    // One axis; the other stays free for other tweens or code.
    static Tweener<float> AnchorPosX(RectTransform& rect, float end, float duration);
    static Tweener<float> AnchorPosY(RectTransform& rect, float end, float duration);
    // Hops the anchored position to `end` in `numJumps` arcs of height `jumpPower`. Linear unless
    // eased.
    static Tween JumpAnchorPos(RectTransform& rect, const glm::vec2& end, float jumpPower, int numJumps,
                               float duration);
    static Tweener<glm::vec2> SizeDelta(RectTransform& rect, const glm::vec2& end, float duration);

    // 0 at the left (bottom) end of the content, 1 at the right (top) end.
    static Tweener<glm::vec2> NormalizedPos(ScrollRect& scroll, const glm::vec2& end, float duration);
    static Tweener<float> HorizontalNormalizedPos(ScrollRect& scroll, float end, float duration);
    static Tweener<float> VerticalNormalizedPos(ScrollRect& scroll, float end, float duration);
};

}  // namespace Engine
