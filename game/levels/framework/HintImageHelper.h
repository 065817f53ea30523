#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/Utilities/SingletonBehaviour.h"

namespace Engine {
class Sprite;
}

namespace Plumwick {

// Hands out the hint pictures one after another, starting over after the last.
class HintImageHelper final : public SingletonBehaviour<HintImageHelper> {
public:
    std::vector<std::shared_ptr<const Engine::Sprite>> hintSprites;

    // None while there are no sprites.
    std::shared_ptr<const Engine::Sprite> GetNextHintImage();

private:
    size_t _index = 0;
};

}  // namespace Plumwick
