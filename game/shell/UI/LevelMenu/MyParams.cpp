/*
 * Runs the base list's setup first, then checks the four item templates in order, passing each
 * field's name along for the error text.
 */
#include "game/shell/UI/LevelMenu/MyParams.h"

#include "engine/ui/RectTransform.h"

namespace Plumwick {

void MyParams::InitIfNeeded(Engine::RecyclingListBase& list) {
    RecyclingListParams::InitIfNeeded(list);
    AssertValidWidthHeight(mainPrefab.Get(), "mainPrefab");
    AssertValidWidthHeight(dailyPrefab.Get(), "dailyPrefab");
    AssertValidWidthHeight(masterPrefab.Get(), "masterPrefab");
    AssertValidWidthHeight(rumblePrefab.Get(), "rumblePrefab");
}

}  // namespace Plumwick
