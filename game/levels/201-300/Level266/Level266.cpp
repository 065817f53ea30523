/*
 * Turns taps on a three-by-three grid into paint and tests after each spread whether the grid is
 * solved. Start links each cell to its sprites and its tap handler; a tap then advances that
 * cell's palette index, recolours its fill and lets a mask grow over it. The spreading flag is
 * shared by all cells, so one spread runs at a time and the win check waits for it to end. What
 * counts is the stored index and painted flag, not the colours on screen.
 */
#include "game/levels/201-300/Level266/Level266.h"

#include <set>

#include "core/Animations/AnimationTrigger.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

// Half a cell, so that multiplied by cellSize it leads from a cell's centre to its edge.
constexpr float CORNER = 0.5f;

}  // namespace

// Compares palette indices, so two palette entries of equal colour still count as different. The
// cell numbers in the groups index the arrays unchecked and must lie in 0 to 8.
bool Level266::IsSolved(const std::array<int, SquareCount>& colorIndex,
                        const std::array<bool, SquareCount>& painted,
                        const std::vector<Level266CellGroup>& groups) {
    if (groups.empty()) {
        return false;
    }
    // Needed because index 0 is both the starting value and a real palette colour; without it an
    // untouched cell would pass as painted in the first colour.
    for (const bool cell : painted) {
        if (!cell) {
            return false;
        }
    }
    std::set<int> groupIndices;
    for (const Level266CellGroup& group : groups) {
        if (group.cellIndices.empty()) {
            return false;
        }
        const int first = colorIndex[static_cast<size_t>(group.cellIndices.front())];
        for (const int cell : group.cellIndices) {
            if (colorIndex[static_cast<size_t>(cell)] != first) {
                return false;
            }
        }
        groupIndices.insert(first);
    }
    // The set drops repeats: groups in colours 1, 1 and 3 leave two entries against three groups,
    // which fails.
    return groupIndices.size() == groups.size();
}

void Level266::Start() {
    _colorIndex.fill(0);
    _painted.fill(false);
    if (const Engine::Transform* parent = squaresParent.Get()) {
        const Engine::Ref<Level266> self(this);
        for (int i = 0; i < SquareCount && i < parent->ChildCount(); ++i) {
            const Engine::SceneObject& cell = parent->GetChild(i).GetSceneObject();
            _fills[static_cast<size_t>(i)] = cell.GetComponent<Engine::SpriteRenderer>();
            // The first child is taken as the background, so the order in which a cell's children
            // are created matters.
            if (cell.GetTransform().ChildCount() > 0) {
                _backgroundFills[static_cast<size_t>(i)] =
                    cell.GetTransform().GetChild(0).GetSceneObject().GetComponent<Engine::SpriteRenderer>();
            }
            Tools::Toucher* toucher = cell.GetComponentInChildren<Tools::Toucher>();
            _touchers[static_cast<size_t>(i)] = toucher;
            if (toucher != nullptr) {
                _clicks.Replace(*toucher, [self, i] {
                    if (Level266* level = self.Get()) {
                        level->OnCellClicked(i);
                    }
                });
            }
        }
    }
    if (Engine::SpriteMask* mask = spreadMask.Get()) {
        mask->GetSceneObject().SetActive(false);
    }
}

void Level266::OnDestroy() {
    _clicks.Clear();
}

void Level266::OnCellClicked(int index) {
    // The empty palette has to be turned away here, since the modulo below would divide by zero.
    if (_hasWon || _isSpreading || colors.empty()) {
        return;
    }
    const auto cell = static_cast<size_t>(index);
    _painted[cell] = true;
    Kit::PlaySoundOnce(paintBrushSfx);
    PlayHaptic(HapticPresetType::SoftImpact);
    // With four colours the index runs 0, 1, 2, 3, 0, so the first tap shows the second colour and
    // the fourth tap the first.
    _colorIndex[cell] = (_colorIndex[cell] + 1) % static_cast<int>(colors.size());
    const Engine::Color& color = colors[static_cast<size_t>(_colorIndex[cell])];
    if (Engine::SpriteRenderer* fill = _fills[cell].Get()) {
        fill->SetColor(color);
        fill->GetSceneObject().SetActive(true);
        if (Tools::AutoColorTween* tween = fill->GetSceneObject().GetComponent<Tools::AutoColorTween>()) {
            tween->ChangeInitialColor(color, false);
        }
    }
    PlaySpread(index);
}

void Level266::PlaySpread(int index) {
    _isSpreading = true;
    glm::vec2 corner{-CORNER, -CORNER};
    if (randomSpreadOrigin) {
        corner.x = Engine::Random::Value() > 0.5f ? -CORNER : CORNER;
        corner.y = Engine::Random::Value() > 0.5f ? -CORNER : CORNER;
    }
    const auto cell = static_cast<size_t>(index);
    Engine::SpriteRenderer* fill = _fills[cell].Get();
    Engine::SpriteMask* mask = spreadMask.Get();
    // Without a fill or a mask there is nothing to animate. The index is already stored, so the
    // flag is released and the win check runs at once; otherwise later taps would stay blocked.
    if (fill == nullptr || mask == nullptr) {
        _isSpreading = false;
        CheckAndWin();
        return;
    }
    Engine::Transform& maskTransform = mask->GetTransform();
    mask->GetSceneObject().SetActive(true);
    const glm::vec3 at = fill->GetTransform().Position();
    // For a cell 1.4 wide and the corner (-0.5, 0.5), the mask starts 0.7 to the left of the
    // centre and 0.7 above it.
    maskTransform.SetPosition(at + glm::vec3(corner.x * cellSize.x, corner.y * cellSize.y, 0.0f));
    maskTransform.SetLocalScale(glm::vec3(0.0f));
    // Outside the growing mask the fill is hidden, which leaves the background with the previous
    // colour in view.
    fill->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    const Engine::Ref<Level266> self(this);
    Engine::TransformTweens::Scale(maskTransform, spreadMaxScale, spreadDuration)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([self, cell] {
            Level266* level = self.Get();
            if (level == nullptr) {
                return;
            }
            Engine::SpriteRenderer* fill = level->_fills[cell].Get();
            if (fill != nullptr) {
                fill->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
            }
            if (Engine::SpriteMask* mask = level->spreadMask.Get()) {
                mask->GetSceneObject().SetActive(false);
            }
            // The background takes over the finished colour, ready to lie under the next spread on
            // this cell.
            if (Engine::SpriteRenderer* background = level->_backgroundFills[cell].Get()) {
                if (fill != nullptr) {
                    background->SetColor(fill->GetColor());
                }
                background->GetSceneObject().SetActive(true);
            }
            level->_isSpreading = false;
            level->CheckAndWin();
        });
}

void Level266::CheckAndWin() {
    if (_hasWon || !IsSolved(_colorIndex, _painted, groups)) {
        return;
    }
    // Set before the win is announced, so that later taps and checks return early.
    _hasWon = true;
    if (::AnimationTrigger* trigger = winAnimationTrigger.Get()) {
        trigger->TriggerAnimation();
    }
    Win(WIN_COLOR_DELAY_SECONDS, WIN_DELAY_SECONDS);
}

}  // namespace Plumwick::Levels
