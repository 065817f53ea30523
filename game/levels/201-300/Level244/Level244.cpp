/*
 * Runs a board where dragged pieces are dropped on cells so that no column repeats a colour and no
 * row repeats a shape. Trigger events keep track of the cell under the dragged piece, and the end
 * of a drag places the piece there or sends it back. Two maps describe the board, one from cell to
 * content and one from piece to cell, and must be changed together. After each placement the board
 * is checked: a conflict blows up the placed pieces and returns them after a wait, and a full
 * board without conflict wins.
 */
#include "game/levels/201-300/Level244/Level244.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// Compared with a squared distance, so it allows colours to be about 0.00001 apart. That absorbs
// float rounding, while one step of an 8-bit channel, about 0.004, squares to 0.000015 and still
// counts as different.
constexpr float SAME_COLOR_EPSILON = 1e-10f;
constexpr int PLACED_ORDER = 1;
constexpr int RESTING_ORDER = 0;

bool SameColor(const Engine::Color& a, const Engine::Color& b) {
    const float dr = a.r - b.r;
    const float dg = a.g - b.g;
    const float db = a.b - b.b;
    const float da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < SAME_COLOR_EPSILON;
}

// Depth first, children in order; the object itself is not a candidate.
Engine::SceneObject* FirstTaggedDescendant(const Engine::Transform& parent, std::string_view tag) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Engine::Transform& child = parent.GetChild(i);
        if (child.GetSceneObject().CompareTag(tag)) {
            return &child.GetSceneObject();
        }
        if (Engine::SceneObject* found = FirstTaggedDescendant(child, tag)) {
            return found;
        }
    }
    return nullptr;
}

// Looks at inactive children too and falls back to white, so two pieces without any sprite would
// count as the same colour.
Engine::Color ColorOf(const Tools::Dragger& piece) {
    if (const Engine::SpriteRenderer* sprite =
            piece.GetSceneObject().GetComponentInChildren<Engine::SpriteRenderer>(true)) {
        return sprite->GetColor();
    }
    return Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

// Inactive children too, so a piece's hidden parts keep its order when they show.
void SetSortingOrder(const Tools::Dragger& piece, int order) {
    for (Engine::SpriteRenderer* sprite :
         piece.GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        sprite->SetSortingOrder(order);
    }
}

void SetTrace(const Tools::Dragger& piece, bool enabled) {
    if (Tools::TraceMaker* trace = piece.GetSceneObject().GetComponent<Tools::TraceMaker>()) {
        trace->SetEnabled(enabled);
    }
}

}  // namespace

// Compares each pair of filled cells once, as j starts just after i. The remainder gives the
// column and the quotient the row: if GridSize were 4, cells 1 and 5 would share column 1 and be
// compared by colour, and cells 4 and 5 would share row 1 and be compared by shape.
Level244::BoardState Level244::CheckBoardState(const std::map<int, CellContent>& grid, int cellCount) {
    BoardState state;
    for (auto i = grid.begin(); i != grid.end(); ++i) {
        for (auto j = std::next(i); j != grid.end(); ++j) {
            if (i->first % GridSize == j->first % GridSize && SameColor(i->second.color, j->second.color)) {
                state.conflict = true;
            }
            if (i->first / GridSize == j->first / GridSize && i->second.shape == j->second.shape) {
                state.conflict = true;
            }
        }
    }
    // A full board with a conflict is not complete, so a caller never sees both flags set.
    state.complete = static_cast<int>(grid.size()) == cellCount && !state.conflict;
    return state;
}

// Gives -1 for a piece that is not on the board.
int Level244::CellOf(const Tools::Dragger& piece) const {
    for (const auto& [index, cell] : draggerToCell) {
        if (draggers[index].Get() == &piece) {
            return cell;
        }
    }
    return -1;
}

void Level244::Start() {
    draggerInitialPositions.clear();
    for (const Engine::Ref<Tools::Dragger>& dragger : draggers) {
        // A missing piece still gets an entry, which keeps this list in step with draggers for
        // ReturnPieces.
        draggerInitialPositions.push_back(dragger ? dragger->InitialPosition() : glm::vec3(0.0f));
    }
    gridCellTriggers.clear();
    if (const Engine::SceneObject* parent = gridParent.Get()) {
        const Engine::Transform& transform = parent->GetTransform();
        for (int i = 0; i < transform.ChildCount(); ++i) {
            Tools::TriggerEmitter* emitter =
                transform.GetChild(i).GetSceneObject().GetComponent<Tools::TriggerEmitter>();
            if (emitter == nullptr) {
                continue;
            }
            // Cells are numbered by the emitters found, not by child position: if child 1 had
            // none, child 2 would become cell 1. Rows and columns follow from this number, so the
            // order of the children under gridParent matters.
            const size_t cell = gridCellTriggers.size();
            gridCellTriggers.emplace_back(emitter);
            emitter->onTriggerEnter2D.Subscribe(
                [this, cell](Engine::Collider2D& other) { OnGridCellTriggerEnter(cell, other); });
            emitter->onTriggerExit2D.Subscribe(
                [this, cell](Engine::Collider2D&) { OnGridCellTriggerExit(cell); });
        }
    }
    for (size_t i = 0; i < draggers.size(); ++i) {
        if (Tools::Dragger* dragger = draggers[i].Get()) {
            dragger->onDragStarted.Subscribe([this, i] { OnDragStarted(i); });
            dragger->onDragEnded.Subscribe([this, i] { OnDragEnded(i); });
        }
    }
}

void Level244::OnGridCellTriggerEnter(size_t cell, Engine::Collider2D& other) {
    const Tools::Dragger* dragger = other.GetSceneObject().GetComponent<Tools::Dragger>();
    // Pieces that merely rest on a cell or glide across it must not light it up.
    if (dragger == nullptr || !dragger->IsDragging()) {
        return;
    }
    // The new cell may be entered before the old one is left, so the old highlight is faded here.
    if (hoveredCell >= 0 && hoveredCell != static_cast<int>(cell)) {
        Hover(static_cast<size_t>(hoveredCell), false);
    }
    hoveredCell = static_cast<int>(cell);
    Hover(cell, true);
}

void Level244::OnGridCellTriggerExit(size_t cell) {
    // When a piece crosses from cell 2 to cell 3 and the enter event comes first, hoveredCell is
    // already 3 by the time cell 2 reports the exit. The comparison keeps that late event from
    // wiping it.
    if (hoveredCell == static_cast<int>(cell)) {
        hoveredCell = -1;
    }
    Hover(cell, false);
}

void Level244::Hover(size_t cell, bool hovered) {
    if (cell >= gridCellTriggers.size()) {
        return;
    }
    if (const Tools::TriggerEmitter* emitter = gridCellTriggers[cell].Get()) {
        if (Engine::SpriteRenderer* sprite =
                emitter->GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
            Engine::RendererTweens::Fade(*sprite, hovered ? HoveredCellOpacity : NormalCellOpacity,
                                         HOVER_FADE_SECONDS);
        }
    }
}

void Level244::OnDragStarted(size_t piece) {
    if (!isResetting) {
        SetTrace(*draggers[piece], true);
    }
}

void Level244::OnDragEnded(size_t piece) {
    Tools::Dragger* dragger = draggers[piece].Get();
    if (dragger == nullptr) {
        return;
    }
    // Done before the reset check, so a drag that ends during a reset does not leave its trace on.
    SetTrace(*dragger, false);
    if (isResetting) {
        return;
    }
    if (hoveredCell < 0) {
        SendBack(piece);
        return;
    }
    const int k = hoveredCell;
    // A cell holds one piece, so the one already there makes way. SendBack erases from the map
    // this loop is walking, and the break is what keeps the erased iterator from being used again.
    for (const auto& [other, cell] : draggerToCell) {
        if (cell == k && other != piece) {
            SendBack(other);
            break;
        }
    }
    // Frees the cell the piece came from. This has to come before the write below: when a piece is
    // dropped on its own cell again, both are cell k, and erasing afterwards would remove the new
    // entry.
    if (const auto before = draggerToCell.find(piece); before != draggerToCell.end()) {
        grid.erase(before->second);
    }
    const std::string shape = dragger->GetSceneObject().Tag();
    grid[k] = CellContent{ColorOf(*dragger), shape};
    draggerToCell[piece] = k;
    Hover(static_cast<size_t>(k), false);
    // The drop uses up the hover, so the next one needs a new enter event to count as over a cell.
    hoveredCell = -1;
    SetSortingOrder(*dragger, PLACED_ORDER);
    const Engine::Transform& cellTransform = gridCellTriggers[static_cast<size_t>(k)]->GetTransform();
    Engine::TransformTweens::Move(dragger->GetTransform(), cellTransform.Position() + OffsetOf(shape),
                                  MOVE_SECONDS);
    Kit::PlaySoundOnce(moveWhooshShortSfx);
    PlayHaptic(HapticPresetType::SoftImpact);

    // Needs both the eviction and the new entry in place, or it would judge a board that no longer
    // exists.
    const BoardState state = CheckBoardState(grid, static_cast<int>(gridCellTriggers.size()));
    if (state.conflict) {
        Kit::PlaySoundOnce(spaceExplosionPoofSfx);
        PlayHaptic(HapticPresetType::Failure);
        ResetLevel();
    } else {
        PlayOutline(piece);
    }
    // Complete rules out a conflict, so a win cannot follow the reset started above.
    if (state.complete) {
        for (size_t i = 0; i < draggers.size(); ++i) {
            PlayOutline(i);
        }
        Win(WIN_COLOR_DELAY, WIN_DELAY);
    }
}

// Off the board, or pushed off its cell by another piece.
void Level244::SendBack(size_t piece) {
    // Clears both maps in one go. A piece that was never placed has nothing to clear but still
    // goes back to its resting place and order.
    if (const auto placed = draggerToCell.find(piece); placed != draggerToCell.end()) {
        grid.erase(placed->second);
        draggerToCell.erase(placed);
    }
    if (Tools::Dragger* dragger = draggers[piece].Get()) {
        SetSortingOrder(*dragger, RESTING_ORDER);
        dragger->ResetPosition();
    }
}

// Shifts a piece relative to its cell's position according to its shape; a tag that matches none
// of the four gets no shift.
glm::vec3 Level244::OffsetOf(const std::string& shape) const {
    if (shape == CircleTag) {
        return circleOffset;
    }
    if (shape == TriangleTag) {
        return triangleOffset;
    }
    if (shape == SquareTag) {
        return squareOffset;
    }
    if (shape == StarTag) {
        return starOffset;
    }
    return glm::vec3(0.0f);
}

// Does nothing if the piece, its tagged child or the trigger is missing.
void Level244::PlayOutline(size_t piece) const {
    const Tools::Dragger* dragger = draggers[piece].Get();
    if (dragger == nullptr) {
        return;
    }
    if (Engine::SceneObject* outline = FirstTaggedDescendant(dragger->GetTransform(), OuterlineAnimTag)) {
        if (::AnimationTrigger* trigger = outline->GetComponent<::AnimationTrigger>()) {
            trigger->TriggerAnimation();
        }
    }
}

void Level244::ResetLevel() {
    if (isResetting) {
        return;
    }
    // Set before the drags are cancelled, so an end-of-drag handler that runs from here on turns
    // the trace off and does nothing more.
    isResetting = true;
    for (const Engine::Ref<Tools::Dragger>& dragger : draggers) {
        if (Tools::Dragger* alive = dragger.Get()) {
            alive->CancelDrag(false);
        }
    }
    for (const auto& [piece, cell] : draggerToCell) {
        const Tools::Dragger* dragger = draggers[piece].Get();
        if (dragger == nullptr) {
            continue;
        }
        // Disables only the renderer on the piece itself, not the object, so the particles on its
        // child can still play.
        if (Engine::SpriteRenderer* sprite =
                dragger->GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
            sprite->SetEnabled(false);
        }
        if (Engine::SceneObject* burst = FirstTaggedDescendant(dragger->GetTransform(), ExplosionAnimTag)) {
            if (Engine::ParticleSystem* particles = burst->GetComponent<Engine::ParticleSystem>()) {
                particles->Play();
            }
        }
    }
    ExtensionMethods::WaitAndDo(*this, explosionWaitDuration, [this] { ReturnPieces(); });
}

void Level244::ReturnPieces() {
    // Remembered before the maps are emptied, because the fade further down is only for pieces
    // that were on the board.
    std::vector<size_t> exploded;
    for (const auto& [piece, cell] : draggerToCell) {
        exploded.push_back(piece);
    }
    grid.clear();
    draggerToCell.clear();
    hoveredCell = -1;
    for (size_t i = 0; i < draggers.size(); ++i) {
        if (Tools::Dragger* dragger = draggers[i].Get()) {
            // A piece may still be gliding to its cell; without the kill, that tween could pull it
            // away from the position set next.
            Engine::Tweens::Kill(dragger->GetTransform());
            dragger->GetTransform().SetPosition(draggerInitialPositions[i]);
        }
    }
    for (const size_t piece : exploded) {
        const Tools::Dragger* dragger = draggers[piece].Get();
        Engine::SpriteRenderer* sprite =
            dragger != nullptr ? dragger->GetSceneObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
        if (sprite == nullptr) {
            continue;
        }
        // Made transparent before it is enabled, so the piece does not flash at full strength for
        // a moment before fading in.
        Engine::Color hidden = sprite->GetColor();
        hidden.a = 0.0f;
        sprite->SetColor(hidden);
        sprite->SetEnabled(true);
        Engine::RendererTweens::Fade(*sprite, 1.0f, fadeInDuration);
    }
    // Drops stay ignored for the length of the fade. SameColor compares alpha as well, so a
    // half-faded piece would not match its own colour at full strength.
    ExtensionMethods::WaitAndDo(*this, fadeInDuration, [this] { isResetting = false; });
}

}  // namespace Plumwick::Levels
