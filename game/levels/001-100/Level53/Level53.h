#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class LevelText;

namespace Engine {
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Rotator;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A figure of three parts: turn the bottom a quarter either way, the top a quarter
// counter-clockwise, and drag the middle into its slot, in any order.
class Level53 final : public MainLevelBase {
public:
    enum class Part { Bottom, Upper };

    static constexpr const char* MIDDLE_PART_TAG = "CustomTag1";

    // The z rotation a part locks at after turning by `angle` degrees (counter-clockwise
    // positive), or none while it is not within `tolerance` of a quarter turn it accepts.
    static std::optional<float> LockedRotation(Part part, float angle, float tolerance);

    Engine::Ref<Tools::Rotator> bottomPart;
    Engine::Ref<Tools::Rotator> upperPart;
    float rotatorToleranceAngle = 10.0f;
    Engine::Ref<Tools::TriggerEmitter> middlePartTriggerEmitter;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> blockSpriteRenderers;
    Engine::Ref<::LevelText> levelText;
    std::string startSequenceSFX;
    std::string chimeSFX;

    int PlacedPartAmount() const { return _placedPartAmount; }

protected:
    void Start() override;

private:
    Engine::Routine ShowRoutine();
    void OnBottomRotated(float angle);
    void OnUpperRotated(float angle);
    void OnRotated(Tools::Rotator* rotator, Part part, float angle);
    void OnMiddleEntered(Engine::Collider2D& other);
    void Count();

    int _placedPartAmount = 0;
};

}  // namespace Plumwick::Levels
