#pragma once

#include <string_view>
#include <vector>

namespace Engine {

// Where a line may be broken: after white space, between CJK characters where ICU's line breaker
// allows it (never before closing or after opening punctuation), and between Thai words as
// libthai's dictionary finds them. Line feeds are forced breaks and are handled by the layout.
class LineBreaker final {
public:
    // Every place a line may start: result[i] is true when a line may start at character i
    // (never for i = 0).
    static std::vector<bool> FindBreaks(std::u32string_view text);
    // The places of FindBreaks that keep words whole: inside CJK text only between dictionary
    // words (Chinese) or phrases (Japanese, where kana after a kanji or katakana never starts a
    // line). Layout breaks here and falls back on FindBreaks for a word wider than its line.
    static std::vector<bool> FindWordBreaks(std::u32string_view text);

    static bool IsWhiteSpace(char32_t character);
    static bool IsCjk(char32_t character);
    static bool IsThai(char32_t character);
};

}  // namespace Engine
