#pragma once

#include <string>
#include <string_view>

#include "engine/tween/Tweener.h"

namespace Engine {

class TextRenderer;

// The typing tween of a world text, beside the colour and alpha tweens of RendererTweens: the text
// is the target (Tweens::Kill(text) ends it), and it ends quietly when the text is destroyed.
class TextTweens final {
public:
    TextTweens() = delete;

    // Types `endValue` over the text shown when the tween is made, a character at a time from the
    // start: at each update the first characters of `endValue` the progress has reached, then what
    // is left of the old text past them. With `richTextEnabled` a tag (from "<" to ">") is written
    // whole and takes no time. No scrambling: only characters of the two texts ever show.
    static Tweener<float> Type(TextRenderer& text, std::string endValue, float duration,
                               bool richTextEnabled = true);
    // What that tween shows at `progress` (0 to 1) of typing `to` over `from`.
    static std::string TypedText(std::string_view from, std::string_view to, float progress,
                                 bool richTextEnabled);
};

}  // namespace Engine
