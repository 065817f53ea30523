#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class SpriteRenderer;
}

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// A row of shapes, each a circle or a triangle; a tap morphs one into the other, and the first six
// reading circle, circle, triangle, circle, triangle, circle wins.
class Level274 final : public MainLevelBase {
public:
    struct MorphItem {
        Engine::Ref<Tools::Toucher> ParentToucher;
        Engine::Ref<Engine::SpriteRenderer> Circle;
        Engine::Ref<Engine::SpriteRenderer> Triangle;
        // What the shape is, or is turning into.
        bool IsCircle = true;
        bool IsAnimating = false;
        glm::vec3 CircleStartScale{1.0f};
        glm::quat CircleStartRot{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 TriangleStartScale{1.0f};
        glm::quat TriangleStartRot{1.0f, 0.0f, 0.0f, 0.0f};
        // Degrees, 0 to 360.
        float TriangleStartZ = 0.0f;
        bool InitialIsCircle = true;

        bool IsUsable() const;
    };

    // The shape a picture pair starts as: the one picture that is active, else the more opaque one,
    // and on a tie a circle when the circle is active.
    static bool GetInitialIsCircle(bool circleActive, float circleAlpha, bool triangleActive,
                                   float triangleAlpha);
    // Circle, circle, triangle, circle, triangle, circle in the first six; the rest may be anything.
    static bool IsWinningPattern(const std::vector<bool>& isCircle);

    std::vector<MorphItem> _items;
    // Morph Timings
    float _duration = 0.35f;
    // Scale
    // Of the start scale, at a shape's smallest.
    float _minScale = 0.2f;
    // Triangle Rotation
    float _rotateAmount = 360.0f;
    // Audio & Haptics
    std::string transition = "112_Sub_Bass_Transition_Short";

    bool IsLevelComplete() const { return _isLevelComplete; }

protected:
    void Start() override;

private:
    void ApplyState(MorphItem& item) const;
    void Toggle(size_t index);
    void Morph(size_t index, bool toCircle);
    void OnMorphEnded(size_t index);
    void CheckWin();

    bool _isLevelComplete = false;
};

}  // namespace Plumwick::Levels
