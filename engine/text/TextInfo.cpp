#include "engine/text/TextInfo.h"

#include <algorithm>

namespace Engine {

namespace {

bool Contains(const CharacterInfo& character, glm::vec2 point) {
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
        const int end = std::min(first + links[link].characterCount, CharacterCount());
        for (int i = first; i < end; ++i) {
            const CharacterInfo& character = characters[static_cast<std::size_t>(i)];
            // The whole line height counts, so a tap between the glyphs still finds the link.
            CharacterInfo box = character;
            box.bottomLeft = {character.origin, character.descender};
            box.topRight = {character.xAdvance, character.ascender};
            if (Contains(box, local)) {
                return static_cast<int>(link);
            }
        }
    }
    return -1;
}

}  // namespace Engine
