#pragma once

#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelBase.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels::Kit {

// A piece the win recolours: from `from` (its colour on screen) to the success green, listed with
// the level's success items.
inline Tools::AutoColorTween& TurningGreen(LevelBase& level, SceneBuilder& piece, const Engine::Color& from) {
    Tools::AutoColorTween& tween = piece
                                       .With<Tools::AutoColorTween>([&](Tools::AutoColorTween& colors) {
                                           colors.startColor = from;
                                           colors.targetColor = Palette::GREEN;
                                       })
                                       .Get<Tools::AutoColorTween>();
    level.AddColorItemOnSuccess(&tween);
    return tween;
}

}  // namespace Plumwick::Levels::Kit
