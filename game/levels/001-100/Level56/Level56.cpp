/*
 * Runs a puzzle in which the dragged small piece picks up two larger ones by touching trigger
 * places on them. Start stores the home positions and listens to the places; a touch leads to
 * Attach, which reparents the larger piece and calls Check. Once both are attached, Check locks
 * the dragger and either slides the figure to its end point and wins, or goes through Fall to
 * ResetBoard, which restores the board for another try. The attached and corrected flags carry the
 * state between these steps, and the two delays before the reset have to outlast the fall's
 * tweens.
 */
#include "game/levels/001-100/Level56/Level56.h"

#include <glm/vec3.hpp>

#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/001-100/Level56/Level56_PieceTE.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_SLIDE_DELAY = 0.1f;
constexpr float WIN_SLIDE_SECONDS = 0.7f;
constexpr float FALL_DELAY = 0.3f;
constexpr float FALL_DISTANCE = 5.0f;
constexpr float FALL_SECONDS = 1.0f;
constexpr float FALL_MAX_DEGREES = 30.0f;
// Longer than FALL_SECONDS by 0.2 s, so the fall's tweens are over before ResetBoard moves the
// same sprites. Raise the two together.
constexpr float RESET_AFTER_FALL = 1.2f;

glm::vec2 LocalXY(const Engine::Transform& transform) {
    return {transform.LocalPosition().x, transform.LocalPosition().y};
}

void SetTraceEnabled(Engine::SpriteRenderer& sprite, bool enabled) {
    if (Tools::TraceMaker* trace = sprite.GetComponent<Tools::TraceMaker>()) {
        trace->SetEnabled(enabled);
    }
}

}  // namespace

glm::ivec2 Level56::GridCell(glm::vec2 local) {
    return {Engine::Mathf::RoundToInt(local.x), Engine::Mathf::RoundToInt(local.y)};
}

// Bundles pointers to this level's own members, so Attach can serve both larger pieces with one
// body and its writes land in the real flags.
Level56::Piece Level56::Second() {
    return {&secondPieceTEs, &secondPieceParent, &_secondPieceAttached, &_secondPieceCorrected};
}

Level56::Piece Level56::Third() {
    return {&thirdPieceTEs, &thirdPieceParent, &_thirdPieceAttached, &_thirdPieceCorrected};
}

void Level56::Start() {
    if (Tools::Dragger* dragger = smallPieceDragger.Get()) {
        // Taken before any drag, because ResetBoard puts the small piece and the two larger ones
        // back at these stored positions.
        _draggerStartPosition = LocalXY(dragger->GetTransform());
        Listen(dragger->onDragEnded, &Level56::OnSmallPieceDropped);
    }
    if (Engine::Transform* second = secondPieceParent.Get()) {
        _secondPieceStartPosition = LocalXY(*second);
    }
    if (Engine::Transform* third = thirdPieceParent.Get()) {
        _thirdPieceStartPosition = LocalXY(*third);
    }
    for (const bool isSecond : {true, false}) {
        for (const Engine::Ref<Level56_PieceTE>& ref : isSecond ? secondPieceTEs : thirdPieceTEs) {
            Level56_PieceTE* place = ref.Get();
            Tools::TriggerEmitter* emitter = place != nullptr ? place->TriggerEmitter.Get() : nullptr;
            if (emitter == nullptr) {
                continue;
            }
            // The callback gets its own copy of the ref and tests it again on each contact, as the
            // place may be gone by then.
            const Engine::Ref<Level56_PieceTE> placeRef = ref;
            Keep(emitter->onTriggerEnter2D.Listen([this, placeRef, isSecond](Engine::Collider2D& other) {
                // Contacts with anything but the small piece are ignored. The Piece is made here,
                // at the moment of contact, from the isSecond flag.
                if (other.GetSceneObject().CompareTag(SMALL_PIECE_TAG) && placeRef.Get() != nullptr) {
                    Attach(isSecond ? Second() : Third(), *placeRef);
                }
            }));
        }
    }
}

void Level56::OnSmallPieceDropped() {
    Tools::Dragger* dragger = smallPieceDragger.Get();
    if (dragger == nullptr) {
        return;
    }
    Engine::Transform& small = dragger->GetTransform();
    _smallGridCurrentPosition = GridCell(LocalXY(small));
    // Moves the piece to the centre of its cell and keeps its z: a drop at (-0.6, -1.4) ends at
    // (-1, -1). Attached pieces are its children and move with it.
    small.SetLocalPosition({static_cast<float>(_smallGridCurrentPosition.x),
                            static_cast<float>(_smallGridCurrentPosition.y), small.LocalPosition().z});
}

// Reached from a trigger contact, so it can run in the middle of a drag, before the small piece
// has snapped to a cell.
void Level56::Attach(const Piece& piece, Level56_PieceTE& place) {
    Tools::Dragger* dragger = smallPieceDragger.Get();
    Engine::Transform* parent = piece.parent->Get();
    if (dragger == nullptr || parent == nullptr) {
        return;
    }
    // Sticks once: its other places go quiet until the reset.
    for (const Engine::Ref<Level56_PieceTE>& ref : *piece.places) {
        if (Tools::TriggerEmitter* emitter = ref.Get() != nullptr ? ref->TriggerEmitter.Get() : nullptr) {
            emitter->isActive = false;
        }
    }
    parent->SetParent(&dragger->GetTransform(), false);
    // Relative to the small piece, so the larger one sits exactly right even if the contact came
    // off the grid. With an offset of (-1.5, 0) its centre is 1.5 units to the left of the small
    // piece.
    parent->SetLocalPosition(place.AttachedLocalPosition);
    *piece.attached = true;
    *piece.corrected = place.isTrueAttachPlace;
    Engine::Audio::PlaySound(switchSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    Check();
}

void Level56::Check() {
    // Attach calls this after each piece, so the first attachment ends here and only the second is
    // judged.
    if (!_secondPieceAttached || !_thirdPieceAttached) {
        return;
    }
    Tools::Dragger* dragger = smallPieceDragger.Get();
    if (dragger == nullptr) {
        return;
    }
    // The second contact may come while the piece is still held, so the drag is switched off and
    // cancelled before anything else moves it. On a loss ResetBoard turns it on again.
    dragger->isActive = false;
    dragger->CancelDrag(false);
    if (_secondPieceCorrected && _thirdPieceCorrected) {
        // Refs instead of raw pointers, because the slide starts after a delay and either object
        // may be gone by then. Moving the small piece carries the whole figure, since both larger
        // pieces are its children.
        const Engine::Ref<Engine::Transform> small(&dragger->GetTransform());
        const Engine::Ref<Engine::Transform> end = zeroEndPointTransform;
        ExtensionMethods::WaitAndDo(*this, WIN_SLIDE_DELAY, [small, end] {
            if (small.Get() != nullptr && end.Get() != nullptr) {
                Engine::TransformTweens::Move(*small, end->Position(), WIN_SLIDE_SECONDS);
            }
        });
        // The slide ends 0.1 + 0.7 = 0.8 s from now, the same value as the first argument.
        Win(0.8f, 1.8f);
        return;
    }
    ExtensionMethods::WaitAndDo(*this, FALL_DELAY, [this] { Fall(); });
}

void Level56::Fall() {
    for (const Engine::Ref<Engine::SpriteRenderer>& ref : fallingTransforms) {
        Engine::SpriteRenderer* sprite = ref.Get();
        if (sprite == nullptr) {
            continue;
        }
        // Off before the tween starts, so the falling sprite leaves no trace behind it.
        SetTraceEnabled(*sprite, false);
        Engine::Transform& transform = sprite->GetTransform();
        // The sprite moves inside its parent, and the parents stay where they are. ResetBoard
        // depends on this: it undoes the two levels separately.
        Engine::TransformTweens::LocalMove(
            transform, transform.LocalPosition() - glm::vec3(0.0f, FALL_DISTANCE, 0.0f), FALL_SECONDS)
            .SetEase(Engine::Ease::InOutQuad);
        // Drawn anew for each sprite, so the parts tilt by different angles between -30 and 30
        // degrees.
        const float angle = Engine::Random::Range(-FALL_MAX_DEGREES, FALL_MAX_DEGREES);
        Engine::TransformTweens::LocalRotate(transform, {0.0f, 0.0f, angle}, FALL_SECONDS)
            .SetEase(Engine::Ease::InOutQuad);
        Engine::RendererTweens::Fade(*sprite, 0.0f, FALL_SECONDS);
    }
    ExtensionMethods::WaitAndDo(*this, RESET_AFTER_FALL, [this] { ResetBoard(); });
}

void Level56::ResetBoard() {
    _secondPieceAttached = _thirdPieceAttached = false;
    _secondPieceCorrected = _thirdPieceCorrected = false;
    Engine::Transform* board = boardParentTransform.Get();
    Tools::Dragger* dragger = smallPieceDragger.Get();
    if (dragger != nullptr) {
        // Local positions were stored relative to the board, so the parent has to be the board
        // again for them to mean the same place.
        dragger->GetTransform().SetParent(board, false);
        dragger->GetTransform().SetLocalPosition({_draggerStartPosition.x, _draggerStartPosition.y, 0.0f});
        _smallGridCurrentPosition = GridCell(_draggerStartPosition);
    }
    for (const std::vector<Engine::Ref<Level56_PieceTE>>* places : {&secondPieceTEs, &thirdPieceTEs}) {
        for (const Engine::Ref<Level56_PieceTE>& ref : *places) {
            if (Tools::TriggerEmitter* emitter = ref.Get() != nullptr ? ref->TriggerEmitter.Get() : nullptr) {
                // Attach silenced these; without this no piece could be picked up in the next try.
                emitter->isActive = true;
            }
        }
    }
    const std::pair<Engine::Ref<Engine::Transform>*, glm::vec2> pieces[] = {
        {&secondPieceParent, _secondPieceStartPosition}, {&thirdPieceParent, _thirdPieceStartPosition}};
    for (const auto& [ref, start] : pieces) {
        if (Engine::Transform* piece = ref->Get()) {
            piece->SetParent(board, false);
            piece->SetLocalPosition({start.x, start.y, 0.0f});
        }
    }
    for (const Engine::Ref<Engine::SpriteRenderer>& ref : fallingTransforms) {
        Engine::SpriteRenderer* sprite = ref.Get();
        if (sprite == nullptr) {
            continue;
        }
        SetTraceEnabled(*sprite, true);
        Engine::Transform& transform = sprite->GetTransform();
        // Adds back the exact distance of the fall: a sprite that began at y = 0 is now at -5 and
        // returns to 0. This holds only once the tween has finished.
        transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(0.0f, FALL_DISTANCE, 0.0f));
        // The identity rotation; glm's constructor takes w first.
        transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        Engine::Color color = sprite->GetColor();
        color.a = 1.0f;
        sprite->SetColor(color);
    }
    if (dragger != nullptr) {
        // Last of all, so dragging opens again only on a restored board.
        dragger->isActive = true;
    }
}

}  // namespace Plumwick::Levels
