/*
 * Declares level 98 and the ShapeItem that gathers what the level needs of one shape. The scene
 * builder fills `items` and the sound names; Start then caches the homes and maps colliders to
 * items. From there Update drives the private methods on each release, with _stepIndex and _locked
 * as the state they share.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Dragger;
class TraceMaker;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Six shapes knock each other out, each beating the next of the cycle circle, hexagon, pentagon,
// square, triangle, but only in one fixed order of four; the two squares left then take each other.
class Level98 final : public MainLevelBase {
public:
    // The values follow the cycle: each shape beats the next, and Triangle (4) wraps round to
    // Circle (0).
    enum class ShapeType { Circle = 0, Hexagon = 1, Pentagon = 2, Square = 3, Triangle = 4 };
    using Step = std::pair<ShapeType, ShapeType>;

    struct ShapeItem {
        ShapeType type = ShapeType::Circle;
        // May be left empty if collider2D is set; CacheInitial then fills it.
        Engine::Ref<Engine::SceneObject> root;
        Engine::Ref<Tools::Dragger> dragger;
        Engine::Ref<Engine::Collider2D> collider2D;
        Engine::Ref<Tools::TraceMaker> TraceMaker;
        Engine::Ref<Tools::AutoColorTween> ShapeColorTween;
        Engine::Ref<AnimationTrigger> hitRing;
        std::vector<Engine::Ref<AnimationTrigger>> destroyFXs;
        float returnDuration = 0.18f;
        glm::vec3 initialPos{0.0f};
        // glm takes w first, so this is the identity rotation.
        glm::quat initialRot{1.0f, 0.0f, 0.0f, 0.0f};
        // Knocked out, yet still in the scene and in `items`, until a reset clears it.
        bool isDestroyed = false;

        void CacheInitial();
        void SetInteractable(bool on);
    };

    // The attacker knocks the target out: each shape beats the next one of the cycle.
    static bool Beats(ShapeType attacker, ShapeType target);

    std::vector<ShapeItem> items;
    // Measured from the attacker's centre at the release.
    float releasePickRadius = 0.75f;
    float winColorDelay = 0.5f;
    float winDelay = 0.35f;
    float wrongOrderResetDelay = 1.0f;
    std::string poof_Explosion_Pop_SFX;
    std::string switch_Turn_SFX;

    int StepIndex() const { return _stepIndex; }
    bool Locked() const { return _locked; }

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void Init();
    void HandleRelease(ShapeItem& attacker);
    ShapeItem* PickTargetByPhysics(const ShapeItem& attacker);
    bool IsCorrectStep(ShapeType attacker, ShapeType target) const;
    bool IsLastTwoSquaresScenario(const ShapeItem& attacker, const ShapeItem& target) const;
    void PlayHitFx(ShapeItem& attacker, ShapeItem& target);
    static void ReturnToInitialImmediate(ShapeItem& item);
    void DestroyItem(ShapeItem& item);
    void CheckWin();
    void TriggerWrongOrderFail(ShapeItem& attacker, ShapeItem& target);
    void ResetAllItems();
    void SetAllInteractable(bool on);
    ShapeItem* GetDraggedItemUnderPointer();
    ShapeItem* ItemOf(const Engine::Collider2D* collider);
    void KillPendingReset();

    std::map<const Engine::Collider2D*, size_t> _colliderToItem;
    bool _locked = false;
    // The next entry of _requiredSteps, 0 to 3; at 4 the order is complete and just the two
    // squares are left.
    int _stepIndex = 0;
    // Attacker first, then target. Each target is the attacker of the step before, so a shape is
    // still there when its turn to strike comes.
    std::array<Step, 4> _requiredSteps{{{ShapeType::Hexagon, ShapeType::Pentagon},
                                        {ShapeType::Circle, ShapeType::Hexagon},
                                        {ShapeType::Triangle, ShapeType::Circle},
                                        {ShapeType::Square, ShapeType::Triangle}}};
    // The pending reset after a wrong order; killed in Init, in OnDisable and before a new one is
    // set.
    Engine::Tween _wrongOrderResetTween;
};

}  // namespace Plumwick::Levels
