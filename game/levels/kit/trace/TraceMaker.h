#pragma once

#include <memory>

#include "game/levels/kit/trace/TraceMakerBase.h"

namespace Engine {
class Sprite;
}

namespace Plumwick::Tools {

// Leaves a trail of fading sprite copies of its object while the object moves or turns. The trail
// has no length limit: `traceCount` is kept for the designer's data only.
class TraceMaker final : public TraceMakerBase {
public:
    // The sprite every trace is drawn with.
    std::shared_ptr<const Engine::Sprite> traceSprite;

    TraceMaker() = default;
    TraceMaker(const TraceMaker&) = default;

protected:
    void MakeTrace() override;
};

}  // namespace Plumwick::Tools
