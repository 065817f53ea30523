#include "engine/text/RightToLeftShaper.h"

#include <algorithm>
#include <vector>

#include <fribidi.h>

#include "engine/text/Utf8.h"

namespace Engine {

namespace {

constexpr std::size_t MAX_TAG_LENGTH = 256;
constexpr char32_t LIGATURE_FILL = 0xFEFF;  // what FriBidi leaves where lam-alef became one glyph

struct TagMark {
    std::u32string text;
    std::u32string name;       // lower case; "/name" for closing tags
    std::size_t position = 0;  // logical index of the next character, tags not counted
    std::size_t end = 0;       // for an opening tag paired with a closing one: the closing's position
    bool paired = false;
    bool closing = false;
};

bool IsMark(char32_t c) {
    return fribidi_get_bidi_type(static_cast<FriBidiChar>(c)) == FRIBIDI_TYPE_NSM;
}

std::u32string TagName(std::u32string_view body) {
    std::u32string name;
    for (const char32_t c : body) {
        if (c == U'=' || c == U' ' || c == U'"') {
            break;
        }
        name.push_back((c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c);
    }
    return name;
}

// Splits a paragraph into its characters and its tags.
void TakeTags(std::u32string_view paragraph, std::u32string& characters, std::vector<TagMark>& tags) {
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (paragraph[i] == U'<') {
            const std::size_t close = paragraph.find(U'>', i + 1);
            const std::size_t nextOpen = paragraph.find(U'<', i + 1);
            if (close != std::u32string_view::npos && close > i + 1 && close - i <= MAX_TAG_LENGTH &&
                nextOpen > close) {
                TagMark tag;
                tag.text = paragraph.substr(i, close - i + 1);
                tag.name = TagName(paragraph.substr(i + 1, close - i - 1));
                tag.closing = !tag.name.empty() && tag.name.front() == U'/';
                tag.position = characters.size();
                tags.push_back(std::move(tag));
                i = close;
                continue;
            }
        }
        characters.push_back(paragraph[i]);
    }
    // Pair each closing tag with the latest open tag of its name.
    for (std::size_t k = 0; k < tags.size(); ++k) {
        if (!tags[k].closing) {
            continue;
        }
        const std::u32string_view name = std::u32string_view(tags[k].name).substr(1);
        for (std::size_t j = k; j-- > 0;) {
            if (!tags[j].closing && !tags[j].paired && tags[j].name == name) {
                tags[j].paired = true;
                tags[j].end = tags[k].position;
                tags[k].paired = true;
                break;
            }
        }
    }
}

// One paragraph in reading order: visual order from the right, tags put back around their span.
std::u32string ShapeParagraph(std::u32string_view paragraph, const RightToLeftShaper::Options& options) {
    std::u32string characters;
    std::vector<TagMark> tags;
    if (options.fixTags) {
        TakeTags(paragraph, characters, tags);
    } else {
        characters.assign(paragraph);
    }
    if (!options.preserveNumbers) {
        const char32_t zero = options.farsi ? 0x06F0 : 0x0660;
        for (char32_t& c : characters) {
            if (c >= U'0' && c <= U'9') {
                c = zero + (c - U'0');
            }
        }
    }
    const std::size_t count = characters.size();
    std::vector<FriBidiChar> visual(count + 1, 0);
    std::vector<FriBidiStrIndex> logicalToVisual(count + 1, 0);
    if (count > 0) {
        FriBidiParType direction = FRIBIDI_PAR_RTL;
        std::vector<FriBidiChar> logical(characters.begin(), characters.end());
        if (fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(count), &direction, visual.data(),
                            logicalToVisual.data(), nullptr, nullptr) == 0) {
            // Out of memory inside FriBidi: keep the characters unshaped in logical order.
            for (std::size_t i = 0; i < count; ++i) {
                visual[count - 1 - i] = characters[i];
                logicalToVisual[i] = static_cast<FriBidiStrIndex>(count - 1 - i);
            }
        }
    }
    // Reading order runs from the right: slot k holds visual position count - 1 - k.
    const auto slotOf = [&](std::size_t logicalIndex) {
        return count - 1 - static_cast<std::size_t>(logicalToVisual[logicalIndex]);
    };
    std::vector<std::vector<const TagMark*>> before(count + 1);
    std::vector<std::vector<const TagMark*>> after(count + 1);
    std::vector<std::pair<std::size_t, std::size_t>> spans(tags.size(), {count, count});
    for (std::size_t k = 0; k < tags.size(); ++k) {
        const TagMark& tag = tags[k];
        if (tag.closing) {
            continue;
        }
        const std::size_t end = tag.paired ? tag.end : count;
        if (tag.position >= end || tag.position >= count) {
            spans[k] = {tag.position < count ? slotOf(tag.position) : count, count};
            before[spans[k].first].push_back(&tag);
            continue;
        }
        std::size_t first = count, last = 0;
        for (std::size_t i = tag.position; i < end; ++i) {
            first = std::min(first, slotOf(i));
            last = std::max(last, slotOf(i));
        }
        spans[k] = {first, last};
        before[first].push_back(&tag);
    }
    for (std::size_t k = 0; k < tags.size(); ++k) {
        const TagMark& tag = tags[k];
        if (!tag.closing) {
            continue;
        }
        // The closing tag goes after the last slot of the span its opening tag covers.
        const TagMark* opening = nullptr;
        std::size_t openingIndex = 0;
        for (std::size_t j = k; j-- > 0;) {
            if (!tags[j].closing && tags[j].paired && tags[j].end == tag.position &&
                tags[j].name == std::u32string_view(tag.name).substr(1)) {
                opening = &tags[j];
                openingIndex = j;
                break;
            }
        }
        if (opening != nullptr && opening->position < opening->end) {
            after[spans[openingIndex].second].push_back(&tag);
        } else if (opening != nullptr) {
            before[spans[openingIndex].first].push_back(&tag);  // an empty span: right after its opening
        } else if (tag.position > 0 && tag.position <= count) {
            after[slotOf(tag.position - 1)].push_back(&tag);
        } else {
            before[tag.position < count ? slotOf(tag.position) : count].push_back(&tag);
        }
    }
    std::u32string reading;
    reading.reserve(paragraph.size());
    std::size_t pendingMarks = 0;  // marks written before their base, moved behind it below
    for (std::size_t slot = 0; slot <= count; ++slot) {
        for (const TagMark* tag : before[slot]) {
            reading += tag->text;
        }
        if (slot < count) {
            const char32_t c = visual[count - 1 - slot];
            if (c == LIGATURE_FILL) {
                // The second half of a lam-alef ligature: nothing to draw.
            } else if (IsMark(c)) {
                reading.push_back(c);
                ++pendingMarks;
            } else {
                // Visual order puts a mark after its base; read from the right it would come
                // first, and the layout would hang it on the wrong letter.
                reading.insert(reading.end() - static_cast<std::ptrdiff_t>(pendingMarks), c);
                pendingMarks = 0;
            }
        }
        if (!after[slot].empty() || (slot + 1 <= count && !before[slot + 1].empty())) {
            pendingMarks = 0;
        }
        for (const TagMark* tag : after[slot]) {
            reading += tag->text;
        }
    }
    return reading;
}

}  // namespace

void RightToLeftShaper::Shape(std::string_view logical, std::string& output, const Options& options) {
    output.clear();
    const std::u32string text = Utf8::Decode(logical);
    std::u32string reading;
    reading.reserve(text.size());
    std::size_t start = 0;
    while (true) {
        const std::size_t newline = text.find(U'\n', start);
        const std::size_t end = newline == std::u32string::npos ? text.size() : newline;
        reading += ShapeParagraph(std::u32string_view(text).substr(start, end - start), options);
        if (newline == std::u32string::npos) {
            break;
        }
        reading.push_back(U'\n');
        start = newline + 1;
    }
    std::reverse(reading.begin(), reading.end());
    for (const char32_t c : reading) {
        Utf8::Append(output, c);
    }
}

}  // namespace Engine
