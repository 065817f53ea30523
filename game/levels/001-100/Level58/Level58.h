#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Swiper;
}

namespace Plumwick::Levels {

// Swipe each triangle the way it points to fill it; a swipe any other way shakes it. All filled win.
class Level58 final : public MainLevelBase {
public:
    struct Triangle {
        // Shakes on a wrong swipe.
        Engine::Ref<Engine::Transform> TriangleParentTransform;
        // Its first swipe option is the triangle's own direction.
        Engine::Ref<Tools::Swiper> TriangleSwiper;
        // The fill shows as the material's "_ClipUvUp" falls from 1 to 0.
        Engine::Ref<Engine::SpriteRenderer> TriangleFillingSpriteRenderer;
        Engine::Ref<AnimationTrigger> OuterAnimationTrigger;
        bool filled = false;
    };

    // Seconds between a swipe and its shake check, so that a right swipe reported in the same press
    // counts first.
    static constexpr float SHAKE_CHECK_DELAY = 0.05f;
    static constexpr float SHAKE_SECONDS = 1.0f;
    static constexpr float FILL_SECONDS = 1.0f;

    std::vector<Triangle> triangles;
    std::string growSFX;
    std::string shakeSFX;
    int filledTriangleCount = 0;

protected:
    void Start() override;

private:
    void OnSwiped(size_t index);
    void Shake(size_t index);
    void Fill(size_t index);
    void Check();
};

}  // namespace Plumwick::Levels
