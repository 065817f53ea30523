/*
 * Works out where a dropped piece lies, tilts the beam by the weight difference and ends the level
 * when the load is right. Awake records where each piece belongs and finds its components, then
 * Start connects the draggers. A pick-up or drop first updates the side sets and counts, then
 * turns the beam, then tries for the win, since the later steps read what the earlier ones wrote.
 * The sets and the drag callbacks hold the addresses of elements in the pieces vector, so it must
 * not grow or shrink once play has begun.
 */
#include "game/levels/101-200/Level119/Level119.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 3.0f;

// The enum values 0 to 3 index the count arrays directly, so a new shape also needs a larger
// SHAPE_COUNT.
size_t ShapeIndex(Level119::ShapeType type) {
    return static_cast<size_t>(type);
}

// Prefers the collider on the area's own object and falls back to one below it. A missing area
// gives null, which GetDropSide treats as a side that takes no drops.
Engine::Collider2D* AreaCollider(const Tools::TriggerEmitter* area) {
    if (area == nullptr) {
        return nullptr;
    }
    Engine::SceneObject& object = area->GetSceneObject();
    if (auto* own = object.GetComponent<Engine::Collider2D>()) {
        return own;
    }
    return object.GetComponentInChildren<Engine::Collider2D>(true);
}

// Held or on the way back, a piece is a floating trigger the physics leaves alone.
void Float(Level119::Piece& piece) {
    if (Engine::Rigidbody2D* body = piece.rb.Get()) {
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        // Speed gained while lying on the scale must not carry on into the drag or the glide back.
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
    if (Engine::Collider2D* collider = piece.col.Get()) {
        collider->SetIsTrigger(true);
    }
}

// Back under the parent it woke with, where it is in the world.
void RestoreParent(const Level119::Piece& piece) {
    Engine::Transform* transform = piece.tr.Get();
    if (transform != nullptr && transform->Parent() != piece.startParent.Get()) {
        transform->SetParent(piece.startParent.Get(), true);
    }
}

}  // namespace

// Positive differences, heavier on the right, give negative angles. With the defaults of 12
// degrees over a range of 8, a difference of 3 gives -(3 / 8) * 12 = -4.5, and from 8 upward it
// stays at -12. A range below 1 keeps the beam level and avoids a division by zero.
float Level119::DiffToAngle(int diff) const {
    const int m = maxDiffForMaxAngle;
    if (m < 1) {
        return 0.0f;
    }
    return -(static_cast<float>(std::clamp(diff, -m, m)) / static_cast<float>(m)) * maxTiltAngle;
}

// A larger difference turns faster: with the defaults 0 takes 0.55 s, 4 takes 0.335 s, and 8 or
// more takes 0.12 s. The time depends on the new difference alone, not on how far the beam has to
// travel.
float Level119::DiffToDuration(int diff) const {
    const float m = static_cast<float>(std::max(maxDiffForMaxAngle, 1));
    const float t = std::clamp(static_cast<float>(std::abs(diff)) / m, 0.0f, 1.0f);
    return maxRotateDuration + (minRotateDuration - maxRotateDuration) * t;
}

int Level119::WeightOf(Side side) const {
    const std::vector<Piece*>& set = side == Side::Left ? _left : _right;
    int sum = 0;
    // For None the reference above still binds to the right set, so this check is what makes the
    // weight 0.
    if (side != Side::None) {
        for (const Piece* piece : set) {
            sum += piece->weight;
        }
    }
    return sum;
}

bool Level119::IsBalanced() const {
    return std::abs(WeightOf(Side::Right) - WeightOf(Side::Left)) <= balanceTolerance;
}

bool Level119::HasAllShapes() const {
    return std::all_of(_anyCount.begin(), _anyCount.end(), [](int count) { return count >= 1; });
}

bool Level119::IsUsageSatisfied() const {
    if (!HasAllShapes()) {
        return false;
    }
    if (!requireEachShapeOnBothSides) {
        return true;
    }
    // A shape with a single piece is exempt, since it can't lie on both sides. With three circles
    // available, two on the left and none on the right fail here even if the weights match.
    for (size_t shape = 0; shape < SHAPE_COUNT; ++shape) {
        if (_totalAvailable[shape] >= 2 && (_leftCount[shape] == 0 || _rightCount[shape] == 0)) {
            return false;
        }
    }
    return true;
}

void Level119::Awake() {
    requireEachShapeOnBothSides = true;
    _leftAreaCol = AreaCollider(leftArea.Get());
    _rightAreaCol = AreaCollider(rightArea.Get());
    _leftCount.fill(0);
    _rightCount.fill(0);
    _anyCount.fill(0);
    _totalAvailable.fill(0);
    for (Piece& piece : pieces) {
        ++_totalAvailable[ShapeIndex(piece.type)];
        Engine::Transform* transform = piece.tr.Get();
        if (transform == nullptr) {
            continue;
        }
        // The home is read before any drag can move the piece; RestoreParent and ReturnToStart
        // rely on it.
        piece.startParent = transform->Parent();
        piece.startPos = transform->Position();
        piece.startRot = transform->Rotation();
        Engine::SceneObject& object = transform->GetSceneObject();
        if (piece.rb.Get() == nullptr) {
            piece.rb = object.GetComponent<Engine::Rigidbody2D>();
        }
        if (piece.col.Get() == nullptr) {
            piece.col = object.GetComponent<Engine::Collider2D>();
        }
        // Needs the body and collider looked up just above, so it comes last.
        Float(piece);
    }
}

void Level119::Start() {
    for (Piece& piece : pieces) {
        if (Tools::Dragger* dragger = piece.dragger.Get()) {
            // The callback captures the piece by reference, which ties it to this element's place
            // in the vector.
            dragger->onDragStarted.Subscribe([this, &piece] { OnDragStart(piece); });
            dragger->onDragEnded.Subscribe([this, &piece] { OnDragEnd(piece); });
            dragger->SetEnabled(true);
        }
    }
    SetAreasActive(true);
}

void Level119::OnDestroy() {
    for (const Piece& piece : pieces) {
        if (Tools::Dragger* dragger = piece.dragger.Get()) {
            dragger->onDragStarted.RemoveAllListeners();
            dragger->onDragEnded.RemoveAllListeners();
        }
    }
    // The tween's completion callback captures this level, just as the drag listeners do, so it
    // must not outlive it.
    _beamTween.Kill();
}

// GetDropSide skips a disabled collider, so switching the areas off also stops them from taking
// drops.
void Level119::SetAreasActive(bool active) const {
    for (const Engine::Ref<Tools::TriggerEmitter>& area : {leftArea, rightArea}) {
        if (Tools::TriggerEmitter* alive = area.Get()) {
            alive->isActive = active;
        }
    }
    for (const Engine::Ref<Engine::Collider2D>& collider : {_leftAreaCol, _rightAreaCol}) {
        if (Engine::Collider2D* alive = collider.Get()) {
            alive->SetEnabled(active);
        }
    }
}

void Level119::PlaySound(const std::string& group) {
    cachedPlaySound.Play(group);
}

void Level119::OnDragStart(Piece& piece) {
    if (IsOver() || piece.tr.Get() == nullptr) {
        return;
    }
    _draggingPiece = &piece;
    PlaySound(move_Whoosh);
    // Switching the body first finishes a glide back at once.
    Engine::Tweens::Kill(*piece.tr.Get(), true);
    Float(piece);
    if (piece.side != Side::None) {
        // RemoveFromSideSets reads the piece's side to find its set, so the side is cleared after
        // it.
        RemoveFromSideSets(piece);
        piece.side = Side::None;
        RecalculateAndAnimate();
        TryWin();
        // Lifting a piece can itself balance the scale, as when a spare of 1 leaves seven against
        // six. TryWin has then already sent this piece home.
        if (IsOver()) {
            return;
        }
    }
    // Off the beam's hierarchy, the held piece no longer turns with the beam.
    RestoreParent(piece);
}

void Level119::OnDragEnd(Piece& piece) {
    // Cleared before TryWin runs: a win takes this piece for one still held and would send the
    // piece just placed back to its start.
    if (_draggingPiece == &piece) {
        _draggingPiece = nullptr;
    }
    if (IsOver() || piece.tr.Get() == nullptr) {
        return;
    }
    const Side side = GetDropSide(piece);
    if (side == Side::None) {
        ReturnToStart(piece);
        RecalculateAndAnimate();
        return;
    }
    PlaceOnScale(piece, side);
    RecalculateAndAnimate();
    TryWin();
}

// Tests the middle of the piece's collider, not the point of the finger, and uses the transform's
// position if there is no collider. The left area is asked first, so a point inside both counts as
// left.
Level119::Side Level119::GetDropSide(const Piece& piece) const {
    const Engine::Collider2D* own = piece.col.Get();
    const glm::vec2 point =
        own != nullptr ? glm::vec2(own->GetBounds().center) : glm::vec2(piece.tr->Position());
    const Engine::Collider2D* left = _leftAreaCol.Get();
    if (left != nullptr && left->Enabled() && left->OverlapPoint(point)) {
        return Side::Left;
    }
    const Engine::Collider2D* right = _rightAreaCol.Get();
    if (right != nullptr && right->Enabled() && right->OverlapPoint(point)) {
        return Side::Right;
    }
    return Side::None;
}

void Level119::PlaceOnScale(Piece& piece, Side side) {
    Engine::Transform* root = (side == Side::Left ? leftPlateRoot : rightPlateRoot).Get();
    if (root == nullptr) {
        root = beam.Get();
    }
    piece.tr->SetParent(root, true);
    SetPieceSide(piece, side);
    if (Engine::Collider2D* collider = piece.col.Get()) {
        // As a trigger the piece would fall through the plate instead of landing on it.
        collider->SetIsTrigger(false);
    }
    if (Engine::Rigidbody2D* body = piece.rb.Get()) {
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    }
    if (AnimationTrigger* ring = piece.ringFx.Get()) {
        ring->TriggerAnimation();
    }
    PlaySound(ball_Hit);
    PlayHaptic(HapticPresetType::LightImpact);
}

void Level119::ReturnToStart(Piece& piece) {
    if (piece.side != Side::None) {
        RemoveFromSideSets(piece);
        piece.side = Side::None;
    }
    Float(piece);
    // The glide aims at a world position, so the piece leaves the tilting plate before the tweens
    // start.
    RestoreParent(piece);
    Engine::Transform& transform = *piece.tr.Get();
    Engine::Tweens::Kill(transform, true);
    Engine::TransformTweens::Move(transform, piece.startPos, returnDuration).SetEase(returnEase);
    Engine::TransformTweens::RotateQuaternion(transform, piece.startRot, returnDuration).SetEase(returnEase);
    RecalculateAndAnimate();
    // TryWin calls this for a held piece while it is still resolving the win; the flag keeps it
    // from entering itself again.
    if (!_isResolvingWin) {
        TryWin();
    }
}

void Level119::SetPieceSide(Piece& piece, Side side) {
    if (piece.side == side) {
        return;
    }
    // Leaving the old side first means a piece is counted once, and for each shape the count over
    // both sides stays the sum of the left and right counts.
    RemoveFromSideSets(piece);
    piece.side = side;
    if (side == Side::None) {
        return;
    }
    const size_t shape = ShapeIndex(piece.type);
    (side == Side::Left ? _left : _right).push_back(&piece);
    ++_anyCount[shape];
    ++(side == Side::Left ? _leftCount : _rightCount)[shape];
}

// Takes the piece out of its set and the counts but leaves its side field as it was; callers set
// that afterwards. A piece on no side is left alone, so calling this twice with the side cleared
// in between does no harm.
void Level119::RemoveFromSideSets(Piece& piece) {
    if (piece.side == Side::None) {
        return;
    }
    const size_t shape = ShapeIndex(piece.type);
    std::vector<Piece*>& set = piece.side == Side::Left ? _left : _right;
    std::erase(set, &piece);
    int& sideCount = (piece.side == Side::Left ? _leftCount : _rightCount)[shape];
    sideCount = std::max(0, sideCount - 1);
    _anyCount[shape] = std::max(0, _anyCount[shape] - 1);
}

void Level119::RecalculateAndAnimate() {
    const int diff = WeightOf(Side::Right) - WeightOf(Side::Left);
    // An unchanged difference leaves a running turn undisturbed. The starting value INT_MIN
    // matches no real difference, so the first call goes through even at 0.
    if (diff == _lastDiff) {
        return;
    }
    _lastDiff = diff;
    Engine::Transform* transform = beam.Get();
    if (transform == nullptr) {
        return;
    }
    _beamTween.Kill();
    // With a tolerance of 0 the limit is 1, so differences of -1, 0 and 1 get the wobble and 2
    // does not.
    const bool settle = addSettleWhenNearBalance && std::abs(diff) <= std::max(balanceTolerance + 1, 1);
    // The kick goes back toward level: at a difference of 1 the beam rests at -1.5 degrees and the
    // punch is positive.
    const float punch = diff < 0 ? -settlePunch : settlePunch;
    _beamTween =
        Engine::TransformTweens::Rotate(*transform, {0.0f, 0.0f, DiffToAngle(diff)}, DiffToDuration(diff))
            .SetEase(rotateEase)
            .OnComplete([this, settle, punch] {
                if (settle && beam.Get() != nullptr) {
                    // Kept in the same handle, so the next change of weight or the level's end
                    // kills the wobble too.
                    _beamTween = Engine::TransformTweens::PunchRotation(
                        *beam.Get(), {0.0f, 0.0f, punch}, settleDuration, settleVibrato, settleElasticity);
                }
            });
}

void Level119::StopDragger(const Piece& piece) const {
    if (Tools::Dragger* dragger = piece.dragger.Get()) {
        dragger->CancelDrag(false);
        dragger->isActive = false;
        dragger->SetEnabled(false);
    }
}

void Level119::TryWin() {
    if (IsOver() || !IsBalanced() || !IsUsageSatisfied()) {
        return;
    }
    // Set before the held piece is sent home, because ReturnToStart checks it.
    _isResolvingWin = true;
    // Set only when a lift, not a drop, brought the balance about. Its drag is stopped before the
    // glide starts, so the finger can't pull against the tween.
    Piece* held = std::exchange(_draggingPiece, nullptr);
    if (held != nullptr && held->dragger.Get() != nullptr) {
        StopDragger(*held);
        ReturnToStart(*held);
    }
    for (const Piece& piece : pieces) {
        StopDragger(piece);
    }
    SetAreasActive(false);
    for (const Piece& piece : pieces) {
        if (AnimationTrigger* ring = piece.ringFx.Get()) {
            ring->GetSceneObject().SetActive(false);
        }
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
