#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Routine;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Coloured balls dragged into zones through coloured bars: a tap steps a bar's colour, a bar of the
// held ball's colour lets it through and any other throws it back to where its first drag began.
// Won once every ball lies in a zone, no zone is empty and each zone holds a colour of its own.
class Level117 final : public MainLevelBase {
public:
    enum class BallColor { Red = 0, Blue = 1, Green = 2 };

    // The sprite colour of each value; bars and balls share them.
    struct Palette {
        Engine::Color redColor{0.9098039f, 0.47843137f, 0.4392157f, 1.0f};
        Engine::Color blueColor{0.0f, 0.62352943f, 0.85882354f, 1.0f};
        Engine::Color greenColor{0.7490196f, 0.9098039f, 0.49411765f, 1.0f};

        const Engine::Color& Of(BallColor color) const;
    };

    struct ColoredBar {
        Engine::Ref<Engine::Transform> barRoot;
        Engine::Ref<Engine::SpriteRenderer> barRenderer;
        Engine::Ref<Tools::Toucher> barToucher;
        // Solid, or a trigger while a ball of the bar's colour is held.
        Engine::Ref<Engine::Collider2D> barCollider;
        Engine::Ref<Tools::TriggerEmitter> barTriggerEmitter;
        Engine::Ref<AnimationTrigger> barAnimation;
        Engine::Ref<Engine::SpriteRenderer> barAnimationRenderer;
        BallColor currentColor = BallColor::Red;
        Palette colors;

        // The tap's colour step and repaint alone.
        void CycleColor();
        void UpdateVisual() const;
    };

    struct Ball;

    struct Zone {
        Engine::Ref<Engine::Transform> zoneRoot;
        // Tested with the ball's position.
        Engine::Ref<Engine::Collider2D> zoneCollider;
        Engine::Ref<Tools::TriggerEmitter> zoneTrigger;
        // A label only: the rules never read it.
        BallColor targetColor = BallColor::Red;
        std::vector<Ball*> ballsInZone;
    };

    struct Ball {
        Engine::Ref<Engine::Transform> ballRoot;
        Engine::Ref<Engine::Rigidbody2D> ballRigidbody;
        Engine::Ref<Engine::SpriteRenderer> ballRenderer;
        Engine::Ref<Tools::Dragger> ballDragger;
        Engine::Ref<Engine::Collider2D> ballCollider;
        BallColor ballColor = BallColor::Red;
        Palette colors;
        Zone* currentZone = nullptr;
        bool isDragging = false;

        void UpdateVisual() const;
    };

    std::vector<ColoredBar> bars;
    std::vector<Zone> zones;
    std::vector<Ball> balls;
    std::string barClickSfx;
    std::string ballBounceSfx;

    bool HasWon() const { return _hasWon; }
    bool IsAnyBallResetting() const { return _isAnyBallResetting; }

protected:
    void Start() override;

private:
    void OnBarClicked(ColoredBar& bar);
    void OnBallBeginDrag(Ball& ball);
    void OnBallEndDrag(Ball& ball);
    void UpdateBarsForDraggedBall(const Ball& ball) const;
    void MakeBarsSolid() const;
    void OnBarTriggerEnter(const ColoredBar& bar, const Engine::Collider2D& other);
    void ThrowBack(Ball& ball);
    void OnThrowBackDone(Ball& ball);
    Engine::Routine ReactivateAfterRelease(Ball& ball);
    static void Reactivate(const Engine::Ref<Tools::Dragger>& ballDragger);
    static void LeaveZone(Ball& ball);
    void OnZoneTriggerEnter(Zone& zone, const Engine::Collider2D& other);
    void OnZoneTriggerExit(Zone& zone, const Engine::Collider2D& other);
    void CheckAndUpdateBallZone(Ball& ball);
    void CheckWinCondition();
    Ball* BallOf(const Engine::Collider2D& collider);

    bool _hasWon = false;
    bool _isAnyBallResetting = false;
    std::unordered_map<const Ball*, glm::vec3> _ballInitialPositions;
};

}  // namespace Plumwick::Levels
