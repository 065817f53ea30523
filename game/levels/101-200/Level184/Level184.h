#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SceneObject;
class SpriteMask;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// A wheel of lines, each with a red or blue ball, inside a ring of pie slices that each want one
// colour. A swipe along a line turns the wheel a quarter; a tap on the centre fires the balls out,
// and each paints the slice it points at when it arrives. A wrong colour or a painted slice drops
// the slices and starts again.
class Level184 final : public MainLevelBase {
public:
    enum class PieceColor : int32_t { Red = 0, Blue = 1 };

    struct Line {
        Engine::Ref<Engine::Transform> LineTransform;
        Engine::Ref<Engine::Transform> BallTransform;
        Engine::Ref<Tools::Toucher> LineBodyToucher;
        PieceColor BallColor = PieceColor::Red;
        glm::vec3 InitialLocalPos{0.0f};
        glm::vec3 InitialScale{1.0f};
        glm::quat InitialRotation{1.0f, 0.0f, 0.0f, 0.0f};
        Engine::Ref<Engine::SpriteRenderer> BallRenderer;
    };

    struct PieSlice {
        Engine::Ref<Engine::Transform> RootTransform;
        Engine::Ref<Engine::SpriteRenderer> BodyRenderer;
        Engine::Ref<Engine::SpriteRenderer> InsideColorRenderer;
        Engine::Ref<Engine::SpriteRenderer> FillerRenderer;
        PieceColor RequiredColor = PieceColor::Red;
        bool IsFilled = false;
        glm::vec3 InitialPos{0.0f};
        glm::quat InitialRot{1.0f, 0.0f, 0.0f, 0.0f};
    };

    static constexpr float QUARTER_TURN = 90.0f;
    static constexpr float LAUNCH_DELAY = 0.4f;

    std::vector<Line> _lines;
    std::vector<PieSlice> _slices;
    Engine::Ref<Engine::Transform> _centerOfLines;
    Engine::Ref<Tools::Toucher> _centerToucher;
    Engine::Ref<AnimationTrigger> _centerOutlineAnim;
    Engine::Ref<Engine::SpriteMask> _sharedSpriteMask;
    float _swipeThreshold = 50.0f;
    float _rotationDuration = 0.2f;
    float _failFallDistance = 5.0f;
    float _failRotationAmount = 45.0f;
    float _failAnimDuration = 0.8f;
    float _ballMoveSpeed = 3.0f;
    float _arrivalOffset = 0.8f;
    std::string rotateSFX = "38_Switch_Turn";
    std::string launchSFX = "2_Piano_Hit";
    std::string correctHitSFX = "3_Piano_High";
    std::string wrongHitSFX = "3_Piano_Hit_Bold";

    bool IsRotating() const { return _isRotating; }
    bool BallsLaunched() const { return _ballsLaunched; }
    bool IsLevelFailed() const { return _isLevelFailed; }
    int CompletedSliceCount() const { return _completedSliceCount; }
    // The slice whose direction from the centre is nearest the line's; the first of equals.
    PieSlice* GetAlignedSlice(const Line& line);

protected:
    void Start() override;

private:
    void OnLinePressed();
    void OnLineReleased();
    void RotateLines(float degrees);
    void CenterCircleClicked();
    void MoveToAllBalls();
    void HandleBallArrival(Line& line);
    void PlayPaintAnimation(PieSlice& slice, const Line& line);
    void CheckLevelCompletion();
    void FailLevel();
    void ResetToInitialState();
    void ResetSlicesVisuals();
    void SetLineTouchersActive(bool active);

    glm::vec2 _touchStartPos{0.0f};
    bool _isRotating = false;
    bool _ballsLaunched = false;
    int _completedSliceCount = 0;
    glm::quat _centerInitialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _isLevelFailed = false;
};

}  // namespace Plumwick::Levels
