/*
 * Answers position questions about a finished layout without changing it: which character or link
 * lies under a point, and what box a run of characters covers. Points are in the same local space
 * as the layout. All three walk the characters in order, so the first hit wins, and vertex edits
 * made on a text block do not show here.
 */
#include "engine/text/TextInfo.h"

#include <algorithm>

namespace Engine {

namespace {

bool Contains(const CharacterInfo& character, glm::vec2 point) {
    // Taking the minimum and maximum lets a box with swapped corners still match. Edges count as
    // inside, so a point on a border shared by two characters goes to the earlier one.
    const float left = std::min(character.bottomLeft.x, character.topRight.x);
    const float right = std::max(character.bottomLeft.x, character.topRight.x);
    const float bottom = std::min(character.bottomLeft.y, character.topRight.y);
    const float top = std::max(character.bottomLeft.y, character.topRight.y);
    return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
}

}  // namespace

int TextInfo::FindCharacterAt(glm::vec2 local) const {
    for (const CharacterInfo& character : characters) {
        if (character.isVisible && Contains(character, local)) {
            return character.index;
        }
    }
    return -1;
}

int TextInfo::FindLinkAt(glm::vec2 local) const {
    for (std::size_t link = 0; link < links.size(); ++link) {
        const int first = links[link].firstCharacterIndex;
        // The end is held to the character count, so a link from character 5 with a count of 10 in
        // an 8 character text tests only 5 to 7. Visibility is not tested, so spaces inside a link
        // respond too.
        const int end = std::min(first + links[link].characterCount, CharacterCount());
        for (int i = first; i < end; ++i) {
            const CharacterInfo& character = characters[static_cast<std::size_t>(i)];
            // The whole line height counts, so a tap between the glyphs still finds the link.
            CharacterInfo box = character;
            // The horizontal extent runs from the pen origin to the advance position, both
            // coordinates in the text. The change is made to a copy, leaving the layout's own
            // corners intact.
            box.bottomLeft = {character.origin, character.descender};
            box.topRight = {character.xAdvance, character.ascender};
            if (Contains(box, local)) {
                return static_cast<int>(link);
            }
        }
    }
    return -1;
}

SpanGeometry TextInfo::SpanBox(int first, int last) const {
    SpanGeometry span;
    // Both ends are inclusive and clamped: -2 to 99 over 10 characters becomes 0 to 9. A range
    // with nothing left, or a text without characters, returns the default span.
    first = std::max(first, 0);
    last = std::min(last, CharacterCount() - 1);
    for (int i = first; i <= last; ++i) {
        const CharacterInfo& character = characters[static_cast<std::size_t>(i)];
        const glm::vec2 low{std::min(character.bottomLeft.x, character.topRight.x),
                            std::min(character.bottomLeft.y, character.topRight.y)};
        const glm::vec2 high{std::max(character.bottomLeft.x, character.topRight.x),
                             std::max(character.bottomLeft.y, character.topRight.y)};
        // The first character's values replace the defaults; merging with them could pull the box
        // toward values that belong to no character.
        if (span.IsEmpty()) {
            span.bottomLeft = low;
            span.topRight = high;
            span.ascender = character.ascender;
            span.descender = character.descender;
            span.firstLine = character.lineNumber;
            span.lastLine = character.lineNumber;
            continue;
        }
        span.bottomLeft = {std::min(span.bottomLeft.x, low.x), std::min(span.bottomLeft.y, low.y)};
        span.topRight = {std::max(span.topRight.x, high.x), std::max(span.topRight.y, high.y)};
        span.ascender = std::max(span.ascender, character.ascender);
        span.descender = std::min(span.descender, character.descender);
        span.firstLine = std::min(span.firstLine, character.lineNumber);
        span.lastLine = std::max(span.lastLine, character.lineNumber);
    }
    return span;
}

}  // namespace Engine
