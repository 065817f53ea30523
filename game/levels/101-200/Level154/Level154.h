#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Balls with faces dragged in and out of an area. The red face smiles once it is outside while every
// blue ball is inside; the purple one smiles inside with company. Both smiling at once wins.
class Level154 final : public MainLevelBase {
public:
    enum class FaceType { Happy = 0, Sad = 1, Neutral = 2 };
    enum class BallColor { Red = 0, Purple = 1, Blue = 2 };

    // Drawing orders past this are packed down again before a ball is picked up.
    static constexpr int MAX_SORTING_ORDER = 19999;

    struct Face {
        BallColor ballColor = BallColor::Blue;
        Engine::Ref<Tools::Dragger> dragger;
        Engine::Ref<Engine::Collider2D> FaceCollider;
        Engine::Ref<Engine::SpriteRenderer> HappyFaceRenderer;
        Engine::Ref<Engine::SpriteRenderer> SadFaceRenderer;
        Engine::Ref<Engine::SpriteRenderer> NeutralFaceRenderer;
        Engine::Ref<Engine::SpriteRenderer> faceBackground;
        Engine::Ref<AnimationTrigger> OutlineTrigger;

        FaceType CurrentFaceType() const { return _currentFaceType; }
        // The ball's object: its dragger's, none without one.
        Engine::SceneObject* Object() const;
        // Shows the mood's sprite alone; a change after the first setting flashes the outline.
        void SetFace(FaceType mood);
        // The ball sprite takes the order `base`, the mood sprites base + 1, and the ball a depth to match.
        void BringToFront(int base);
        void TriggerOutline();

    private:
        FaceType _currentFaceType = FaceType::Neutral;
        bool _firstFaceSet = false;
    };

    struct Moods {
        FaceType red = FaceType::Sad;
        FaceType purple = FaceType::Sad;
        bool solved = false;
    };

    // The moods for what lies in the area: the red face is happy outside with every blue ball inside,
    // the purple one inside with at least one other ball; solved when both are happy.
    static Moods WorkOutMoods(bool redInArea, bool purpleInArea, size_t bluesInArea, size_t blueCount,
                              size_t ballsInArea);

    int _globalSortingOrder = 10;
    std::string happySFX = "154_Laugh_Male";
    std::string sadSFX = "63_Crying";
    std::vector<Face> _faces;
    Engine::Ref<Tools::TriggerEmitter> _areaTrigger;

    const std::set<size_t>& FacesInArea() const { return _facesInArea; }

protected:
    void Start() override;

private:
    bool IsInArea(const Face& face) const;
    bool InArea(int face) const;
    void OnAreaChange(Engine::Collider2D& collider, bool entering);
    void OnPickUp(size_t face);
    void ReshuffleOrders();
    void UpdateFaces();
    void HandleFeedback(FaceType mood, FaceType lastMood) const;
    void Solve();

    int _redBall = -1;
    int _purpleBall = -1;
    std::vector<size_t> _blueBalls;
    std::set<size_t> _facesInArea;
    FaceType _lastRedFace = FaceType::Neutral;
    FaceType _lastPurpleFace = FaceType::Neutral;
    bool _isInitilaze = false;
};

}  // namespace Plumwick::Levels
