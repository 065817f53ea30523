/*
 * Decides where a laid-out line may start, as one flag per character of the text. FindBreaks works
 * in a fixed order: white space and the CJK pair rules set flags, ICU's line iterator then clears
 * the CJK flags it disagrees with, and libthai adds breaks inside Thai runs. FindWordBreaks starts
 * from that result and only clears flags, so its breaks are a subset of those of FindBreaks. When
 * ICU or libthai gives no breaker, the remaining rules still produce an answer. ICU iterators are
 * kept per thread, the Thai breaker per process.
 */
#include "engine/text/LineBreaker.h"

#include <array>
#include <memory>
#include <optional>

#include <thai/thbrk.h>
#include <thai/thwbrk.h>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Engine {

namespace {

// Characters that may not start a line. Besides marks and brackets these are small kana and the
// long vowel mark, which belong to the sound before them.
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

bool IsHiragana(char32_t c) {
    return c >= 0x3041 && c <= 0x309F;
}

bool IsKatakana(char32_t c) {
    return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF);
}

// The range 0x3005 to 0x3007 adds 々, 〆 and 〇, which sit among the CJK punctuation but are read
// like kanji.
bool IsHan(char32_t c) {
    return (c >= 0x3005 && c <= 0x3007) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2FA1F);
}

// Needs 0 < i < text.size(), since it reads the character before i; callers start at 1 or test i >
// 0 first.
bool IsCjkPair(std::u32string_view text, std::size_t i) {
    return LineBreaker::IsCjk(text[i - 1]) && LineBreaker::IsCjk(text[i]);
}

// The values index the slot array in IcuBreaker, so another kind needs a larger array as well as
// its own case.
enum class IcuKind { Line, JapanesePhrase, Word };

// One iterator of each kind per thread: ICU's iterators are costly to make and not shareable.
icu::BreakIterator* IcuBreaker(IcuKind kind) {
    struct Slot {
        bool tried = false;
        std::unique_ptr<icu::BreakIterator> iterator;
    };
    thread_local std::array<Slot, 3> s_slots;
    Slot& slot = s_slots[static_cast<std::size_t>(kind)];
    if (!slot.tried) {
        // Set before the attempt, so a kind that fails is not tried again on this thread and gives
        // null from then on.
        slot.tried = true;
        UErrorCode status = U_ZERO_ERROR;
        switch (kind) {
            case IcuKind::Line:
                slot.iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
                break;
            case IcuKind::JapanesePhrase:
                slot.iterator.reset(icu::BreakIterator::createLineInstance(
                    icu::Locale::createFromName("ja@lw=phrase"), status));
                break;
            case IcuKind::Word:
                slot.iterator.reset(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
                break;
        }
        if (U_FAILURE(status)) {
            slot.iterator.reset();
        }
    }
    return slot.iterator.get();
}

// result[i]: ICU's iterator of that kind has a boundary before character i. None when ICU has
// no such iterator (missing data), so callers keep their own rules.
std::optional<std::vector<bool>> IcuBoundaries(std::u32string_view text, IcuKind kind) {
    icu::BreakIterator* iterator = IcuBreaker(kind);
    if (iterator == nullptr) {
        return std::nullopt;
    }
    icu::UnicodeString utf16;
    // The character that starts at each UTF-16 offset, or -1 inside a surrogate pair.
    std::vector<std::ptrdiff_t> characterAt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int32_t before = utf16.length();
        utf16.append(static_cast<UChar32>(text[i]));
        // ICU appends nothing for a value beyond U+10FFFF. The replacement character holds its
        // place; without it the resize below would drop the entry just pushed.
        if (utf16.length() == before) {
            utf16.append(static_cast<UChar>(0xFFFD));
        }
        characterAt.push_back(static_cast<std::ptrdiff_t>(i));
        // Marks the second unit of a surrogate pair with -1. U+20000 followed by 'a' gives three
        // units and characterAt {0, -1, 1}, so a boundary at offset 2 becomes character 1.
        characterAt.resize(static_cast<std::size_t>(utf16.length()), -1);
    }
    std::vector<bool> boundaries(text.size(), false);
    iterator->setText(utf16);
    for (int32_t at = iterator->first(); at != icu::BreakIterator::DONE; at = iterator->next()) {
        // ICU also reports both ends of the text; offset 0 is not a break, and the end offset has
        // no entry in characterAt.
        if (at > 0 && at < utf16.length()) {
            const std::ptrdiff_t character = characterAt[static_cast<std::size_t>(at)];
            if (character > 0) {
                boundaries[static_cast<std::size_t>(character)] = true;
            }
        }
    }
    // The iterator keeps a view of the text; leave it on an empty one.
    static const icu::UnicodeString s_empty;
    iterator->setText(s_empty);
    return boundaries;
}

ThBrk* ThaiBreaker() {
    // libthai's dictionary is loaded once; th_brk_new(nullptr) finds the system dictionary.
    static std::unique_ptr<ThBrk, void (*)(ThBrk*)> s_breaker(th_brk_new(nullptr), th_brk_delete);
    return s_breaker.get();
}

// Sets flags strictly inside the run: the flag of its first character stays as the caller left it,
// and without a dictionary nothing is added.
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
        // Positions count from the start of the run: with start 4, position 3 sets breaks[7].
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

// Hangul syllables (from U+AC00) lie outside these ranges, so Korean words are broken only at
// white space.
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
    bool anyCjk = false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char32_t before = text[i - 1];
        const char32_t after = text[i];
        // A run of spaces stays on the line it ends: in "a  b" only index 3 is set, because index
        // 2 is itself a space.
        if (IsWhiteSpace(before) && !IsWhiteSpace(after)) {
            breaks[i] = true;
        } else if (IsCjkPair(text, i) && !IsClosingPunctuation(after) && !IsOpeningPunctuation(before)) {
            breaks[i] = true;
            anyCjk = true;
        }
    }
    if (anyCjk) {
        // ICU can only veto here, and only between two CJK characters, so a break after a space in
        // Latin text is kept. Without ICU the flags stand as the loop above set them.
        if (const auto allowed = IcuBoundaries(text, IcuKind::Line)) {
            for (std::size_t i = 1; i < text.size(); ++i) {
                if (IsCjkPair(text, i) && !(*allowed)[i]) {
                    breaks[i] = false;
                }
            }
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

std::vector<bool> LineBreaker::FindWordBreaks(std::u32string_view text) {
    std::vector<bool> breaks = FindBreaks(text);
    bool anyCjk = false;
    bool japanese = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        anyCjk = anyCjk || (i > 0 && IsCjkPair(text, i));
        // A single kana anywhere makes the whole text count as Japanese, its kanji-only parts
        // included.
        japanese = japanese || IsHiragana(text[i]) || IsKatakana(text[i]);
    }
    if (!anyCjk) {
        return breaks;
    }
    // Japanese has no word spaces and ICU's phrases keep a word with its particles; Chinese
    // words come from ICU's dictionary.
    const auto words = IcuBoundaries(text, japanese ? IcuKind::JapanesePhrase : IcuKind::Word);
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!breaks[i] || !IsCjkPair(text, i)) {
            continue;
        }
        const char32_t before = text[i - 1];
        // Keeps a kana ending with its stem even without ICU: in 食べる the break before べ is cleared
        // here, while る follows hiragana and is left to ICU's phrases.
        const bool inflection = japanese && IsHiragana(text[i]) && (IsHan(before) || IsKatakana(before));
        if (inflection || (words && !(*words)[i])) {
            breaks[i] = false;
        }
    }
    return breaks;
}

}  // namespace Engine
