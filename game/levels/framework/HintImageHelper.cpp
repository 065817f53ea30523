/*
 * Steps an index through the sprite list, wrapping before the read so that a shortened list stays
 * in range.
 */
#include "game/levels/framework/HintImageHelper.h"

namespace Plumwick {

std::shared_ptr<const Engine::Sprite> HintImageHelper::GetNextHintImage() {
    if (_index >= hintSprites.size()) {
        _index = 0;
    }
    if (hintSprites.empty()) {
        return nullptr;
    }
    return hintSprites[_index++];
}

}  // namespace Plumwick
