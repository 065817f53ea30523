/*
 * Runs a level where balls are dragged onto a left or right side and a button submits the split.
 * While a ball is dragged, trigger events keep its curSide up to date; on release it takes the
 * first free slot of that side. Submitting counts the balls in slots: a right count bursts the
 * balls left outside and wins, a wrong one shakes everything and sends it home. A ball's curSide
 * and index and the two occupied arrays describe the same placement, so they have to change
 * together.
 */
#include "game/levels/001-100/Level96/Level96.h"

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// Compared with a squared length, so it stands for a distance of 0.01.
constexpr float CENTRED_SQUARED = 0.0001f;

// A ball is moved through the transform of its trigger. Null means it has no trigger, and callers
// skip such a ball.
Engine::Transform* TransformOf(const Level96::BallData& ball) {
    Tools::TriggerEmitter* trigger = ball.trigger.Get();
    return trigger != nullptr ? &trigger->GetTransform() : nullptr;
}

bool IsDragging(const Level96::BallData& ball) {
    const Tools::Dragger* dragger = ball.dragger.Get();
    return dragger != nullptr && dragger->IsDragging();
}

// Switches off the ball's own sprite and that of its first child, not the object itself, so the
// burst pieces under the second child can still be seen.
void ShowBall(const Level96::BallData& ball, bool shown) {
    for (const Engine::Ref<Engine::SpriteRenderer>& sprite : {ball.srSelf, ball.srChild0}) {
        if (Engine::SpriteRenderer* renderer = sprite.Get()) {
            renderer->SetEnabled(shown);
        }
    }
}

}  // namespace

// The start state has to be cached first, because the reset writes those cached parents and
// positions back into the balls.
void Level96::Start() {
    CacheStartState();
    BindListenersOnce();
    ResetToStartStateInstant();
}

void Level96::CacheStartState() {
    for (BallData& ball : balls) {
        Engine::Transform* transform = TransformOf(ball);
        if (transform == nullptr) {
            continue;
        }
        ball.startParent = transform->Parent();
        ball.startLocalPos = transform->LocalPosition();
        ball.srSelf = transform->GetSceneObject().GetComponent<Engine::SpriteRenderer>();
        // Child 0 carries a sprite that belongs to the ball's look; child 1, if there is one,
        // holds the burst pieces.
        ball.srChild0 = transform->ChildCount() > 0
                            ? transform->GetChild(0).GetSceneObject().GetComponent<Engine::SpriteRenderer>()
                            : nullptr;
    }
}

// The flag keeps a second call from subscribing again, which would make one click run the check
// twice.
void Level96::BindListenersOnce() {
    if (listenersBound) {
        return;
    }
    listenersBound = true;
    if (Tools::Toucher* submit = submitBtn.Get()) {
        submit->onClick.Subscribe(*this, &Level96::OnSubmitClicked);
    }
    // The handlers capture the index and not a reference to the ball, so they survive a move of
    // the vector's storage but depend on the balls keeping their order.
    for (size_t i = 0; i < balls.size(); ++i) {
        Tools::TriggerEmitter* trigger = balls[i].trigger.Get();
        Tools::Dragger* dragger = balls[i].dragger.Get();
        if (trigger == nullptr || dragger == nullptr) {
            continue;
        }
        trigger->onTriggerEnter2D.Subscribe(
            [this, i](Engine::Collider2D& other) { OnBallEntered(i, other); });
        trigger->onTriggerExit2D.Subscribe([this, i](Engine::Collider2D& other) { OnBallExited(i, other); });
        dragger->onDragEnded.Subscribe([this, i] { OnBallReleased(i); });
    }
}

void Level96::OnBallEntered(size_t ball, Engine::Collider2D& other) {
    BallData& data = balls[ball];
    // Balls also cross the zones when the level moves them, for instance on the way home; only a
    // ball in the player's hand may change sides.
    if (!IsDragging(data)) {
        return;
    }
    if (other.GetSceneObject().CompareTag(LEFT_TAG)) {
        data.curSide = LEFT;
    } else if (other.GetSceneObject().CompareTag(RIGHT_TAG)) {
        data.curSide = RIGHT;
    }
}

void Level96::OnBallExited(size_t ball, Engine::Collider2D& other) {
    BallData& data = balls[ball];
    if (!IsDragging(data)) {
        return;
    }
    // Just the zone the ball currently belongs to counts; leaving the other one changes nothing.
    const bool leftOwn = other.GetSceneObject().CompareTag(LEFT_TAG) && data.curSide == LEFT;
    const bool rightOwn = other.GetSceneObject().CompareTag(RIGHT_TAG) && data.curSide == RIGHT;
    if (leftOwn || rightOwn) {
        // Has to come before curSide is cleared, since FreeSlot picks the left or right array by
        // it.
        FreeSlot(data);
        data.curSide = NO_SIDE;
    }
}

void Level96::FreeSlot(BallData& ball) {
    if (ball.HasSlot()) {
        (ball.curSide == LEFT ? leftOccupied : rightOccupied)[static_cast<size_t>(ball.index)] = false;
    }
    // Done with or without a slot, so a ball that was turned away with SIDE_FULL is also ready for
    // a new try.
    ball.index = NO_SLOT;
}

// A ball released outside both zones has NO_SIDE and is left alone here.
void Level96::OnBallReleased(size_t ball) {
    BallData& data = balls[ball];
    if (data.curSide == LEFT) {
        PlaceBall(data, leftPositions, leftOccupied, leftTransform.Get());
    } else if (data.curSide == RIGHT) {
        PlaceBall(data, rightPositions, rightOccupied, rightTransform.Get());
    }
}

void Level96::PlaceBall(BallData& ball, const std::vector<Engine::Ref<Engine::Transform>>& slots,
                        std::array<bool, SLOTS_PER_SIDE>& occupied, Engine::Transform* parent) {
    Engine::Transform* transform = TransformOf(ball);
    if (transform == nullptr) {
        return;
    }
    const auto settle = [&](int index) {
        // The parent comes first: the slot's local position is meant within that parent, and set
        // earlier it would be measured in the old one.
        transform->SetParent(parent, true);
        const size_t slot = static_cast<size_t>(index);
        // If the list has fewer entries than SLOTS_PER_SIDE, or an entry is empty, the ball still
        // takes the slot and the parent but is not moved.
        if (slot < slots.size() && slots[slot].Get() != nullptr) {
            transform->SetLocalPosition(slots[slot]->LocalPosition());
        }
    };
    // A ball dragged about without leaving its zone still owns its slot, so it goes back there
    // with no sound and no new flag.
    if (ball.HasSlot()) {
        settle(ball.index);
        return;
    }
    Kit::PlaySoundOnce(button_Click_SFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    // Takes the lowest free index: with slots 0 and 2 taken, the ball gets 1, so gaps left by
    // removed balls are filled first.
    for (int i = 0; i < SLOTS_PER_SIDE; ++i) {
        if (!occupied[static_cast<size_t>(i)]) {
            occupied[static_cast<size_t>(i)] = true;
            ball.index = i;
            settle(i);
            if (AnimationTrigger* place = ball.placeAnimation.Get()) {
                place->TriggerAnimation();
            }
            return;
        }
    }
    // No slot was free: the ball keeps its parent, its position and its side.
    ball.index = SIDE_FULL;
}

void Level96::OnSubmitClicked() {
    if (AnimationTrigger* ring = btnRing.Get()) {
        // Stopping first lets the ring start over when the button is pressed again while it still
        // plays.
        ring->StopAnimation(false);
        ring->TriggerAnimation();
    }
    CheckWin();
}

void Level96::CheckWin() {
    int left = 0;
    int right = 0;
    for (const BallData& ball : balls) {
        if (ball.HasSlot()) {
            left += ball.curSide == LEFT ? 1 : 0;
            right += ball.curSide == RIGHT ? 1 : 0;
        }
    }
    // An empty list is turned down before the counts are judged, so a level without balls cannot
    // be won.
    if (balls.empty() || !IsRightCount(left, right)) {
        ResetToStartStateWithShake();
        return;
    }
    for (const BallData& ball : balls) {
        Engine::Transform* transform = TransformOf(ball);
        // Only balls on no side burst; those placed on a side stay as they are.
        if (ball.curSide != NO_SIDE || transform == nullptr) {
            continue;
        }
        ShowBall(ball, false);
        // A ball without a second child has no pieces to throw and simply disappears.
        if (transform->ChildCount() > 1) {
            InitExplosion(transform->GetChild(1));
        }
    }
    Win(0.5f, 2.0f);
}

// The lists are shared by all bursts and refilled for each ball. The tweens of an earlier ball go
// on regardless, as they hold their own references to its pieces.
void Level96::InitExplosion(Engine::Transform& piecesRoot) {
    root = &piecesRoot;
    pieces.clear();
    pieceSprites.clear();
    pieceStartPos.clear();
    for (Engine::Transform* piece : piecesRoot.Children()) {
        pieces.emplace_back(piece);
        pieceSprites.emplace_back(piece->GetSceneObject().GetComponent<Engine::SpriteRenderer>());
        // The three lists are read by one index, so a piece without a sprite still gets its entry
        // in each.
        pieceStartPos.push_back(piece->LocalPosition());
    }
    ResetPieces();
    Explode();
}

void Level96::ResetPieces() {
    Engine::Transform* pieceRoot = root.Get();
    for (size_t i = 0; i < pieces.size(); ++i) {
        Engine::Transform* piece = pieces[i].Get();
        if (piece == nullptr) {
            continue;
        }
        piece->SetParent(pieceRoot, true);
        piece->SetLocalPosition(pieceStartPos[i]);
        // The identity rotation, with w first as in glm's quaternion constructor.
        piece->SetLocalRotation({1.0f, 0.0f, 0.0f, 0.0f});
        if (Engine::SpriteRenderer* sprite = pieceSprites[i].Get()) {
            // Only the alpha goes back to 1, so each piece keeps its own tint.
            Engine::Color color = sprite->GetColor();
            color.a = 1.0f;
            sprite->SetColor(color);
        }
        piece->GetSceneObject().SetActive(true);
    }
}

void Level96::Explode() {
    Engine::Transform* pieceRoot = root.Get();
    if (pieceRoot == nullptr) {
        return;
    }
    // Taken before the loop and in scene space, like the positions of the pieces once they are
    // detached.
    const glm::vec3 centre = pieceRoot->Position();
    for (size_t i = 0; i < pieces.size(); ++i) {
        Engine::Transform* piece = pieces[i].Get();
        if (piece == nullptr) {
            continue;
        }
        piece->SetParent(nullptr, true);
        const glm::vec3 position = piece->Position();
        glm::vec2 direction{position.x - centre.x, position.y - centre.y};
        // A piece at offset (0.3, 0.4) flies along (0.6, 0.8). One right at the centre has no
        // direction and normalizing it would divide by zero, so it takes a fixed one; piece 5 uses
        // entry 5 % 4 = 1.
        direction =
            glm::dot(direction, direction) < CENTRED_SQUARED ? FIXED_DIR[i % 4] : glm::normalize(direction);
        // Move, turn and fade run side by side over the same duration, so the piece is fully faded
        // as it arrives.
        Engine::Sequence flight =
            Engine::Tweens::CreateSequence()
                .Append(Engine::TransformTweens::Move(
                    *piece, position + glm::vec3(direction, 0.0f) * explosionDistance, duration))
                .Join(Engine::TransformTweens::Rotate(*piece, {0.0f, 0.0f, FIXED_Z_ROT[i % 4]}, duration,
                                                      Engine::RotateMode::FastBeyond360));
        if (Engine::SpriteRenderer* sprite = pieceSprites[i].Get()) {
            flight.Join(Engine::RendererTweens::Fade(*sprite, 0.0f, duration));
        }
        // The end of the flight comes later, when the piece may be gone; the reference is asked
        // again instead of keeping a plain pointer.
        const Engine::Ref<Engine::Transform> flying(piece);
        flight.OnComplete([flying] {
            if (Engine::Transform* done = flying.Get()) {
                done->GetSceneObject().SetActive(false);
            }
        });
        flight.SetTarget(*piece);
    }
    if (auto* sprite = pieceRoot->GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
        sprite->SetEnabled(false);
    }
}

// Clears the side flags and nothing else; the callers reset the balls' own records themselves.
void Level96::ClearOccupied() {
    leftOccupied.fill(false);
    rightOccupied.fill(false);
}

void Level96::ResetToStartStateWithShake() {
    // Ends a reset still under way, so its remaining callbacks do not run into the new one.
    resetSeq.Kill();
    if (Tools::Toucher* submit = submitBtn.Get()) {
        // Off until the balls are back, so a half-finished reset cannot be submitted.
        submit->isActive = false;
    }
    // Remembers where each ball stood when the check failed. A ball without a transform gets a
    // zero entry to keep the indexes in step with balls.
    std::vector<glm::vec3> heldAt;
    for (BallData& ball : balls) {
        for (const Engine::Ref<AnimationTrigger>& drop : ball.DropAnimationTriggers) {
            if (AnimationTrigger* trigger = drop.Get()) {
                trigger->TriggerAnimation();
            }
        }
        ball.ResetData();
        const Engine::Transform* transform = TransformOf(ball);
        heldAt.push_back(transform != nullptr ? transform->Position() : glm::vec3(0.0f));
    }
    const Engine::Ref<Level96> self(this);
    // Shake, send the balls home, free the slots, wait for the slide and a little longer, then
    // allow submitting again. The callbacks outlive this call, so they hold copies: a reference to
    // the level, checked before use, and the list of positions.
    resetSeq =
        Engine::Tweens::CreateSequence()
            .AppendInterval(shakeDuration)
            .AppendCallback([self, heldAt] {
                Level96* level = self.Get();
                if (level == nullptr) {
                    return;
                }
                // Indexes heldAt by ball, so the list of balls must not grow during the shake.
                for (size_t i = 0; i < level->balls.size(); ++i) {
                    const BallData& ball = level->balls[i];
                    Engine::Transform* transform = TransformOf(ball);
                    if (transform == nullptr) {
                        continue;
                    }
                    // Back under the old parent first, then to the remembered spot, so the slide
                    // to startLocalPos begins where the player left the ball and ends in the right
                    // space.
                    transform->SetParent(ball.startParent.Get(), true);
                    transform->SetPosition(heldAt[i]);
                    ShowBall(ball, true);
                    Engine::TransformTweens::LocalMove(*transform, ball.startLocalPos, level->returnDuration);
                }
            })
            .AppendCallback([self] {
                if (Level96* level = self.Get()) {
                    level->ClearOccupied();
                }
            })
            .AppendInterval(returnDuration + reEnableDelay)
            .AppendCallback([self] {
                Level96* level = self.Get();
                if (level != nullptr && level->submitBtn.Get() != nullptr) {
                    level->submitBtn->isActive = true;
                }
            });
    resetSeq.SetTarget(*this);
    Kit::PlaySoundOnce(wrong_Shake_SFX);
    PlayHaptic(HapticPresetType::Failure);
    // Runs on a timer of its own beside resetSeq, so killing that sequence does not cancel it.
    Engine::Tweens::DelayedCall(RETURN_POINT_DELAY, [self] {
        Level96* level = self.Get();
        if (level == nullptr) {
            return;
        }
        for (const BallData& ball : level->balls) {
            if (Tools::Dragger* dragger = ball.dragger.Get()) {
                dragger->UpdateAutoResetPosition();
            }
        }
    }).SetTarget(*this);
}

// The same return as the one with the shake, but within a single call: no slide, no sound, and the
// button works again at the end.
void Level96::ResetToStartStateInstant() {
    resetSeq.Kill();
    if (Tools::Toucher* submit = submitBtn.Get()) {
        submit->isActive = false;
    }
    ClearOccupied();
    for (BallData& ball : balls) {
        if (Engine::Transform* transform = TransformOf(ball)) {
            // A slide still running would keep moving the ball after it has been put back, so its
            // tweens end first.
            Engine::Tweens::Kill(*transform, true);
            transform->SetParent(ball.startParent.Get(), false);
            transform->SetLocalPosition(ball.startLocalPos);
        }
        ball.ResetData();
    }
    if (Tools::Toucher* submit = submitBtn.Get()) {
        submit->isActive = true;
    }
}

}  // namespace Plumwick::Levels
