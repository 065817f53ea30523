/*
 * Runs a puzzle in which a number tile is dragged onto a drop area and its text is put into an
 * input field and compared with the answer. Trigger events keep each tile's current target, the
 * end of a drag either sends the tile home or shrinks it into the target, and the finished shrink
 * decides between win and fail. A fail locks the draggers, flashes the parts, and later clears the
 * field and resets the tiles. The ended flag is shared by these steps and stops late callbacks
 * after a win.
 */
#include "game/levels/101-200/Level193/Level193.h"

#include "core/UI/InputFieldDropAnimation.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/InputField.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// The flash colour at the part's own alpha.
Engine::Color KeepingAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

// Needs the position and scale recorded at the start. The tile jumps home at once and then grows
// to its old size over half a second, which brings back a tile shrunk to zero by a drop.
void Level193::DragableCharacter::Reset() {
    TargetTransform = nullptr;
    Tools::Dragger* dragger = Dragger.Get();
    if (dragger == nullptr) {
        return;
    }
    Engine::Transform& tile = dragger->GetTransform();
    tile.SetPosition(StartPosition);
    Engine::TransformTweens::Scale(tile, StartScale, 0.5f);
    // Undoes the lock set by a fail, tile by tile.
    dragger->isActive = true;
}

// The handlers keep references to the list's elements, so the list must not be resized or
// reordered once they are subscribed.
void Level193::Start() {
    for (DragableCharacter& tile : _draggableCharacters) {
        if (Tools::Dragger* dragger = tile.Dragger.Get()) {
            tile.StartPosition = dragger->GetTransform().Position();
            tile.StartScale = dragger->GetTransform().LocalScale();
            dragger->onDragEnded.Subscribe([this, &tile] { OnDragEnd(tile); });
        }
        if (Tools::TriggerEmitter* trigger = tile.TriggerEmitter.Get()) {
            trigger->onTriggerEnter2D.Subscribe(
                [this, &tile](Engine::Collider2D& other) { OnDragTriggerEnter2D(other, tile); });
            trigger->onTriggerExit2D.Subscribe(
                [this, &tile](Engine::Collider2D& other) { OnDragTriggerExit2D(other, tile); });
        }
    }
}

void Level193::OnDragTriggerEnter2D(Engine::Collider2D& other, DragableCharacter& tile) {
    if (!_isLevelEnded && other.GetSceneObject().CompareTag(DROP_AREA_TAG)) {
        tile.TargetTransform = &other.GetSceneObject();
    }
}

void Level193::OnDragTriggerExit2D(Engine::Collider2D& other, DragableCharacter& tile) {
    if (!_isLevelEnded && other.GetSceneObject().CompareTag(DROP_AREA_TAG)) {
        // With the target gone, a release outside the area sends the tile home.
        tile.TargetTransform = nullptr;
    }
}

void Level193::OnDragEnd(DragableCharacter& tile) {
    if (_isLevelEnded) {
        return;
    }
    const Engine::SceneObject* target = tile.TargetTransform.Get();
    Tools::Dragger* dragger = tile.Dragger.Get();
    if (target == nullptr || dragger == nullptr) {
        tile.Reset();
        return;
    }
    Engine::Transform& transform = dragger->GetTransform();
    Engine::TransformTweens::Move(transform, target->GetTransform().Position(), DROP_SECONDS)
        .SetEase(Engine::Ease::Linear);
    // Runs as long as the move beside it, so its completion stands for both: the tile has arrived
    // and is small.
    Engine::TransformTweens::Scale(transform, DROPPED_SCALE, DROP_SECONDS)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this, &tile] { OnTileDropped(tile); });
}

void Level193::OnTileDropped(DragableCharacter& tile) {
    // Asked again because another tile may have won while this one was still moving.
    if (_isLevelEnded) {
        return;
    }
    Engine::InputField* field = _inputField.Get();
    const Engine::TextRenderer* number = tile.NumberText.Get();
    if (field != nullptr && number != nullptr) {
        field->SetText(number->Text());
    }
    if (Tools::Dragger* dragger = tile.Dragger.Get()) {
        dragger->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
    // Compares what the field now holds, not the tile's text directly.
    if (field != nullptr && field->Text() == _answer) {
        // Set before the win sequence, so that drops and resets still pending find it and stop.
        _isLevelEnded = true;
        LevelComplete();
        return;
    }
    HandleFail();
}

// The sound, haptic, lock and flash happen at once; clearing the field and resetting the tiles
// follow on separate timers.
void Level193::HandleFail() {
    Kit::PlaySoundOnce(wrongSFX);
    PlayHaptic(HapticPresetType::Warning);
    SetDraggersActive(false);
    FailAnimation(1.0f);
    ExtensionMethods::WaitAndDo(*this, LETTERS_DROP_AFTER, [this] {
        if (InputFieldDropAnimation* drop = _inputFieldDropAnimation.Get()) {
            // Comes before the clear, as afterwards the field would have no text left when its
            // letters are told to fall.
            drop->DropLetters();
        }
        if (Engine::InputField* field = _inputField.Get()) {
            field->SetText("");
        }
    });
    ExtensionMethods::WaitAndDo(*this, RESET_AFTER, [this] {
        // A win in the meantime cancels the reset and leaves the tiles locked.
        if (_isLevelEnded) {
            return;
        }
        Kit::PlaySoundOnce(resetSFX);
        for (DragableCharacter& tile : _draggableCharacters) {
            tile.Reset();
        }
    });
}

// The time is for one direction: two yoyo loops go to the fail colour and back, so 1 second gives
// a 2 second flash ending on the starting colour. Objects with neither a sprite nor a text are
// passed over.
void Level193::FailAnimation(float seconds) {
    for (const Engine::Ref<Engine::SceneObject>& part : _failTurnRedSprites) {
        Engine::SceneObject* object = part.Get();
        if (object == nullptr) {
            continue;
        }
        if (Engine::SpriteRenderer* sprite = object->GetComponent<Engine::SpriteRenderer>()) {
            Engine::RendererTweens::ToColor(*sprite, KeepingAlpha(_failColor, sprite->GetColor().a), seconds)
                .SetLoops(2, Engine::LoopType::Yoyo);
        } else if (Engine::TextRenderer* text = object->GetComponent<Engine::TextRenderer>()) {
            Engine::RendererTweens::ToColor(*text, KeepingAlpha(_failColor, text->GetColor().a), seconds)
                .SetLoops(2, Engine::LoopType::Yoyo);
        }
    }
}

void Level193::LevelComplete() {
    SetDraggersActive(false);
    for (const Engine::Ref<Engine::SpriteRenderer>& sprite : _endDestorySprites) {
        if (Engine::SpriteRenderer* renderer = sprite.Get()) {
            Engine::RendererTweens::Fade(*renderer, 0.0f, 0.5f);
        }
    }
    if (Engine::InputField* field = _inputField.Get()) {
        // Copied into the callback, which therefore does not reach through the level. The group is
        // looked up again there, since it may be gone when the first move ends.
        Engine::Ref<Engine::SceneObject> group = _staticObjectsTS;
        const glm::vec3 end = _endPositionForStaticObjects;
        // The field takes 0.5 seconds to reach local y 0 and the group then 0.3 more, 0.8 in all.
        // Without a field the group does not move.
        Engine::TransformTweens::LocalMoveY(field->GetTransform(), 0.0f, 0.5f).OnComplete([group, end] {
            if (Engine::SceneObject* moved = group.Get()) {
                Engine::TransformTweens::Move(moved->GetTransform(), end, 0.3f);
            }
        });
    }
    Win(0.5f, 2.0f);
}

void Level193::SetDraggersActive(bool active) {
    for (DragableCharacter& tile : _draggableCharacters) {
        if (Tools::Dragger* dragger = tile.Dragger.Get()) {
            dragger->isActive = active;
        }
    }
}

}  // namespace Plumwick::Levels
