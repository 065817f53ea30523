#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// A box that throws out the next box of its list at every press; the blue one among them wins.
class Level41 final : public MainLevelBase {
public:
    // One thrown box.
    struct UnitBox {
        Engine::Ref<Engine::Transform> boxParent;
        Engine::Ref<Tools::Toucher> boxToucher;
        Engine::Ref<AnimationTrigger> boxAnimation;
        Engine::Ref<AnimationTrigger> BoxOuterAnimation;
    };

    // Throws up to this count sound bold, the later ones high.
    static constexpr int BOLD_THROWS = 2;

    Engine::Ref<Tools::Toucher> throwingBoxToucher;
    Engine::Ref<Tools::Toucher> blueBoxToucher;
    Engine::Ref<AnimationTrigger> throwingBoxAnimation;
    std::vector<UnitBox> boxTouchers;
    std::string pianoHitBoldSFX;
    std::string pianoHighSFX;

    int CurrentBoxIndex() const { return currentBoxIndex; }

protected:
    void Start() override;

private:
    void OnThrowingBoxPressed();
    void ThrowBox(const UnitBox& box);
    void OnBlueBoxClicked();

    int currentBoxIndex = 0;
};

}  // namespace Plumwick::Levels
