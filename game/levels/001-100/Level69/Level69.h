#pragma once

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
}

namespace Plumwick::Levels {

class Level69_Circle;
class Level69_Neddle;

// Balloons and needles: a tapped needle shoots along its path unless a blocking needle is still
// there; the big needle knocked three times frees the small one; every balloon popped wins.
class Level69 final : public MainLevelBase {
public:
    static constexpr const char* NEEDLE_TIP_TAG = "CustomTag1";
    static constexpr int KNOCKS_TO_SHIP = 3;

    std::vector<Engine::Ref<Level69_Neddle>> needles;
    std::vector<Engine::Ref<Level69_Circle>> circles;
    Engine::Ref<Level69_Neddle> bigNiddle;
    Engine::Ref<Level69_Neddle> shippingNiddle;
    Engine::Ref<Engine::Transform> shippingNiddleShipPoint;
    std::string dudHitSFX;
    std::string wrongShakeSFX;
    std::string slideSFX;
    std::string breakSFX;

    int ExplodedCircleCount() const { return explodedCircleCount; }
    int BigNeddleClickCount() const { return bigNeddleClickCount; }
    bool SmallNeedleShipped() const { return smallNeedleShipped; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine IntroRoutine();
    void SetControlsActive(bool active);
    void OnNeedleClicked(size_t index);
    void OnBigNeedleClicked();
    void OnCircleDragStarted(size_t index);
    void OnCircleDragEnded(size_t index);
    void OnCircleTriggered(size_t index, Engine::Collider2D& other);
    void ShipSmallNeedle();
    void RemoveListeners();

    Engine::Ref<Level69_Neddle> movingNeddle;
    int explodedCircleCount = 0;
    int bigNeddleClickCount = 0;
    bool smallNeedleShipped = false;
};

}  // namespace Plumwick::Levels
