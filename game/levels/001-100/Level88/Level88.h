#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class BoxCollider2D;
class Collider2D;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Four balls for four holders that take red balls only. Four taps break a side wall; a ball that
// passes the centre zone and then reaches the top or the bottom zone swaps red and blue. A blue
// ball in a holder shakes and resets the level.
class Level88 final : public MainLevelBase {
public:
    static constexpr const char* RED_TAG = "CustomTag1";
    static constexpr const char* BLUE_TAG = "CustomTag2";
    static constexpr const char* BALL_TAG = "CustomTag9";
    static constexpr const char* NO_TAG = "Untagged";
    // Seconds of a blue ball's shake, and from the reset to the holders and walls coming back.
    static constexpr float SHAKE_SECONDS = 1.0f;
    static constexpr float RESTORE_DELAY = 1.0f;

    Engine::Ref<Tools::TriggerEmitter> _topTrigger;
    Engine::Ref<Tools::TriggerEmitter> _bottomTrigger;
    Engine::Ref<Tools::TriggerEmitter> _centerTrigger;
    // Each holder's first child is its filled look, its second child carries the win animation.
    std::vector<Engine::Ref<Tools::TriggerEmitter>> _holders;
    Engine::Ref<Tools::Toucher> _leftToucher;
    Engine::Ref<Tools::Toucher> _rightToucher;
    // Four per side, all under one crack container.
    std::vector<Engine::Ref<Engine::SceneObject>> _leftCracks;
    std::vector<Engine::Ref<Engine::SceneObject>> _rightCracks;
    // Each ball: a sprite with a colour tween; its first child a sprite with an animation; its
    // second child the collider whose tag tells the colour. Balls 0-2 start red, ball 3 blue.
    std::vector<Engine::Ref<Engine::SceneObject>> _circles;
    // Parents of the wall fragments.
    Engine::Ref<Engine::SceneObject> _leftPieces;
    Engine::Ref<Engine::SceneObject> _rightPieces;
    // The barriers the walls hold up.
    Engine::Ref<Engine::SceneObject> _leftLine;
    Engine::Ref<Engine::SceneObject> _rightLine;
    Engine::Color _blue{0.204f, 0.596f, 0.859f, 1.0f};
    Engine::Color _red{0.906f, 0.298f, 0.235f, 1.0f};
    float _blastRadius = 1.5f;
    // The fragments start fading after 0.3 of this.
    float _moveDuration = 2.0f;
    float _fadeDuration = 1.0f;
    std::string correct_Ding_Soft_SFX;
    std::string shake_SFX;
    std::string crack_SFX;
    std::string break_crack_SFX;

    int PlacedCount() const { return _count; }

protected:
    void Start() override;

private:
    void OnLeftTapped();
    void OnRightTapped();
    void OnWallTapped(bool left);
    void BlastPieces(Engine::SceneObject* pieces);
    void OnCenterEntered(Engine::Collider2D& other);
    void OnTopOrBottomEntered(Engine::Collider2D& other);
    void OnHolderEntered(size_t index, Engine::Collider2D& other);
    void SwapColor(Engine::Collider2D& colour, const char* newTag, const Engine::Color& newColor) const;
    void CheckWin();
    void ResetLevel();
    void RestoreAfterReset();
    void SetLineColliders(bool enabled) const;

    int _count = 0;
    int _leftCount = 0;
    int _rightCount = 0;
    std::vector<Engine::SceneObject*> _curObjects;
    std::unordered_map<const Engine::SpriteRenderer*, float> _startAlpha;
    std::vector<glm::vec3> _ballsStartPos;
    Engine::Ref<Engine::Collider2D> _leftLineCol;
    Engine::Ref<Engine::Collider2D> _rightLineCol;
    Engine::Ref<Engine::SpriteRenderer> _leftLineSr;
    Engine::Ref<Engine::SpriteRenderer> _rightLineSr;
};

}  // namespace Plumwick::Levels
