#pragma once

#include "tests/app/DesktopPlayer.h"

namespace Plumwick::Testing {

// The winning plays, made with a desktop's mouse and keys, of the levels whose tests put several
// fingers down at once. Each ends with the level won, or about to be (it may still be animating
// its win). Levels 62, 99, 117 and 202 are won with one finger (their tests check what a second one
// does), so the moving finger alone plays them.
void PlayLevel11(DesktopPlayer& player);
void PlayLevel47(DesktopPlayer& player);
void PlayLevel61(DesktopPlayer& player);
void PlayLevel62(DesktopPlayer& player);
void PlayLevel66(DesktopPlayer& player);
void PlayLevel74(DesktopPlayer& player);
void PlayLevel99(DesktopPlayer& player);
void PlayLevel113(DesktopPlayer& player);
void PlayLevel117(DesktopPlayer& player);
void PlayLevel151(DesktopPlayer& player);
void PlayLevel202(DesktopPlayer& player);
void PlayLevel253(DesktopPlayer& player);
void PlayLevel263(DesktopPlayer& player);
void PlayLevel295(DesktopPlayer& player);

}  // namespace Plumwick::Testing
