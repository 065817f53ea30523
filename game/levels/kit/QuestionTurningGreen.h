#pragma once

#include "engine/scene/SceneObject.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelBase.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels::Kit {

// The level's question in `color`, read when the level starts, with the colour tween that the win
// turns to the success green; the level's text colour becomes `color` too.
inline Tools::AutoColorTween& QuestionTurningGreen(LevelBase& level,
                                                   const Engine::Color& color = Palette::INK) {
    ::LevelText& question = SceneBuilder::Question(color);
    question.initializeOnStart = true;
    Tools::AutoColorTween& tween = question.GetSceneObject().AddComponent<Tools::AutoColorTween>();
    tween.startColor = color;
    level.AddColorItemOnSuccess(&tween);
    level.SetLevelTextColor(color);
    return tween;
}

}  // namespace Plumwick::Levels::Kit
