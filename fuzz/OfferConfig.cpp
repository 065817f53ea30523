#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/BoundedJson.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/common/RemoteConfig/DailyGiftRemoteConfig.h"
#include "game/common/RemoteConfig/FRCExtensions.h"
#include "game/common/RemoteConfig/InterstitialRemoteConfig.h"
#include "game/common/RemoteConfig/RewardConfig.h"
#include "game/offers/FailOfferConfig.h"
#include "game/offers/FlashPackOfferService.h"
#include "game/offers/LevelEndOfferConfig.h"
#include "game/offers/MilestoneOfferConfig.h"

namespace {

using namespace Plumwick::Offers;
using namespace Plumwick::Shell;

// An offer reader refuses a malformed text with std::invalid_argument, and reads anything else to
// a record or to none.
template <class Config>
void ReadOffer(const std::string& text) {
    try {
        if (const auto config = Config::FromJson(text)) {
            (void)config->IsValid();
            if constexpr (requires { config->UIType(); }) {
                (void)config->UIType();
            }
        }
    } catch (const std::invalid_argument&) {
    }
}

// The shell's records: a text that is not JSON, a member of the wrong type and a count below zero
// are the errors they document.
template <class Config>
void ReadShellRecord(const std::string& text) {
    try {
        const auto json = Engine::BoundedJson::Parse(text);
        if (!json.is_null()) {
            (void)json.get<Config>();
        }
    } catch (const Engine::BoundedJson::ReadError&) {
    } catch (const nlohmann::json::exception&) {
    } catch (const std::out_of_range&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Plumwick::Fuzzing::Initialize();
    return 0;
}

// The input is one configuration text, read by every reader of the remote offer and reward texts,
// and as a comma list.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(Plumwick::Fuzzing::AsText(data, size));
    ReadOffer<FlashPackConfig>(text);
    ReadOffer<FailOfferConfig>(text);
    ReadOffer<LevelEndOfferConfig>(text);
    ReadOffer<MilestoneOfferConfig>(text);
    ReadShellRecord<RewardConfig>(text);
    ReadShellRecord<DailyGiftRemoteConfig>(text);
    ReadShellRecord<InterstitialRemoteConfig>(text);

    // The parts of a comma list put back together are the text.
    std::string joined;
    const auto parts = FRCExtensions::Split(text);
    for (size_t i = 0; i < parts.size(); ++i) {
        (void)FRCExtensions::TryParseInt(parts[i]);
        joined += (i == 0 ? "" : ",") + parts[i];
    }
    if (joined != text) {
        __builtin_trap();
    }
    return 0;
}
