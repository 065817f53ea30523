#include "engine/tween/TextTweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/TextRenderer.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"

namespace Engine {

std::string TextTweens::TypedText(std::string_view from, std::string_view to, float progress,
                                  bool richTextEnabled) {
    const std::u32string end = Utf8::Decode(to);
    const std::u32string start = Utf8::Decode(from);
    // The index of the tag's ">" when a tag opens at `at`, else npos.
    const auto tagEnd = [&](size_t at) {
        return richTextEnabled && end[at] == U'<' ? end.find(U'>', at) : std::u32string::npos;
    };
    size_t visible = 0;
    for (size_t i = 0; i < end.size(); ++i) {
        const size_t close = tagEnd(i);
        if (close != std::u32string::npos) {
            i = close;
        } else {
            ++visible;
        }
    }
    const float reached = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(visible);
    const size_t typed = static_cast<size_t>(std::lround(reached));
    std::u32string shown;
    size_t count = 0;
    for (size_t i = 0; i < end.size(); ++i) {
        const size_t close = tagEnd(i);
        if (close != std::u32string::npos) {
            shown.append(end, i, close - i + 1);
            i = close;
            continue;
        }
        if (count == typed) {
            break;
        }
        shown.push_back(end[i]);
        ++count;
    }
    // Once all of it is typed the old text is gone.
    if (typed < visible && typed < start.size()) {
        shown.append(start, typed, std::u32string::npos);
    }
    return Utf8::Encode(shown);
}

// The renderer is held by pointer: the tween checks its target before each update.
Tweener<float> TextTweens::Type(TextRenderer& text, std::string endValue, float duration,
                                bool richTextEnabled) {
    TextRenderer* t = &text;
    return Tweens::Float(0.0f, 1.0f, duration,
                         [t, from = text.Text(), to = std::move(endValue), richTextEnabled](float progress) {
                             t->SetText(TypedText(from, to, progress, richTextEnabled));
                         })
        .SetTarget(text);
}

}  // namespace Engine
