/*
 * Drives a visual along a graph of path nodes, collecting balls in the order of _targetOrder. A
 * tap starts the run; MoveToNextNode then tweens the visual over one leg at a time, asking
 * DecideNextPath for the next node, and is called again when the leg ends. Trigger contacts reach
 * HandleBallInteraction, which either advances _currentColorIndex or fails the run. A dead end or
 * a wrong ball goes through ExplodeAndReset to ResetLevelState, while the last right ball stops
 * the movement and wins. _isMoving guards the whole cycle, and the toucher is off from the launch
 * until the reset.
 */
#include "game/levels/101-200/Level167/Level167.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/101-200/Level167/Level167_Ball.h"
#include "game/levels/101-200/Level167/Level167_DraggableBox.h"
#include "game/levels/101-200/Level167/Level167_PathNode.h"
#include "game/levels/101-200/Level167/Level167_SnapSpot.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

namespace {

// Shorter vectors count as having no direction.
constexpr float DIRECTION_MIN = 0.00001f;
constexpr float RADIANS_TO_DEGREES = 57.29578f;
// Float directions put a way set at the threshold a hair to either side of it: within this many
// degrees it counts as at the threshold, neither straight nor a turn.
constexpr float THRESHOLD_SLACK = 0.0001f;

// Gives the zero vector for a tiny input, where dividing by the length would yield huge or
// undefined values.
glm::vec2 UnitOrZero(glm::vec2 vector) {
    const float length = glm::length(vector);
    return length > DIRECTION_MIN ? vector / length : glm::vec2(0.0f);
}

glm::vec2 PositionOf(const Level167_PathNode& node) {
    return glm::vec2(node.GetTransform().Position());
}

}  // namespace

// Angle in degrees from 0 to 180, taken from the dot product over the lengths. A zero vector gives
// 0, which ChooseWay reads as straight ahead.
float Level167::UnsignedAngle(glm::vec2 from, glm::vec2 to) {
    // In double, so a way set at exactly the threshold is measured at it, not a hair under.
    const double lengths = static_cast<double>(glm::length(from)) * glm::length(to);
    if (lengths < 1e-15) {
        return 0.0f;
    }
    const double cosine = (static_cast<double>(from.x) * to.x + static_cast<double>(from.y) * to.y) / lengths;
    // Rounding can put the cosine slightly outside -1 to 1, where acos gives NaN; the clamp
    // prevents that.
    return static_cast<float>(std::acos(std::clamp(cosine, -1.0, 1.0)) * 57.29577951308232);
}

// Takes its sign from the cross product: negative is clockwise, positive counter-clockwise. From
// (0, 1) to (1, 0) the product is 0 * 0 - 1 * 1 = -1, so the angle is -90. An exact reversal has a
// product of 0 and gives +180.
float Level167::SignedAngle(glm::vec2 from, glm::vec2 to) {
    const float angle = UnsignedAngle(from, to);
    return from.x * to.y - from.y * to.x < 0.0f ? -angle : angle;
}

// Picks a way by fixed priority: the first that is nearly straight, then the gentlest clockwise
// turn, then the first counter-clockwise turn in list order. With the heading (0, 1) and only (-1,
// 0) and (1, 0) to choose from, the second wins at -90, given a threshold below 90. The result is
// an index into directions, or nothing when the list is empty.
std::optional<size_t> Level167::ChooseWay(glm::vec2 currentDirection, std::span<const glm::vec2> directions) {
    if (directions.empty()) {
        return std::nullopt;
    }
    // A lone way is taken whatever its angle, so the threshold matters only at a real fork.
    if (directions.size() == 1) {
        return 0;
    }
    for (size_t i = 0; i < directions.size(); ++i) {
        if (UnsignedAngle(currentDirection, directions[i]) < STRAIGHT_THRESHOLD - THRESHOLD_SLACK) {
            return i;
        }
    }
    std::optional<size_t> clockwise;
    float gentlest = 0.0f;
    for (size_t i = 0; i < directions.size(); ++i) {
        const float angle = SignedAngle(currentDirection, directions[i]);
        // Clockwise angles are negative, so the greater one is the gentler: -45 replaces -90. On a
        // tie the earlier way stays.
        if (angle < -STRAIGHT_THRESHOLD - THRESHOLD_SLACK && (!clockwise || angle > gentlest)) {
            clockwise = i;
            gentlest = angle;
        }
    }
    if (clockwise) {
        return clockwise;
    }
    for (size_t i = 0; i < directions.size(); ++i) {
        if (SignedAngle(currentDirection, directions[i]) > STRAIGHT_THRESHOLD + THRESHOLD_SLACK) {
            return i;
        }
    }
    // Reached when every way lies within the slack around the threshold, and so is neither
    // straight nor a turn; the first one is used.
    return 0;
}

Level167_PathNode* Level167::CurrentNode() const {
    return _currentNode.Get();
}

void Level167::Awake() {
    MainLevelBase::Awake();
    if (!_toucher) {
        _toucher = GetSceneObject().GetComponent<Tools::Toucher>();
    }
    // Records the pose of the visual before any run, for ResetLevelState to restore after a
    // failure.
    if (Engine::SceneObject* visual = _visual.Get()) {
        _initialPosition = visual->GetTransform().Position();
        _initialRotation = visual->GetTransform().Rotation();
    }
}

void Level167::OnEnable() {
    if (Tools::Toucher* toucher = _toucher.Get()) {
        KeepWhileEnabled(toucher->onClick.Listen([this] { StartMoving(); }));
    }
}

void Level167::Start() {
    // Collected once and used at each reset. The entries are references that are checked before
    // use, so a ball that no longer exists is skipped.
    _allBallsInScene.clear();
    for (Level167_Ball* ball : Engine::FindObjectsOfType<Level167_Ball>(true)) {
        _allBallsInScene.emplace_back(ball);
    }
    if (Tools::TriggerEmitter* emitter = _triggerEmitter.Get()) {
        Keep(emitter->onTriggerEnter2D.Listen(
            [this](Engine::Collider2D& other) { HandleBallInteraction(other); }));
    }
}

void Level167::StartMoving() {
    if (_isMoving) {
        return;
    }
    Kit::PlaySoundOnce(launchSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    if (Tools::Toucher* toucher = _toucher.Get()) {
        // Stops further taps for the length of the run; ResetLevelState turns the toucher on
        // again.
        toucher->isActive = false;
    }
    PlayOutlineAnimation();
    _currentNode = _startNode;
    // With no previous node, DecideNextPath takes the first heading from the way the visual
    // points.
    _previousNode = nullptr;
    _currentColorIndex = 0;
    _isMoving = true;
    ExtensionMethods::WaitAndDo(*this, LAUNCH_DELAY, [this] { MoveToNextNode(); });
}

void Level167::PlayOutlineAnimation() {
    if (AnimationTrigger* outline = _outlineAnimation.Get()) {
        outline->TriggerAnimation();
        // This is the identity rotation, w first, so the outline lines up with its parent.
        outline->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

// Covers one leg. It turns the visual, moves it to the chosen node, and calls itself when the move
// completes, so the chain lasts until no way is left or _isMoving goes false.
void Level167::MoveToNextNode() {
    Engine::SceneObject* visual = _visual.Get();
    if (!_isMoving || visual == nullptr) {
        return;
    }
    Level167_PathNode* next = DecideNextPath();
    if (next == nullptr) {
        ExplodeAndReset(NO_PATH);
        return;
    }
    Kit::PlaySoundOnce(turnSFX);
    Engine::Transform& transform = visual->GetTransform();
    const glm::vec3 target = next->GetTransform().Position();
    const glm::vec2 heading = UnitOrZero(glm::vec2(target - transform.Position()));
    const float angle = std::atan2(heading.y, heading.x) * RADIANS_TO_DEGREES;
    // atan2 measures from the x axis, while the visual's front is its up direction, hence the 90
    // degrees taken off: a heading of (0, 1) gives 90 - 90 = 0, and (1, 0) gives -90.
    Engine::TransformTweens::Rotate(transform, {0.0f, 0.0f, angle - 90.0f}, TURN_SECONDS);
    // Timed from the level's own object, which the scene keeps on the triangle.
    const float duration = glm::length(target - GetTransform().Position()) / _moveSpeed;
    const Engine::Ref<Level167_PathNode> nextRef(next);
    Engine::TransformTweens::Move(transform, target, duration)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this, nextRef] {
            // The old node must be saved before _currentNode is overwritten, since the two
            // together define the next heading.
            _previousNode = _currentNode;
            _currentNode = nextRef;
            MoveToNextNode();
        });
}

// Gathers the neighbours that can be reached from the current node and lets ChooseWay pick among
// them. Null means there is no way on, which the caller treats as a failed run.
Level167_PathNode* Level167::DecideNextPath() const {
    const Level167_PathNode* current = _currentNode.Get();
    const Engine::SceneObject* visual = _visual.Get();
    if (current == nullptr || current->Neighbors.empty() || visual == nullptr) {
        return nullptr;
    }
    const Level167_PathNode* previous = _previousNode.Get();
    const glm::vec2 currentDirection = previous == nullptr
                                           ? glm::vec2(visual->GetTransform().Up())
                                           : UnitOrZero(PositionOf(*current) - PositionOf(*previous));
    const glm::vec2 from = PositionOf(*current);
    std::vector<CandidatePath> candidates;
    std::vector<glm::vec2> directions;
    for (const Engine::Ref<Level167_PathNode>& neighbor : current->Neighbors) {
        const Level167_PathNode* node = neighbor.Get();
        // Leaving out the node just visited stops the visual from turning back, so a node with no
        // other neighbour is a dead end.
        if (node == nullptr || node == previous) {
            continue;
        }
        const glm::vec2 to = PositionOf(*node);
        const glm::vec2 direction = UnitOrZero(to - from);
        // Something on the obstacle layer between the two nodes closes that way. This is tested
        // afresh at each node, so it follows where the obstacles are at that moment.
        if (Engine::Physics2D::Raycast(from, direction, glm::length(to - from), _obstacleLayer)) {
            continue;
        }
        // Both lists grow together, so the index ChooseWay returns for directions also fits
        // candidates.
        candidates.push_back({neighbor, direction});
        directions.push_back(direction);
    }
    const std::optional<size_t> way = ChooseWay(currentDirection, directions);
    return way ? candidates[*way].Node.Get() : nullptr;
}

// Handles contact with a ball, ignoring other colliders. The ball must have the colour that
// _targetOrder holds at _currentColorIndex; being in the order at a later place is not enough.
void Level167::HandleBallInteraction(Engine::Collider2D& other) {
    Level167_Ball* ball = other.GetSceneObject().GetComponent<Level167_Ball>();
    if (ball == nullptr) {
        return;
    }
    const size_t index = static_cast<size_t>(_currentColorIndex);
    if (index < _targetOrder.size() && ball->ColorType() == _targetOrder[index]) {
        Kit::PlaySoundOnce(collectSFX);
        PlayHaptic(HapticPresetType::RigidImpact);
        ++_currentColorIndex;
        if (Engine::SceneObject* visual = _visual.Get()) {
            // Holds the level by reference and checks it when called, so a callback that comes
            // after the level is gone does nothing.
            ball->Collect(visual->GetTransform(), [self = Engine::Ref<Level167>(this)] {
                if (Level167* level = self.Get()) {
                    level->PlayOutlineAnimation();
                }
            });
        }
        if (static_cast<size_t>(_currentColorIndex) >= _targetOrder.size()) {
            // Stops the run before the win: the flag keeps MoveToNextNode from starting another
            // leg, and the kill ends the current one.
            _isMoving = false;
            if (Engine::SceneObject* visual = _visual.Get()) {
                Engine::Tweens::Kill(visual->GetTransform());
            }
            LevelComplete();
        }
        return;
    }
    ball->NonCollect();
    ExplodeAndReset(WRONG_COLOR);
}

void Level167::LevelComplete() {
    for (const Engine::Ref<Level167_DraggableBox>& box : _draggableBoxes) {
        if (Level167_DraggableBox* draggable = box.Get()) {
            if (AnimationTrigger* outline = draggable->OutlineTrigger()) {
                outline->TriggerAnimation();
            }
        }
    }
    PlayOutlineAnimation();
    Win(0.5f, 2.0f);
}

// Shared ending for a dead end and a wrong ball. It fades the sprite out and stops the movement at
// once, but leaves the board as it is until RESET_DELAY has passed, so the burst can be seen.
void Level167::ExplodeAndReset(const std::string& reason) {
    Kit::PlaySoundOnce(explodeSFX);
    PlayHaptic(HapticPresetType::Failure);
    if (Engine::SpriteRenderer* sprite = _triangleSprite.Get()) {
        Engine::RendererTweens::Fade(*sprite, 0.0f, EXPLODE_FADE_SECONDS);
    }
    if (Engine::ParticleSystem* particle = _explodeParticle.Get()) {
        particle->Play();
    }
    _isMoving = false;
    if (Engine::SceneObject* visual = _visual.Get()) {
        Engine::Tweens::Kill(visual->GetTransform());
    }
    Engine::Log::Error(reason);
    ExtensionMethods::WaitAndDo(*this, RESET_DELAY, [this] { ResetLevelState(); });
}

// Puts the visual, the run's state, the snap spots, the boxes and the balls back to the start.
// ExplodeAndReset has already killed the movement tweens, so they do not pull the visual away from
// its restored pose.
void Level167::ResetLevelState() {
    if (Engine::SpriteRenderer* sprite = _triangleSprite.Get()) {
        Engine::RendererTweens::Fade(*sprite, 1.0f, RESET_FADE_SECONDS);
    }
    if (Engine::SceneObject* visual = _visual.Get()) {
        visual->GetTransform().SetPosition(_initialPosition);
        visual->GetTransform().SetRotation(_initialRotation);
    }
    _currentNode = _startNode;
    _previousNode = nullptr;
    _currentColorIndex = 0;
    _isMoving = false;
    if (Tools::Toucher* toucher = _toucher.Get()) {
        // Allows a new launch, now that the nodes, the colour index and _isMoving are back at
        // their starting values.
        toucher->isActive = true;
    }
    for (Level167_SnapSpot* spot : Engine::FindObjectsOfType<Level167_SnapSpot>(true)) {
        spot->LevelReset();
    }
    for (Level167_DraggableBox* box : Engine::FindObjectsOfType<Level167_DraggableBox>(true)) {
        box->ResetBox();
    }
    for (const Engine::Ref<Level167_Ball>& ball : _allBallsInScene) {
        if (Level167_Ball* alive = ball.Get()) {
            alive->ResetBall();
        }
    }
}

}  // namespace Plumwick::Levels
