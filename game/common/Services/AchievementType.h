/*
 * Names the achievements that the progress rules report. The values are written out and run from 0
 * to 22 without a gap, each one less than the number ending the matching GPGSIds constant.
 */
#pragma once

#include <cstdint>

namespace Plumwick {

// The game's achievements, in the games service's order.
enum class AchievementType : int32_t {
    FirstStep = 0,
    PerfectStart = 1,
    FirstHint = 2,
    HelpfulHand = 3,
    GettingStartedI = 4,
    GettingStartedII = 5,
    GettingStartedIII = 6,
    GettingStartedIV = 7,
    PuzzleSolver = 8,
    HintExplorer = 9,
    HintMaster = 10,
    HintAddict = 11,
    DailyPlayer = 12,
    ThreeDayStreak = 13,
    CenturyClub = 14,
    LoyalPlayer = 15,
    DeterminedMind = 16,
    ExpertSolver = 17,
    QuillMarathon = 18,
    YouFiguredItOut = 19,
    TreasureHunter = 20,
    CoinSaver = 21,
    CoinCollector = 22,
};

}  // namespace Plumwick
