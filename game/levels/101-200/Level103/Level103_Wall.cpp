/*
 * Shows one colour at a time on a wall and its outline, and steps through a list with each click.
 * Init stores the starting look and place and hooks up the click, ChangeColor advances the index,
 * and Reset undoes both colour and placement. CurrentColor reads the same index, so what it
 * reports follows a tap at once.
 */
#include "game/levels/101-200/Level103/Level103_Wall.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level103/Level103Sound.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {

void Level103_Wall::Start() {
    Init();
}

void Level103_Wall::Init() {
    if (Engine::SpriteRenderer* wall = _wallSpriteRenderer.Get()) {
        _initialPosition = wall->GetTransform().Position();
        _initialScale = wall->GetTransform().LocalScale();
        _defaultWallColor = wall->GetColor();
    }
    if (Engine::SpriteRenderer* outline = _outlineSpriteRenderer.Get()) {
        _defaultOutlineColor = outline->GetColor();
    }
    if (Tools::Toucher* toucher = _toucher.Get()) {
        Listen(toucher->onClick, &Level103_Wall::ChangeColor);
    }
}

Engine::Color Level103_Wall::CurrentColor() const {
    // A negative index stands for the default colour. Other values come from the modulo in
    // ChangeColor, so they lie inside the list as long as it isn't shortened later.
    return _currentColorIndex < 0 ? _defaultWallColor : _colors[static_cast<size_t>(_currentColorIndex)];
}

void Level103_Wall::ChangeColor() {
    Level103Sound::Restart(switchSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    if (AnimationTrigger* click = _clickAnimation.Get()) {
        click->TriggerAnimation();
    }
    if (_colors.empty()) {
        return;
    }
    // With three colours the index goes from -1 to 0, 1, 2 and back to 0. An empty list has to
    // leave before this, since the modulo would divide by zero.
    _currentColorIndex = (_currentColorIndex + 1) % static_cast<int>(_colors.size());
    const Engine::Color& color = _colors[static_cast<size_t>(_currentColorIndex)];
    if (Engine::SpriteRenderer* wall = _wallSpriteRenderer.Get()) {
        wall->SetColor(color);
    }
    if (Engine::SpriteRenderer* outline = _outlineSpriteRenderer.Get()) {
        outline->SetColor(color);
    }
}

// Relies on the values Init stored: without them the wall would go to the origin at unit scale.
void Level103_Wall::Reset() {
    _currentColorIndex = -1;
    if (Engine::SpriteRenderer* outline = _outlineSpriteRenderer.Get()) {
        outline->SetColor(_defaultOutlineColor);
    }
    if (Engine::SpriteRenderer* wall = _wallSpriteRenderer.Get()) {
        wall->SetColor(_defaultWallColor);
        Engine::Transform& transform = wall->GetTransform();
        transform.SetPosition(_initialPosition);
        transform.SetLocalScale(_initialScale);
        wall->GetSceneObject().SetActive(true);
    }
}

}  // namespace Plumwick::Levels
