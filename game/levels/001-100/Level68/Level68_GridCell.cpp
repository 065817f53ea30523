/*
 * Resolves a cell's two colour tween references to plain pointers, which callers test for null
 * before use.
 */
#include "game/levels/001-100/Level68/Level68_GridCell.h"

#include "game/levels/framework/AutoColorTween.h"

namespace Plumwick::Levels {

Tools::AutoColorTween* Level68_GridCell::GridFillColorTween() const {
    return gridFillColorTween.Get();
}

Tools::AutoColorTween* Level68_GridCell::GridFrameColorTween() const {
    return gridFrameColorTween.Get();
}

}  // namespace Plumwick::Levels
