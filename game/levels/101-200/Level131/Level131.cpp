/*
 * Runs the level on two flags, one for the chase and one for the ball's sinking into the hole.
 * Update moves the triangles and drops fading trail copies, while trigger events push the ball,
 * blow objects up or start the win. A triangle on the ball stops the chase, explodes the ball and,
 * after a wait, calls ResetLevel, which brings triangles, squares and ball back to the positions
 * Start saved and then turns the chase on again. Exploded objects are only deactivated, so the
 * reset can reuse them. Trail copies and explosion pieces need the two containers that Start
 * creates.
 */
#include "game/levels/101-200/Level131/Level131.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "core/Utilities/ExtensionMethods.h"
#include "core/Utilities/Extensions.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/kit/SpriteAlpha.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

namespace {

using Kit::SetAlpha;

// A frame's movement up to this length counts as standing still and adds nothing to a trail.
constexpr float TRACE_STEP_MIN = 0.001f;
constexpr float PUSH_DIRECTION_MIN = 0.00001f;
// With the base below, a piece flies between 0.6 and 1.0 times the size of the exploded object.
constexpr float PIECE_DISTANCE_VARIATION = 0.2f;
constexpr float PIECE_DISTANCE_BASE = 0.8f;
constexpr float PIECE_MAX_TURN = 360.0f;
// One over the square root of two, so the diagonal directions have length 1 and their pieces fly
// as far as the straight ones.
constexpr float DIAGONAL = 0.70710677f;
constexpr glm::vec2 PIECE_DIRECTIONS[] = {{1.0f, 0.0f},          {-1.0f, 0.0f},         {0.0f, 1.0f},
                                          {0.0f, -1.0f},         {DIAGONAL, DIAGONAL},  {-DIAGONAL, DIAGONAL},
                                          {DIAGONAL, -DIAGONAL}, {-DIAGONAL, -DIAGONAL}};

// Goes at most maxStep along the straight line and lands exactly on the target instead of passing
// it. From (0, 0, 0) to (3, 4, 0) with a step of 1 the distance is 5, so the result is (0.6, 0.8,
// 0). The zero test keeps the division below from running on equal points.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 delta = to - from;
    const float distance = glm::length(delta);
    if (distance <= maxStep || distance == 0.0f) {
        return to;
    }
    return from + delta / distance * maxStep;
}

// Kills what moves or fades the object, so a reset starts from a still scene.
void KillTweensOn(Engine::SceneObject& object) {
    Engine::Tweens::Kill(object.GetTransform());
    if (auto* renderer = object.GetComponent<Engine::SpriteRenderer>()) {
        Engine::Tweens::Kill(*renderer);
    }
}

// Reactivates an exploded object with its sprite on, fading in from clear.
void Reappear(Engine::SceneObject& object, float seconds) {
    object.SetActive(true);
    if (auto* renderer = object.GetComponent<Engine::SpriteRenderer>()) {
        renderer->SetEnabled(true);
        SetAlpha(*renderer, 0.0f);
        Engine::RendererTweens::Fade(*renderer, 1.0f, seconds);
    }
}

// Takes a Ref because the object may be gone by the time a tween completes: ResetLevel destroys
// trail copies that are still fading.
void DestroyLater(const Engine::Ref<Engine::SceneObject>& object) {
    if (Engine::SceneObject* alive = object.Get()) {
        Engine::Destroy(*alive);
    }
}

}  // namespace

Engine::SceneObject& Level131::CreateRoot(const std::string& name) {
    // Made under the level's object, so it belongs to the level's scene and goes with it.
    Engine::SceneObject& root = Engine::SceneObject::Create(name, GetTransform());
    // Detached from the level's transform, so later moves of the level do not carry the copies
    // along.
    root.GetTransform().SetParent(nullptr, false);
    return root;
}

// Gives 0 for an object with neither component, and a triangle of size 0 would not move, since its
// step is a multiple of this.
float Level131::GetObjectSize(const Engine::SceneObject& object) {
    glm::vec3 size{0.0f};
    if (const auto* collider = object.GetComponent<Engine::Collider2D>()) {
        size = collider->GetBounds().Size();
    } else if (const auto* renderer = object.GetComponent<Engine::SpriteRenderer>()) {
        size = renderer->GetBounds().Size();
    }
    return std::max(size.x, size.y);
}

void Level131::Start() {
    Tools::TriggerEmitter* ballTrigger = circleTrigger.Get();
    // Without the ball's trigger nothing is set up: the containers stay empty, so CreateTrace and
    // ExplodeObject return early, and no handler is attached.
    if (ballTrigger == nullptr) {
        return;
    }
    Engine::SceneObject& ball = ballTrigger->GetSceneObject();
    _ballTransform = &ball.GetTransform();
    _ballRb = ball.GetComponent<Engine::Rigidbody2D>();
    // Measured once at full scale; PushBallAwayFromContact uses it as the push speed.
    _ballSize = GetObjectSize(ball);
    _ballTraceData = TraceData{ball.GetTransform().Position(), 0.0f, false};

    _triangleInitialPositions.clear();
    for (const Engine::Ref<Engine::SceneObject>& triangle : triangles) {
        // A missing triangle still gets an entry, because ResetLevel reads this list with the
        // index of the triangle list. The squares below follow the same rule.
        _triangleInitialPositions.push_back(triangle ? triangle->GetTransform().Position() : glm::vec3(0.0f));
    }
    _squareInitialPositions.clear();
    for (size_t i = 0; i < squareTriggers.size(); ++i) {
        Engine::SceneObject* square = SquareOf(i);
        _squareInitialPositions.push_back(square != nullptr ? square->GetTransform().Position()
                                                            : glm::vec3(0.0f));
    }
    _ballInitialPosition = ball.GetTransform().Position();
    _ballInitialScale = ball.GetTransform().LocalScale();
    // Both containers exist before the handlers are attached, since an explosion without its
    // container is skipped altogether, including the hiding of the object.
    _traceContainer = &CreateRoot("TraceContainer");
    _explosionContainer = &CreateRoot("ExplosionContainer");

    Subscribe(circleTrigger, &Tools::TriggerEmitter::onTriggerEnter2D,
              [this](Engine::Collider2D& other) { OnBallTriggerEnter(other); });
    Subscribe(circleTrigger, &Tools::TriggerEmitter::onTriggerStay2D,
              [this](Engine::Collider2D& other) { OnBallTriggerStay(other); });
    for (size_t i = 0; i < squareTriggers.size(); ++i) {
        // The index is captured by value and looked up again at each hit, so the order of
        // squareTriggers must not change after this.
        Subscribe(squareTriggers[i], &Tools::TriggerEmitter::onTriggerEnter2D,
                  [this, i](Engine::Collider2D& other) { OnSquareTriggerEnter(i, other); });
    }
}

void Level131::OnDestroy() {
    // Stops the ball's sinking if the level goes away halfway through it.
    _blackHoleTween.Kill();
}

// The event is passed as a pointer to member, so one helper serves both enter and stay. An empty
// emitter is skipped, which lets the other squares work when one is missing.
void Level131::Subscribe(const Engine::Ref<Tools::TriggerEmitter>& emitter,
                         Engine::Event<Engine::Collider2D&> Tools::TriggerEmitter::*event,
                         std::function<void(Engine::Collider2D&)> handler) {
    if (Tools::TriggerEmitter* alive = emitter.Get()) {
        Keep((alive->*event).Listen(std::move(handler)));
    }
}

// The emitter sits on a child, while the sprite, the dragger and the movement belong to its
// parent, so callers want the parent. An emitter without a parent stands for the square itself.
// The index must be below the size of squareTriggers.
Engine::SceneObject* Level131::SquareOf(size_t index) const {
    Tools::TriggerEmitter* trigger = squareTriggers[index].Get();
    if (trigger == nullptr) {
        return nullptr;
    }
    Engine::Transform* parent = trigger->GetTransform().Parent();
    return parent != nullptr ? &parent->GetSceneObject() : &trigger->GetSceneObject();
}

void Level131::Update() {
    if (_trianglesActive) {
        MoveTriangles();
    }
    UpdateSquareTraces();
    // Only the sinking ball leaves a trail; a ball pushed by a square does not.
    if (_isBallBeingAbsorbed) {
        UpdateBallTrace();
    }
}

void Level131::MoveTriangles() {
    Engine::Transform* ball = _ballTransform.Get();
    if (ball == nullptr) {
        return;
    }
    const glm::vec3 ballPosition = ball->Position();
    const float deltaTime = Engine::Time::DeltaTime();
    for (const Engine::Ref<Engine::SceneObject>& ref : triangles) {
        Engine::SceneObject* triangle = ref.Get();
        if (triangle == nullptr || !triangle->ActiveInHierarchy()) {
            continue;
        }
        // Two object sizes per second times the multiplier: a triangle 0.45 wide with a multiplier
        // of 0.5 moves 2 * 0.45 * 0.5 = 0.45 units per second.
        const float step = 2.0f * GetObjectSize(*triangle) * triangleSpeedMultiplier * deltaTime;
        Engine::Transform& transform = triangle->GetTransform();
        const glm::vec3 position = transform.Position();
        // Tested afresh each frame: above the ceiling a triangle sinks with its x unchanged, and
        // from the first frame at or below it the chase takes over.
        if (position.y > CHASE_CEILING) {
            transform.SetPosition(MoveTowards(position, {position.x, DROP_HEIGHT, position.z}, step));
            continue;
        }
        Extensions::LookAt2D(transform, ballPosition, 90.0f);
        // The target takes the triangle's own z, so the chase does not change its depth.
        transform.SetPosition(MoveTowards(position, {ballPosition.x, ballPosition.y, position.z}, step));
    }
}

void Level131::UpdateSquareTraces() {
    for (size_t i = 0; i < squareTriggers.size(); ++i) {
        Engine::SceneObject* square = SquareOf(i);
        if (square == nullptr || !square->ActiveInHierarchy()) {
            continue;
        }
        const auto* dragger = square->GetComponent<Tools::Dragger>();
        // Squares that slide home during a reset are not being dragged, so they leave no trail.
        if (dragger == nullptr || !dragger->IsDragging()) {
            continue;
        }
        // The entry outlives the drag, so the next drag of the same square goes on with the
        // distance already gathered, until ResetLevel clears the map.
        auto [entry, created] = _squareTraceData.try_emplace(square);
        if (created) {
            // A new entry starts at the origin; without this the distance from there to the square
            // would count as movement and leave a copy at once.
            entry->second.lastPosition = square->GetTransform().Position();
        }
        StepTrace(entry->second, *square);
    }
}

void Level131::UpdateBallTrace() {
    if (Engine::Transform* ball = _ballTransform.Get()) {
        StepTrace(_ballTraceData, ball->GetSceneObject());
    }
}

void Level131::StepTrace(TraceData& data, Engine::SceneObject& object) {
    const glm::vec3 position = object.GetTransform().Position();
    const float distance = glm::length(position - data.lastPosition);
    if (distance > TRACE_STEP_MIN) {
        if (!data.hasStarted) {
            CreateTrace(object);
            data.hasStarted = true;
            data.accumulatedDistance = 0.0f;
        } else {
            data.accumulatedDistance += distance;
            // The size is read anew here, so the copies come closer together while the ball
            // shrinks into the hole.
            if (data.accumulatedDistance >= GetObjectSize(object)) {
                CreateTrace(object);
                data.accumulatedDistance = 0.0f;
            }
        }
    }
    // Updated even when the step was too small to count, so very slow movement does not add up
    // over frames.
    data.lastPosition = position;
}

void Level131::CreateTrace(Engine::SceneObject& object) {
    Engine::SceneObject* container = _traceContainer.Get();
    const auto* source = object.GetComponent<Engine::SpriteRenderer>();
    if (container == nullptr || source == nullptr) {
        return;
    }
    Engine::SceneObject& trace = Engine::SceneObject::Create("Trace", container->GetTransform());
    const Engine::Transform& from = object.GetTransform();
    Engine::Transform& transform = trace.GetTransform();
    transform.SetPosition(from.Position());
    transform.SetRotation(from.Rotation());
    // Divides out the container's scale, so the copy appears at the object's world size: 0.8 under
    // a container scaled by 2 would become 0.4.
    transform.SetLocalScale(from.LossyScale() / container->GetTransform().LossyScale());
    auto& renderer = trace.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(source->GetSprite());
    renderer.SetColor(source->GetColor());
    SetAlpha(renderer, traceInitialAlpha);
    // One order below the source, so the object is drawn over its own trail.
    renderer.SetSortingOrder(source->SortingOrder() - 1);
    const Engine::Ref<Engine::SceneObject> copy(&trace);
    Engine::RendererTweens::Fade(renderer, 0.0f, traceFadeDuration).OnComplete([copy] {
        DestroyLater(copy);
    });
}

void Level131::OnBallTriggerEnter(Engine::Collider2D& other) {
    const std::string& tag = other.GetSceneObject().Tag();
    if (tag == TRIANGLE_TAG && _trianglesActive) {
        // Cleared before the explosion, so a second triangle touching the ball cannot start a
        // second reset. It also makes the squares ignore triangles until the reset turns the chase
        // back on.
        _trianglesActive = false;
        if (Engine::Transform* ball = _ballTransform.Get()) {
            ExplodeObject(ball->GetSceneObject());
        }
        // The pieces fly for the same time, so the reset begins as they disappear.
        ExtensionMethods::WaitAndDo(*this, explosionDuration, [this] { ResetLevel(); });
    } else if (tag == BLACK_HOLE_TAG) {
        HandleBlackHoleCollision();
    }
}

// Uses stay instead of enter, so the push goes on for as long as the square overlaps the ball.
void Level131::OnBallTriggerStay(Engine::Collider2D& other) {
    if (other.GetSceneObject().Tag() == SQUARE_TAG) {
        PushBallAwayFromContact(other);
    }
}

void Level131::PushBallAwayFromContact(const Engine::Collider2D& squareCollider) {
    Engine::Rigidbody2D* body = _ballRb.Get();
    Tools::TriggerEmitter* ballTrigger = circleTrigger.Get();
    if (body == nullptr || ballTrigger == nullptr) {
        return;
    }
    const auto* ballCollider = ballTrigger->GetSceneObject().GetComponent<Engine::Collider2D>();
    if (ballCollider == nullptr) {
        return;
    }
    // Against a round ball the square's nearest point to the ball's shape is its nearest point to
    // the ball's centre.
    const Engine::ColliderDistance2D separation = Engine::Physics2D::Distance(squareCollider, *ballCollider);
    if (!separation.isValid) {
        return;
    }
    const glm::vec2 position = body->Position();
    // pointA lies on the square, the first collider passed to Distance, so this points from the
    // square's nearest point to the ball's centre.
    glm::vec2 direction = position - separation.pointA;
    const float length = glm::length(direction);
    // When the two points practically coincide there is no direction to divide out, and the ball
    // stays where it is.
    direction = length > PUSH_DIRECTION_MIN ? direction / length : glm::vec2(0.0f);
    // The speed is one ball size per second: a ball of 0.7 moves 0.014 units in a step of 0.02
    // seconds.
    body->MovePosition(position + direction * _ballSize * Engine::Time::DeltaTime());
}

// Each hit costs one triangle and one square, and both stay away until ResetLevel. The chase flag
// is left on, so the remaining triangles keep coming.
void Level131::OnSquareTriggerEnter(size_t index, Engine::Collider2D& other) {
    if (other.GetSceneObject().Tag() != TRIANGLE_TAG || !_trianglesActive) {
        return;
    }
    ExplodeObject(other.GetSceneObject());
    if (Engine::SceneObject* square = SquareOf(index)) {
        ExplodeObject(*square);
    }
}

void Level131::HandleBlackHoleCollision() {
    Engine::Transform* ball = _ballTransform.Get();
    Engine::Transform* hole = blackHoleTransform.Get();
    if (IsOver() || ball == nullptr || hole == nullptr) {
        return;
    }
    // Freezes the triangles and, through the same flag, keeps them from blowing up the ball while
    // it sinks.
    _trianglesActive = false;
    _isBallBeingAbsorbed = true;
    _ballTraceData = TraceData{ball->Position(), 0.0f, false};
    // A repeated entry replaces the running sequence, so two of them do not move the ball at once.
    _blackHoleTween.Kill();
    const Engine::Ref<Level131> self(this);
    // Move and scale run side by side and start slowly: InQuad squares the elapsed share, so after
    // 0.4 of the 0.8 seconds the ball has gone a quarter of the way and still has three quarters
    // of its scale. The win comes only once both have finished.
    _blackHoleTween =
        Engine::Tweens::CreateSequence()
            .Append(Engine::TransformTweens::Move(*ball, hole->Position(), SUCK_IN_SECONDS)
                        .SetEase(Engine::Ease::InQuad))
            .Join(Engine::TransformTweens::Scale(*ball, 0.0f, SUCK_IN_SECONDS).SetEase(Engine::Ease::InQuad))
            .OnComplete([self] {
                Level131* level = self.Get();
                if (level == nullptr) {
                    return;
                }
                level->_isBallBeingAbsorbed = false;
                if (Engine::Transform* absorbed = level->_ballTransform.Get()) {
                    absorbed->GetSceneObject().SetActive(false);
                }
                level->Win(0.5f, 2.0f);
            });
}

void Level131::ExplodeObject(Engine::SceneObject& object) {
    Engine::SceneObject* container = _explosionContainer.Get();
    auto* source = object.GetComponent<Engine::SpriteRenderer>();
    // An object that has already exploded is inactive, so a square met by two triangles at once
    // bursts only once.
    if (!object.ActiveInHierarchy() || container == nullptr || source == nullptr) {
        return;
    }
    const Engine::Transform& from = object.GetTransform();
    const glm::vec3 origin = from.Position();
    const glm::vec3 localScale = from.LocalScale();
    const float size = GetObjectSize(object);
    // Pieces fly for the whole duration and fade in its second half: with 0.5 seconds the fade
    // runs from 0.25 to 0.5.
    const float half = 0.5f * explosionDuration;
    for (int i = 0; i < explosionPiecesCount; ++i) {
        Engine::SceneObject& piece = Engine::SceneObject::Create("ExplosionPiece", container->GetTransform());
        Engine::Transform& transform = piece.GetTransform();
        transform.SetPosition(origin);
        const float variation =
            Engine::Random::Range(-explosionPieceScaleVariation, explosionPieceScaleVariation);
        // The mean of the object's x and y scale, shrunk and varied: a square of 0.8 gives 0.8 *
        // 0.16 = 0.128, and a variation of 0.2 spreads that from about 0.102 to 0.154.
        const float scale =
            0.5f * (localScale.x + localScale.y) * explosionPieceScaleFactor * (1.0f + variation);
        transform.SetLocalScale({scale, scale, 1.0f});
        auto& renderer = piece.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(source->GetSprite());
        renderer.SetColor(source->GetColor());
        renderer.SetSortingOrder(source->SortingOrder());

        glm::vec2 direction{0.0f};
        // The first eight pieces take the fixed directions, so the burst is even on all sides;
        // further pieces go in random ones.
        if (i < static_cast<int>(std::size(PIECE_DIRECTIONS))) {
            direction = PIECE_DIRECTIONS[i];
        } else {
            const glm::vec2 point = Engine::Random::InsideUnitCircle();
            // A point at the exact centre has no direction and cannot be normalized, so it falls
            // back to the right.
            direction = glm::length(point) > 0.0f ? glm::normalize(point) : glm::vec2(1.0f, 0.0f);
        }
        const float distance = size * (PIECE_DISTANCE_BASE + Engine::Random::Range(-PIECE_DISTANCE_VARIATION,
                                                                                   PIECE_DISTANCE_VARIATION));
        const glm::vec3 end = origin + glm::vec3(direction * distance, 0.0f);
        const float turn = Engine::Random::Range(-PIECE_MAX_TURN, PIECE_MAX_TURN);
        const Engine::Ref<Engine::SceneObject> flying(&piece);
        Engine::Tweens::CreateSequence()
            .Append(Engine::TransformTweens::Move(transform, end, explosionDuration)
                        .SetEase(Engine::Ease::OutQuad))
            .Join(Engine::TransformTweens::Rotate(transform, {0.0f, 0.0f, turn}, explosionDuration,
                                                  Engine::RotateMode::FastBeyond360))
            .Insert(half, Engine::RendererTweens::Fade(renderer, 0.0f, half))
            .OnComplete([flying] { DestroyLater(flying); });
    }
    // Done last, after the pieces have copied the sprite and its colour. Reappear undoes both
    // lines.
    source->SetEnabled(false);
    object.SetActive(false);
}

void Level131::ResetLevel() {
    _trianglesActive = false;
    _isBallBeingAbsorbed = false;
    const float half = 0.5f * resetFadeDuration;

    for (size_t i = 0; i < triangles.size(); ++i) {
        Engine::SceneObject* triangle = triangles[i].Get();
        if (triangle == nullptr) {
            continue;
        }
        KillTweensOn(*triangle);
        auto* renderer = triangle->GetComponent<Engine::SpriteRenderer>();
        const glm::vec3 start = _triangleInitialPositions[i];
        // A triangle still in view fades out, jumps home while clear and fades in again, each in
        // half the time, so it finishes together with the exploded ones that only fade in.
        if (triangle->ActiveSelf() && renderer != nullptr && renderer->Enabled()) {
            const Engine::Ref<Engine::SceneObject> ref(triangle);
            const Engine::Ref<Engine::SpriteRenderer> sprite(renderer);
            Engine::RendererTweens::Fade(*renderer, 0.0f, half).OnComplete([ref, sprite, start, half] {
                if (ref && sprite) {
                    ref->GetTransform().SetPosition(start);
                    Engine::RendererTweens::Fade(*sprite, 1.0f, half);
                }
            });
        } else {
            triangle->GetTransform().SetPosition(start);
            Reappear(*triangle, resetFadeDuration);
        }
    }

    for (size_t i = 0; i < squareTriggers.size(); ++i) {
        Engine::SceneObject* square = SquareOf(i);
        if (square == nullptr) {
            continue;
        }
        if (auto* dragger = square->GetComponent<Tools::Dragger>()) {
            // The drag ends first, so the pointer and the move below do not pull the square in two
            // directions.
            dragger->CancelDrag(false);
        }
        KillTweensOn(*square);
        const glm::vec3 start = _squareInitialPositions[i];
        // A square still in play slides home in view; an exploded one is placed there first and
        // then fades in.
        if (square->ActiveSelf()) {
            Engine::TransformTweens::Move(square->GetTransform(), start, resetFadeDuration)
                .SetEase(Engine::Ease::OutQuad);
        } else {
            square->GetTransform().SetPosition(start);
            Reappear(*square, resetFadeDuration);
        }
    }

    if (Engine::Transform* ball = _ballTransform.Get()) {
        // An exploded ball is still inactive here, so its jump home is not seen.
        ball->SetPosition(_ballInitialPosition);
        ball->SetLocalScale(_ballInitialScale);
        Reappear(ball->GetSceneObject(), resetFadeDuration);
    }
    // Trails start afresh from the restored places, so the way back does not count as movement.
    _ballTraceData = TraceData{_ballInitialPosition, 0.0f, false};
    _squareTraceData.clear();
    // Only trail copies are cleared here; explosion pieces destroy themselves when their flight
    // ends.
    if (Engine::SceneObject* container = _traceContainer.Get()) {
        for (Engine::Transform* trace : container->GetTransform().Children()) {
            KillTweensOn(trace->GetSceneObject());
            Engine::Destroy(trace->GetSceneObject());
        }
    }

    // The chase waits until the fades are over, so no triangle sets off before it is fully
    // visible. Positions are set once more so that it starts from the saved points.
    ExtensionMethods::WaitAndDo(*this, resetFadeDuration, [this] {
        for (size_t i = 0; i < triangles.size(); ++i) {
            if (Engine::SceneObject* triangle = triangles[i].Get()) {
                triangle->GetTransform().SetPosition(_triangleInitialPositions[i]);
            }
        }
        // A ball already on its way into the hole keeps the triangles frozen.
        if (!_isBallBeingAbsorbed && !IsOver()) {
            _trianglesActive = true;
        }
    });
}

}  // namespace Plumwick::Levels
