/*
 * Holds the strings by which achievements are known to the games service. LocalGamesService uses
 * them as keys for its definitions, its progress in memory and its stored file, whereas the
 * progress rules work with AchievementType values.
 */
#pragma once

namespace Plumwick {

// The games service's identifier of each achievement. These are placeholders of the same shape
// (18 characters) until the game's games-service project issues the real ones.
class GPGSIds final {
public:
    // The class only groups static constants, so no object of it can be made.
    GPGSIds() = delete;

    // These are compile-time pointers to literals, valid for the whole run. A changed string is a
    // new key: LocalGamesService::Load skips stored entries whose id its definitions lack, so
    // progress saved under the former string is no longer picked up. Two equal strings would share
    // one definition and one progress entry.
    static constexpr const char* achievement_first_step = "CgkIplumwick000001";
    static constexpr const char* achievement_perfect_start = "CgkIplumwick000002";
    static constexpr const char* achievement_first_hint = "CgkIplumwick000003";
    static constexpr const char* achievement_helpful_hand = "CgkIplumwick000004";
    static constexpr const char* achievement_getting_started_i = "CgkIplumwick000005";
    static constexpr const char* achievement_getting_started_ii = "CgkIplumwick000006";
    static constexpr const char* achievement_getting_started_iii = "CgkIplumwick000007";
    static constexpr const char* achievement_getting_started_iv = "CgkIplumwick000008";
    static constexpr const char* achievement_puzzle_solver = "CgkIplumwick000009";
    static constexpr const char* achievement_hint_explorer = "CgkIplumwick000010";
    static constexpr const char* achievement_hint_master = "CgkIplumwick000011";
    static constexpr const char* achievement_hint_addict = "CgkIplumwick000012";
    static constexpr const char* achievement_daily_player = "CgkIplumwick000013";
    static constexpr const char* achievement_threeday_streak = "CgkIplumwick000014";
    static constexpr const char* achievement_century_club = "CgkIplumwick000015";
    static constexpr const char* achievement_loyal_player = "CgkIplumwick000016";
    static constexpr const char* achievement_determined_mind = "CgkIplumwick000017";
    static constexpr const char* achievement_expert_solver = "CgkIplumwick000018";
    static constexpr const char* achievement_quill_marathon = "CgkIplumwick000019";
    static constexpr const char* achievement_you_figured_it_out = "CgkIplumwick000020";
    static constexpr const char* achievement_treasure_hunter = "CgkIplumwick000021";
    static constexpr const char* achievement_coin_saver = "CgkIplumwick000022";
    static constexpr const char* achievement_coin_collector = "CgkIplumwick000023";
};

}  // namespace Plumwick
