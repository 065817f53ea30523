/*
 * Runs the ball level: tracks which balls lie in the area, works out the moods from that and wins
 * once red and purple are both happy. Start sorts the balls by colour, fills _facesInArea from
 * overlapping bounds and subscribes to the draggers and the area. From then on, area contacts
 * change the set alone, while the faces are worked out anew each time a drag ends, so passing over
 * the area shows no reaction. A pick-up raises the ball's drawing order. Balls are known
 * everywhere by their index in _faces, so that list must not be reordered after Start.
 */
#include "game/levels/101-200/Level154/Level154.h"

#include <algorithm>
#include <numeric>

#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// World depth per drawing order, so a ball drawn later also sits nearer.
constexpr float DEPTH_PER_ORDER = 0.001f;

// Switches the whole object, not just the renderer. A face may lack a sprite, which is then passed
// over.
void ShowFor(Engine::SpriteRenderer* sprite, bool shown) {
    if (sprite != nullptr) {
        sprite->GetSceneObject().SetActive(shown);
    }
}

}  // namespace

// Area contacts and bounds both find a ball through this object, so a ball without a dragger never
// counts as inside.
Engine::SceneObject* Level154::Face::Object() const {
    Tools::Dragger* ballDragger = dragger.Get();
    return ballDragger != nullptr ? &ballDragger->GetSceneObject() : nullptr;
}

void Level154::Face::SetFace(FaceType mood) {
    ShowFor(HappyFaceRenderer.Get(), mood == FaceType::Happy);
    ShowFor(SadFaceRenderer.Get(), mood == FaceType::Sad);
    ShowFor(NeutralFaceRenderer.Get(), mood == FaceType::Neutral);
    // Compared before the stored mood is overwritten. That mood begins as Neutral, so without the
    // flag a face first set to Sad would flash when the level opens.
    if (_firstFaceSet && mood != _currentFaceType) {
        TriggerOutline();
    }
    _currentFaceType = mood;
    _firstFaceSet = true;
}

// Each ball takes up two orders, so bases must lie two apart to keep one ball's mood from showing
// through the next.
void Level154::Face::BringToFront(int base) {
    if (Engine::SpriteRenderer* ball = faceBackground.Get()) {
        ball->SetSortingOrder(base);
    }
    for (const Engine::Ref<Engine::SpriteRenderer>& mood :
         {HappyFaceRenderer, SadFaceRenderer, NeutralFaceRenderer}) {
        if (Engine::SpriteRenderer* sprite = mood.Get()) {
            sprite->SetSortingOrder(base + 1);
        }
    }
    if (Engine::SceneObject* object = Object()) {
        Engine::Transform& transform = object->GetTransform();
        const glm::vec3 position = transform.Position();
        // Base 12 gives a depth of -0.012, with the mood sprites at order 13. x and y stay, so the
        // ball does not move in the plane.
        transform.SetPosition({position.x, position.y, -static_cast<float>(base) * DEPTH_PER_ORDER});
    }
}

void Level154::Face::TriggerOutline() {
    if (AnimationTrigger* outline = OutlineTrigger.Get()) {
        outline->TriggerAnimation();
    }
}

Level154::Moods Level154::WorkOutMoods(bool redInArea, bool purpleInArea, size_t bluesInArea,
                                       size_t blueCount, size_t ballsInArea) {
    // With no blue balls at all, 0 == 0 holds and red is happy whenever it is outside.
    const bool redCondition = !redInArea && bluesInArea == blueCount;
    // ballsInArea includes the purple ball itself, so company means at least two. With three blues
    // and purple inside and red outside, the count is 4 and the level is solved.
    const bool purpleHappy = purpleInArea && ballsInArea > 1;
    Moods moods;
    moods.red = redCondition ? FaceType::Happy : FaceType::Sad;
    moods.purple = purpleHappy ? FaceType::Happy : FaceType::Sad;
    moods.solved = redCondition && purpleHappy;
    return moods;
}

void Level154::Start() {
    for (size_t i = 0; i < _faces.size(); ++i) {
        Face& face = _faces[i];
        switch (face.ballColor) {
            case BallColor::Red:
                _redBall = static_cast<int>(i);
                break;
            case BallColor::Purple:
                _purpleBall = static_cast<int>(i);
                break;
            default:
                _blueBalls.push_back(i);
                break;
        }
        if (Tools::Dragger* dragger = face.dragger.Get()) {
            dragger->onDragStarted.Subscribe([this, i] { OnPickUp(i); });
            dragger->onDragEnded.Subscribe([this] { UpdateFaces(); });
        }
        // Enter events tell of later crossings, so balls that start inside are found by their
        // bounds. The set ignores duplicates, so an enter event for the same ball does no harm.
        if (IsInArea(face)) {
            _facesInArea.insert(i);
        }
    }
    if (Tools::TriggerEmitter* area = _areaTrigger.Get()) {
        area->onTriggerEnter2D.Subscribe([this](Engine::Collider2D& other) { OnAreaChange(other, true); });
        area->onTriggerExit2D.Subscribe([this](Engine::Collider2D& other) { OnAreaChange(other, false); });
    }
    // Has to run before the flag is set: the last moods start as Neutral, so the opening faces
    // would otherwise count as changes and play their sounds and haptics.
    UpdateFaces();
    _isInitilaze = true;
}

// Compares bounding boxes, not collider outlines. Without a collider on either side the ball
// counts as outside.
bool Level154::IsInArea(const Face& face) const {
    const Tools::TriggerEmitter* area = _areaTrigger.Get();
    const Engine::Collider2D* areaCollider =
        area != nullptr ? area->GetSceneObject().GetComponent<Engine::Collider2D>() : nullptr;
    const Engine::SceneObject* object = face.Object();
    const Engine::Collider2D* ballCollider =
        object != nullptr ? object->GetComponent<Engine::Collider2D>() : nullptr;
    if (areaCollider == nullptr || ballCollider == nullptr) {
        return false;
    }
    const Engine::Bounds a = areaCollider->GetBounds();
    const Engine::Bounds b = ballCollider->GetBounds();
    // In the plane only: the area is drawn at another depth than the balls.
    for (int axis = 0; axis < 2; ++axis) {
        // Touching edges still count as overlap. With the area at 0 +/- 2 and a ball at 2.4 +/-
        // 0.5, the ball starts at 1.9 and is in; at 2.6 it starts at 2.1 and is out.
        if (a.center[axis] - a.extents[axis] > b.center[axis] + b.extents[axis] ||
            a.center[axis] + a.extents[axis] < b.center[axis] - b.extents[axis]) {
            return false;
        }
    }
    return true;
}

bool Level154::InArea(int face) const {
    // An index of -1 means that no ball of that colour was found, which reads as not in the area.
    return face >= 0 && _facesInArea.count(static_cast<size_t>(face)) > 0;
}

void Level154::OnAreaChange(Engine::Collider2D& collider, bool entering) {
    const Engine::SceneObject* other = &collider.GetSceneObject();
    for (size_t i = 0; i < _faces.size(); ++i) {
        // Colliders that belong to no ball match nothing and leave the set as it is.
        if (_faces[i].Object() == other) {
            if (entering) {
                _facesInArea.insert(i);
            } else {
                _facesInArea.erase(i);
            }
            return;
        }
    }
}

void Level154::OnPickUp(size_t face) {
    // Checked before the step up, so orders may pass the limit once: from 19998 a ball goes to
    // 20000, and the next pick-up packs them down first.
    if (_globalSortingOrder > MAX_SORTING_ORDER) {
        ReshuffleOrders();
    }
    _globalSortingOrder += 2;
    _faces[face].BringToFront(_globalSortingOrder);
}

void Level154::ReshuffleOrders() {
    std::vector<size_t> order(_faces.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const auto orderOf = [this](size_t face) {
        const Engine::SpriteRenderer* ball = _faces[face].faceBackground.Get();
        return ball != nullptr ? ball->SortingOrder() : 0;
    };
    // Sorting by the present order keeps which ball covers which; equal orders stay in list order.
    // Five balls end up at 2, 4, 6, 8 and 10, and the one being picked up then gets 12.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return orderOf(a) < orderOf(b); });
    int base = 0;
    for (const size_t face : order) {
        base += 2;
        _faces[face].BringToFront(base);
    }
    _globalSortingOrder = base;
}

void Level154::UpdateFaces() {
    const size_t bluesInArea =
        static_cast<size_t>(std::count_if(_blueBalls.begin(), _blueBalls.end(),
                                          [this](size_t blue) { return InArea(static_cast<int>(blue)); }));
    const Moods moods = WorkOutMoods(InArea(_redBall), InArea(_purpleBall), bluesInArea, _blueBalls.size(),
                                     _facesInArea.size());
    // Feedback compares with the last moods, so it must come before they are overwritten below.
    HandleFeedback(moods.red, _lastRedFace);
    HandleFeedback(moods.purple, _lastPurpleFace);
    _lastRedFace = moods.red;
    _lastPurpleFace = moods.purple;
    if (_redBall >= 0) {
        _faces[static_cast<size_t>(_redBall)].SetFace(moods.red);
    }
    if (_purpleBall >= 0) {
        _faces[static_cast<size_t>(_purpleBall)].SetFace(moods.purple);
    }
    for (const size_t blue : _blueBalls) {
        _faces[blue].SetFace(FaceType::Neutral);
    }
    // Comes last because Solve makes every face happy; any earlier, the loop above would set the
    // blue ones back to Neutral.
    if (moods.solved) {
        Solve();
    }
}

void Level154::HandleFeedback(FaceType mood, FaceType lastMood) const {
    // An unchanged mood stays silent, so dropping a ball that alters nothing repeats no sound.
    if (mood == lastMood || !_isInitilaze) {
        return;
    }
    if (mood == FaceType::Sad) {
        Kit::PlaySoundOnce(sadSFX);
        PlayHaptic(HapticPresetType::Failure);
    } else if (mood == FaceType::Happy) {
        Kit::PlaySoundOnce(happySFX);
        PlayHaptic(HapticPresetType::Success);
    }
}

void Level154::Solve() {
    for (Face& face : _faces) {
        if (Tools::Dragger* dragger = face.dragger.Get()) {
            dragger->isActive = false;
        }
        // Called outright because red and purple are already happy here, and SetFace flashes on a
        // change alone.
        face.TriggerOutline();
        face.SetFace(FaceType::Happy);
        if (Engine::Collider2D* collider = face.FaceCollider.Get()) {
            collider->SetEnabled(false);
        }
    }
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
