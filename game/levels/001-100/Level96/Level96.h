#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Balls dragged into a left and a right area snap into the first free slot of that side; submit
// wins with exactly six on the left and four on the right, and the balls left over burst.
class Level96 final : public MainLevelBase {
public:
    static constexpr int SLOTS_PER_SIDE = 6;
    static constexpr int NO_SIDE = -1;
    static constexpr int LEFT = 0;
    static constexpr int RIGHT = 1;
    static constexpr int NO_SLOT = -1;
    // The ball was dropped on a side whose slots were all taken.
    static constexpr int SIDE_FULL = 99;
    static constexpr const char* LEFT_TAG = "CustomTag1";
    static constexpr const char* RIGHT_TAG = "CustomTag2";
    static constexpr int WIN_LEFT = 6;
    static constexpr int WIN_RIGHT = 4;
    // Unscaled seconds after a wrong answer until the draggers take the balls' places as their own.
    static constexpr float RETURN_POINT_DELAY = 4.0f;

    static constexpr float FIXED_Z_ROT[4] = {-180.0f, 180.0f, -90.0f, 90.0f};
    static constexpr glm::vec2 FIXED_DIR[4] = {{-0.70710677f, 0.70710677f},
                                               {0.70710677f, 0.70710677f},
                                               {-0.70710677f, -0.70710677f},
                                               {0.70710677f, -0.70710677f}};

    struct BallData {
        Engine::Ref<Tools::TriggerEmitter> trigger;
        Engine::Ref<Tools::Dragger> dragger;
        Engine::Ref<AnimationTrigger> placeAnimation;
        std::vector<Engine::Ref<AnimationTrigger>> DropAnimationTriggers;
        int curSide = NO_SIDE;
        int index = NO_SLOT;
        Engine::Ref<Engine::Transform> startParent;
        glm::vec3 startLocalPos{0.0f};
        Engine::Ref<Engine::SpriteRenderer> srSelf;
        Engine::Ref<Engine::SpriteRenderer> srChild0;

        void ResetData() {
            curSide = NO_SIDE;
            index = NO_SLOT;
        }
        bool HasSlot() const { return index >= 0 && index < SLOTS_PER_SIDE; }
    };

    // Whether slots counted on the two sides answer the question.
    static bool IsRightCount(int left, int right) { return left == WIN_LEFT && right == WIN_RIGHT; }

    std::vector<BallData> balls = std::vector<BallData>(12);
    std::vector<Engine::Ref<Engine::Transform>> leftPositions;
    std::vector<Engine::Ref<Engine::Transform>> rightPositions;
    Engine::Ref<Engine::Transform> leftTransform;
    Engine::Ref<Engine::Transform> rightTransform;
    Engine::Ref<Tools::Toucher> submitBtn;
    Engine::Ref<AnimationTrigger> btnRing;
    float shakeDuration = 0.5f;
    float returnDuration = 1.0f;
    float reEnableDelay = 2.0f;
    float explosionDistance = 2.0f;
    float duration = 2.0f;
    std::string button_Click_SFX;
    std::string wrong_Shake_SFX;

    void InitExplosion(Engine::Transform& piecesRoot);
    void Explode();
    void ResetPieces();

protected:
    void Start() override;

private:
    void CacheStartState();
    void BindListenersOnce();
    void ResetToStartStateInstant();
    void ResetToStartStateWithShake();
    void OnBallEntered(size_t ball, Engine::Collider2D& other);
    void OnBallExited(size_t ball, Engine::Collider2D& other);
    void OnBallReleased(size_t ball);
    void PlaceBall(BallData& ball, const std::vector<Engine::Ref<Engine::Transform>>& slots,
                   std::array<bool, SLOTS_PER_SIDE>& occupied, Engine::Transform* parent);
    void FreeSlot(BallData& ball);
    void OnSubmitClicked();
    void CheckWin();
    void ClearOccupied();

    std::array<bool, SLOTS_PER_SIDE> leftOccupied{};
    std::array<bool, SLOTS_PER_SIDE> rightOccupied{};
    bool listenersBound = false;
    Engine::Sequence resetSeq;
    Engine::Ref<Engine::Transform> root;
    std::vector<Engine::Ref<Engine::Transform>> pieces;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> pieceSprites;
    std::vector<glm::vec3> pieceStartPos;
};

}  // namespace Plumwick::Levels
