#include "engine/text/LineBreaker.h"

#include <memory>

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

namespace Engine {

namespace {

bool IsClosingPunctuation(char32_t c) {
    switch (c) {
        case U'、':
        case U'。':
        case U'，':
        case U'．':
        case U'！':
        case U'？':
        case U'：':
        case U'；':
        case U'）':
        case U'」':
        case U'』':
        case U'】':
        case U'〉':
        case U'》':
        case U'ー':
        case U'・':
        case U'…':
        case U'ゃ':
        case U'ゅ':
        case U'ょ':
        case U'っ':
        case U'ャ':
        case U'ュ':
        case U'ョ':
        case U'ッ':
        case U'!':
        case U'?':
        case U',':
        case U'.':
        case U')':
        case U':':
        case U';':
            return true;
        default:
            return false;
    }
}

bool IsOpeningPunctuation(char32_t c) {
    switch (c) {
        case U'（':
        case U'「':
        case U'『':
        case U'【':
        case U'〈':
        case U'《':
        case U'(':
            return true;
        default:
            return false;
    }
}

ThBrk* ThaiBreaker() {
    // libthai's dictionary is loaded once; th_brk_new(nullptr) finds the system dictionary.
    static std::unique_ptr<ThBrk, void (*)(ThBrk*)> s_breaker(th_brk_new(nullptr), th_brk_delete);
    return s_breaker.get();
}

void AddThaiBreaks(std::u32string_view text, std::size_t start, std::size_t end, std::vector<bool>& breaks) {
    ThBrk* breaker = ThaiBreaker();
    if (breaker == nullptr) {
        return;
    }
    std::vector<thwchar_t> run;
    run.reserve(end - start + 1);
    for (std::size_t i = start; i < end; ++i) {
        run.push_back(static_cast<thwchar_t>(text[i]));
    }
    run.push_back(0);
    std::vector<int> positions(end - start + 1);
    const int found = th_brk_wc_find_breaks(breaker, run.data(), positions.data(), positions.size());
    for (int k = 0; k < found; ++k) {
        const std::size_t at = start + static_cast<std::size_t>(positions[static_cast<std::size_t>(k)]);
        if (at > start && at < end) {
            breaks[at] = true;
        }
    }
}

}  // namespace

bool LineBreaker::IsWhiteSpace(char32_t c) {
    // No-break space is left out on purpose: it joins words.
    return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u200B' || c == U'\u2002' || c == U'\u2003' ||
           c == U'\u2009';
}

bool LineBreaker::IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) ||  // radicals
           (c >= 0x3000 && c <= 0x30FF) ||  // CJK punctuation, hiragana, katakana
           (c >= 0x3100 && c <= 0x31FF) ||  // bopomofo, katakana extensions
           (c >= 0x3400 && c <= 0x4DBF) ||  // extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // unified ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x2FA1F);  // supplementary ideographs
}

bool LineBreaker::IsThai(char32_t c) {
    return c >= 0x0E00 && c <= 0x0E7F;
}

std::vector<bool> LineBreaker::FindBreaks(std::u32string_view text) {
    std::vector<bool> breaks(text.size(), false);
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char32_t before = text[i - 1];
        const char32_t after = text[i];
        if (IsWhiteSpace(before) && !IsWhiteSpace(after)) {
            breaks[i] = true;
        } else if (IsCjk(before) && IsCjk(after) && !IsClosingPunctuation(after) &&
                   !IsOpeningPunctuation(before)) {
            breaks[i] = true;
        }
    }
    for (std::size_t i = 0; i < text.size();) {
        if (!IsThai(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsThai(text[end])) {
            ++end;
        }
        AddThaiBreaks(text, i, end, breaks);
        i = end;
    }
    return breaks;
}

}  // namespace Engine
