/*
 * Runs a puzzle in which shapes are dragged into a row of slots and the full row is checked
 * against an answer. Slot triggers record which slot a dragged shape is over, and the end of the
 * drag turns that record into a placement or sends the shape home. Two maps, shape to slot and
 * slot to shape, hold the placements and must change together. Start caches positions, rotations
 * and colours in vectors that share their index with the shape or slot lists, and the rebuild
 * after a wrong row reads them back. While that reset runs, _isResetting blocks new hovers and
 * drops.
 */
#include "game/levels/201-300/Level286/Level286.h"

#include <glm/gtc/quaternion.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/async/Routine.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// The loop returns on its first pass, so it yields the first sprite found, or null when there is
// none.
Engine::SpriteRenderer* FirstActiveSprite(Engine::SceneObject& object) {
    for (Engine::SpriteRenderer* sprite : object.GetComponentsInChildren<Engine::SpriteRenderer>()) {
        return sprite;
    }
    return nullptr;
}

// The first sprite under the slot that is not the slot's own, else the slot's own.
Engine::SpriteRenderer* InnerSprite(Engine::SceneObject& slot) {
    for (Engine::SpriteRenderer* sprite : slot.GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        if (&sprite->GetSceneObject() != &slot) {
            return sprite;
        }
    }
    return slot.GetComponent<Engine::SpriteRenderer>();
}

// The colour is taken by value, so the cached start colour a caller passes in keeps its own alpha.
Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

// Empty slots are looked for in a pass of their own, so {1, 2, -1} gives no verdict instead of a
// wrong one. A slot beyond the end of the answer counts as wrong, and a row with no slots at all
// is judged right.
std::optional<bool> Level286::Judge(const std::vector<int>& shapeBySlot,
                                    const std::vector<int>& answerBySlot) {
    for (int shape : shapeBySlot) {
        if (shape < 0) {
            return std::nullopt;
        }
    }
    for (size_t slot = 0; slot < shapeBySlot.size(); ++slot) {
        if (slot >= answerBySlot.size() || shapeBySlot[slot] != answerBySlot[slot]) {
            return false;
        }
    }
    return true;
}

// Matches by pointer and gives the position in draggers, the number that both the placed row and
// the answer use. The -1 for an unknown shape is also the mark of an empty slot, so every shape
// that can be placed must be in draggers.
int Level286::IndexOf(const Tools::Dragger* dragger) const {
    for (size_t i = 0; i < draggers.size(); ++i) {
        if (draggers[i].Get() == dragger) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Starts with every slot empty and fills in the placed ones. The keys are safe as indices because
// OnDragEnded takes them from a search through slotTriggers.
std::vector<int> Level286::ShapesBySlot() const {
    std::vector<int> shapes(slotTriggers.size(), -1);
    for (const auto& [slot, dragger] : _slotToDragger) {
        shapes[static_cast<size_t>(slot)] = IndexOf(dragger);
    }
    return shapes;
}

// Must run before anything moves or recolours the pieces, since what it reads here is what
// RebuildBoard restores. Every entry in draggers and slotTriggers has to be set, because both are
// dereferenced without a check.
void Level286::Start() {
    _startPositions.clear();
    _startRotations.clear();
    _spriteRenderers.clear();
    _startColors.clear();
    for (const Engine::Ref<Tools::Dragger>& ref : draggers) {
        Tools::Dragger& dragger = *ref;
        _startPositions.push_back(dragger.GetTransform().Position());
        _startRotations.push_back(dragger.GetTransform().Rotation());
        Engine::SpriteRenderer* sprite = FirstActiveSprite(dragger.GetSceneObject());
        _spriteRenderers.emplace_back(sprite);
        // A shape without a sprite still adds a null reference and a default colour. Skipping it
        // would shift every later entry away from its shape's index.
        _startColors.push_back(sprite != nullptr ? sprite->GetColor() : Engine::Color{});
    }
    _slotSpriteRenderers.clear();
    _slotStartColors.clear();
    _slotChildSpriteRenderers.clear();
    _slotChildStartColors.clear();
    _slotAnimationTriggers.clear();
    for (const Engine::Ref<Tools::TriggerEmitter>& ref : slotTriggers) {
        Engine::SceneObject& slot = ref->GetSceneObject();
        Engine::SpriteRenderer* own = slot.GetComponent<Engine::SpriteRenderer>();
        _slotSpriteRenderers.emplace_back(own);
        _slotStartColors.push_back(own != nullptr ? own->GetColor() : Engine::Color{});
        Engine::SpriteRenderer* inner = InnerSprite(slot);
        _slotChildSpriteRenderers.emplace_back(inner);
        _slotChildStartColors.push_back(inner != nullptr ? inner->GetColor() : Engine::Color{});
        _slotAnimationTriggers.emplace_back(slot.GetComponentInChildren<AnimationTrigger>(true));
    }
    // Bars keep their width and lose their height, so they stay unseen until the win animation
    // raises them.
    for (const Engine::Ref<Engine::SpriteRenderer>& bar : fillBackgrounds) {
        if (Engine::SpriteRenderer* sprite = bar.Get()) {
            sprite->SetSize({sprite->Size().x, 0.0f});
        }
    }

    // The lambdas copy the pointer, not the loop's reference, so they stay valid after the loop
    // moves on.
    for (const Engine::Ref<Tools::Dragger>& ref : draggers) {
        Tools::Dragger* dragger = ref.Get();
        Keep(dragger->onDragEnded.Listen([this, dragger] { OnDragEnded(*dragger); }));
    }
    for (const Engine::Ref<Tools::TriggerEmitter>& ref : slotTriggers) {
        Tools::TriggerEmitter* slot = ref.Get();
        Keep(slot->onTriggerEnter2D.Listen(
            [this, slot](Engine::Collider2D& other) { OnSlotEnter(*slot, other); }));
        Keep(slot->onTriggerExit2D.Listen(
            [this, slot](Engine::Collider2D& other) { OnSlotExit(*slot, other); }));
    }
}

// Only a shape in the middle of a drag is recorded, so one sliding home or falling through a slot
// leaves no trace. When two slots are entered in turn, the later one replaces the earlier.
void Level286::OnSlotEnter(Tools::TriggerEmitter& slot, Engine::Collider2D& other) {
    if (_isResetting) {
        return;
    }
    Tools::Dragger* dragger = other.GetSceneObject().GetComponentInParent<Tools::Dragger>();
    if (dragger != nullptr && dragger->IsDragging()) {
        _hoveredSlotByDragger[dragger] = &slot;
    }
}

void Level286::OnSlotExit(Tools::TriggerEmitter& slot, Engine::Collider2D& other) {
    Tools::Dragger* dragger = other.GetSceneObject().GetComponentInParent<Tools::Dragger>();
    const auto hovered = _hoveredSlotByDragger.find(dragger);
    // The exit counts only for the slot on record. Moving from slot 0 to slot 1 can report the
    // entry to 1 before the exit from 0, and that late exit must not wipe out slot 1.
    if (hovered != _hoveredSlotByDragger.end() && hovered->second == &slot) {
        _hoveredSlotByDragger.erase(hovered);
    }
}

void Level286::OnDragEnded(Tools::Dragger& dragger) {
    if (_isResetting) {
        return;
    }
    const auto hovered = _hoveredSlotByDragger.find(&dragger);
    if (hovered != _hoveredSlotByDragger.end()) {
        int slot = -1;
        for (size_t i = 0; i < slotTriggers.size(); ++i) {
            if (slotTriggers[i].Get() == hovered->second) {
                slot = static_cast<int>(i);
            }
        }
        // Erased only after the search above has read the slot through this iterator. Removing the
        // record also means that each drop uses up its hover.
        _hoveredSlotByDragger.erase(hovered);
        if (slot >= 0) {
            PlaceDraggerToSlot(dragger, slot);
            CheckResultIfAllSlotsFilled();
            return;
        }
    }
    // Dropped outside the slots: the shape gives up the slot it may have held, then goes back
    // home.
    ReleaseFromSlot(dragger);
    dragger.ResetPosition();
}

void Level286::ReleaseFromSlot(Tools::Dragger& dragger) {
    const auto placed = _draggerToSlot.find(&dragger);
    if (placed != _draggerToSlot.end()) {
        // The slot number lives in the entry erased on the next line, so the slot's side has to go
        // first. A shape that holds no slot passes through unchanged.
        _slotToDragger.erase(placed->second);
        _draggerToSlot.erase(placed);
    }
}

void Level286::PlaceDraggerToSlot(Tools::Dragger& dragger, int slot) {
    // Leaves the old slot first, so a shape moved from slot 0 to slot 2 is not listed in both.
    ReleaseFromSlot(dragger);
    const auto occupant = _slotToDragger.find(slot);
    if (occupant != _slotToDragger.end() && occupant->second != &dragger) {
        // Copied out before the release, which erases the map entry that occupant points to. The
        // displaced shape goes home and does not swap into the newcomer's old slot.
        Tools::Dragger* previous = occupant->second;
        ReleaseFromSlot(*previous);
        previous->ResetPosition();
    }
    _draggerToSlot[&dragger] = slot;
    _slotToDragger[slot] = &dragger;
    Kit::PlaySoundOnce(woodenBlockSetSfx);
    PlayHaptic(HapticPresetType::LightImpact);

    // Tagged shapes rest slightly off the slot's centre: with a slot at y 0.8 and the default
    // offset of -0.11, the target is 0.69.
    glm::vec3 target = slotTriggers[static_cast<size_t>(slot)]->GetTransform().Position();
    if (dragger.GetSceneObject().CompareTag(triangleTag)) {
        target.y += triangleSnapYOffset;
    }
    // The slot's animation waits for the shape to arrive, but the caller judges the row as soon as
    // this tween has been started.
    Engine::TransformTweens::Move(dragger.GetTransform(), target, snapDuration).OnComplete([this, slot] {
        if (AnimationTrigger* animation = _slotAnimationTriggers[static_cast<size_t>(slot)].Get()) {
            animation->TriggerAnimation();
        }
    });
}

// Turns the answer into shape indices so that it can be compared with ShapesBySlot. With empty
// slots left there is no verdict, and the board simply stays as it is.
void Level286::CheckResultIfAllSlotsFilled() {
    std::vector<int> answer;
    for (const Engine::Ref<Tools::Dragger>& ref : correctOrderBySlot) {
        answer.push_back(IndexOf(ref.Get()));
    }
    const std::optional<bool> verdict = Judge(ShapesBySlot(), answer);
    if (!verdict) {
        return;
    }
    if (!*verdict) {
        ResetBoardWithDrop();
        return;
    }
    SetShapesActive(false);
    PlayWinFillAnimation();
    const float bars = static_cast<float>(fillBackgrounds.empty() ? 1 : fillBackgrounds.size());
    // The time at which the last bar is full: with three bars and the defaults, 0.5 + 0.1 * 2 =
    // 0.7 s. An empty list counts as one bar, so the result never falls below a single fill. Win
    // then receives 0.7 and 2.2.
    const float fillSeconds = winFillDuration + winFillStepDelay * (bars - 1.0f);
    ExtensionMethods::WaitAndDo(*this, fillSeconds, [this] { ApplyWinSlotVisuals(); });
    Win(fillSeconds, fillSeconds + 1.5f);
}

void Level286::SetShapesActive(bool active) {
    for (const Engine::Ref<Tools::Dragger>& ref : draggers) {
        if (Tools::Dragger* dragger = ref.Get()) {
            dragger->isActive = active;
        }
    }
}

void Level286::PlayWinFillAnimation() {
    for (size_t i = 0; i < fillBackgrounds.size(); ++i) {
        Engine::SpriteRenderer* bar = fillBackgrounds[i].Get();
        if (bar == nullptr) {
            continue;
        }
        const float width = bar->Size().x;
        bar->SetSize({width, 0.0f});
        // Each bar starts one step after the one before, so with the defaults the third waits 0.2
        // s. A missing bar still uses up its step, which keeps the last delay in line with the
        // total worked out by the caller.
        Engine::RendererTweens::Size(*bar, {width, winFillTargetHeight}, winFillDuration)
            .SetDelay(static_cast<float>(i) * winFillStepDelay);
    }
}

// Runs once the bars are full. For a slot without a child sprite, the cached inner sprite is the
// slot's own, so that one takes the win colour.
void Level286::ApplyWinSlotVisuals() {
    for (size_t i = 0; i < slotTriggers.size(); ++i) {
        if (Engine::SpriteRenderer* inner = _slotChildSpriteRenderers[i].Get()) {
            inner->SetColor(winColor);
        }
        if (AnimationTrigger* animation = _slotAnimationTriggers[i].Get()) {
            animation->TriggerAnimation();
        }
    }
}

// With the defaults the tint takes 0.15 s, the drop starts then, the board is rebuilt at 2.15 s
// and play resumes at 2.65 s. resetDelay counts from the start of the drop, so it must cover the
// last shape's delay and fall, 0.1 + 0.6 = 0.7 s for three shapes. A shorter one would cut the
// fall off.
void Level286::ResetBoardWithDrop() {
    _isResetting = true;
    Kit::PlaySoundOnce(wrongLongSfx);
    PlayHaptic(HapticPresetType::Failure);
    SetShapesActive(false);
    ColorAllForFail();
    ExtensionMethods::WaitAndDo(*this, wrongColorDuration, [this] {
        DropAllShapes();
        ExtensionMethods::WaitAndDo(*this, resetDelay, [this] { RebuildBoard(); });
    });
}

void Level286::ColorAllForFail() {
    for (const Engine::Ref<Engine::SpriteRenderer>& ref : _spriteRenderers) {
        if (Engine::SpriteRenderer* sprite = ref.Get()) {
            Engine::RendererTweens::ToColor(*sprite, wrongColor, wrongColorDuration);
        }
    }
    for (const Engine::Ref<Engine::SpriteRenderer>& ref : _slotSpriteRenderers) {
        if (Engine::SpriteRenderer* sprite = ref.Get()) {
            Engine::RendererTweens::ToColor(*sprite, wrongColor, wrongColorDuration);
        }
    }
}

void Level286::DropAllShapes() {
    for (size_t i = 0; i < draggers.size(); ++i) {
        Engine::Transform& transform = draggers[i]->GetTransform();
        const float jitter = Engine::Random::Range(-randomXJitter, randomXJitter);
        const float spin = Engine::Random::Range(-randomRotZ, randomRotZ);
        const float delay = static_cast<float>(i) * fallDelay;
        // The end point is measured from the shape's home, not from its slot, so a shape also
        // drifts back towards its own column as it falls.
        const glm::vec3 end = _startPositions[i] + glm::vec3{jitter, -fallDistance, 0.0f};
        Engine::TransformTweens::Move(transform, end, fallDuration).SetDelay(delay).SetEase(dropEase);
        // glm gives Euler angles in radians, so they are converted before the spin, which is in
        // degrees, is added.
        glm::vec3 angles = glm::degrees(glm::eulerAngles(_startRotations[i]));
        angles.z += spin;
        Engine::TransformTweens::Rotate(transform, angles, fallDuration, Engine::RotateMode::FastBeyond360)
            .SetDelay(delay)
            .SetEase(dropEase);
        if (Engine::SpriteRenderer* sprite = _spriteRenderers[i].Get(); sprite != nullptr && dropFadeOut) {
            Engine::RendererTweens::Fade(*sprite, 0.0f, fallDuration).SetDelay(delay);
        }
    }
}

void Level286::RebuildBoard() {
    for (size_t i = 0; i < draggers.size(); ++i) {
        Engine::Transform& transform = draggers[i]->GetTransform();
        // Kills the fall before placing the shape. A tween still running would otherwise overwrite
        // the restored position on its next step.
        Engine::Tweens::Kill(transform);
        transform.SetPosition(_startPositions[i]);
        transform.SetRotation(_startRotations[i]);
        if (Engine::SpriteRenderer* sprite = _spriteRenderers[i].Get()) {
            // Restores the hue lost to the fail tint and starts from transparent, so the fade-in
            // looks the same whether or not the shape faded while falling.
            sprite->SetColor(WithAlpha(_startColors[i], 0.0f));
            Engine::RendererTweens::Fade(*sprite, 1.0f, shapesFadeInDuration);
        }
    }
    for (size_t i = 0; i < slotTriggers.size(); ++i) {
        if (Engine::SpriteRenderer* own = _slotSpriteRenderers[i].Get()) {
            own->SetColor(_slotStartColors[i]);
        }
        if (Engine::SpriteRenderer* inner = _slotChildSpriteRenderers[i].Get()) {
            inner->SetColor(_slotChildStartColors[i]);
        }
    }
    _draggerToSlot.clear();
    _slotToDragger.clear();
    // A hover left over from before the reset would make the next drop land in that slot, wherever
    // the shape was released.
    _hoveredSlotByDragger.clear();
    // Shapes are switched back on, and drops accepted again, only when the fade-in is over.
    ExtensionMethods::WaitAndDo(*this, shapesFadeInDuration, [this] {
        SetShapesActive(true);
        _isResetting = false;
    });
}

}  // namespace Plumwick::Levels
