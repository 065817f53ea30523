#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Plumwick {

// Stored in the asset only: every daily reward is paid in coins, whatever its type.
enum class DailyGiftRewardType : int32_t { Coin = 0, Hint = 1, Skip = 2 };

struct DailyGiftReward final {
    DailyGiftRewardType type = DailyGiftRewardType::Coin;
    int32_t amount = 0;
};

// The designers' reward table, used when the remote one holds between one and six days. An empty
// entry pays nothing that day.
class DailyGiftRewardConfig final {
public:
    DailyGiftRewardConfig() = default;
    DailyGiftRewardConfig(int32_t rewardedMultiplier, std::vector<std::optional<DailyGiftReward>> rewards)
        : rewardedMultiplier(rewardedMultiplier), rewards(std::move(rewards)) {}

    int32_t RewardedMultiplier() const { return rewardedMultiplier; }
    const std::vector<std::optional<DailyGiftReward>>& Rewards() const { return rewards; }

private:
    int32_t rewardedMultiplier = 3;
    std::vector<std::optional<DailyGiftReward>> rewards = std::vector<std::optional<DailyGiftReward>>(7);
};

}  // namespace Plumwick
