#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class AnimationTrigger;

namespace Plumwick {

class RateUsPopupController;

// One star of the rate-us popup. A press on the button of its own object chooses it; the filled
// image fades in and out over the empty one.
class RateUsStar final : public Engine::Component {
public:
    static constexpr float FILL_FADE_SECONDS = 0.6f;

    // The rating this star stands for: the k-th star carries k.
    int staramount = 0;
    Engine::Ref<RateUsPopupController> rateUsPopupController;
    Engine::Ref<Engine::Image> fillingStarImage;
    // A burst played when the star fills; optional.
    Engine::Ref<AnimationTrigger> starOuterEffect;

    void ChooseStar();
    // Marks the star filled, then empties it (fading out from wherever it shows).
    void Initialize();
    void EnableFillingStar();
    void DisableFillingStar();

    bool IsFilled() const { return _isEnabled; }

protected:
    void OnEnable() override;

private:
    void FadeFillingImage(float alpha) const;

    bool _isEnabled = false;
};

}  // namespace Plumwick
