/*
 * Decides whether ads of one network and type are switched off for a device, using two JSON
 * documents: one of device model names, one of memory ranges. Init stores the getters, the first
 * question that gets a non-empty text parses it, and the result stays in one shared State for
 * later questions. Each question goes the same way: find the network's entry, try its "all" list,
 * then the list of the asked type. Whatever is absent, null or not recognised means "not blocked".
 * A separate path reports the device model and memory to analytics once, guarded by a stored flag.
 */
#include "game/ads/AdBlockHelper.h"

#include <charconv>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/content/PlayerPrefs.h"
#include "engine/device/DeviceInfo.h"
#include "engine/log/Log.h"
#include "game/ads/AdText.h"
#include "game/analytics/FirebaseSdk.h"

namespace Plumwick::Ads {
namespace {

using nlohmann::json;

// Shared by all the static methods of AdBlockHelper. An empty deviceBlocked or ramBlocked means
// its document has not been parsed yet, which is not the same as a parsed document without
// entries.
struct State {
    AdBlockHelper::JsonGetter deviceJsonGetter;
    AdBlockHelper::JsonGetter ramJsonGetter;
    AdBlockHelper::LogFirebaseEventAction logFirebaseEventAction;
    bool isInitialized = false;
    std::optional<DeviceBlocked> deviceBlocked;
    std::optional<RamBlocked> ramBlocked;
};

State& GetState() {
    static State state;
    return state;
}

// The member of `object` whose name equals `name` ignoring case; null when none.
const json* Member(const json& object, std::string_view name) {
    // Scans every member because the lookup ignores case and cannot use find. The first match
    // wins, and the library iterates keys in sorted order, so of "ALL" and "all" in one object
    // "ALL" is taken. The returned pointer lives only as long as `object`.
    const std::string wanted = ToLowerInvariant(name);
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (ToLowerInvariant(it.key()) == wanted) {
            return &*it;
        }
    }
    return nullptr;
}

// Parse errors and a root such as an array or a number both leave as exceptions; IsAdTypeBlocked
// turns them into false.
json ParseObject(std::string_view text) {
    json parsed = json::parse(text);
    if (!parsed.is_object()) {
        throw std::invalid_argument("a block document is not a JSON object");
    }
    return parsed;
}

// An absent or null member leaves `into` as it was, so the caller's default stands. A member of
// another type makes get throw, which rejects the whole document. ReadList and ReadMap follow the
// same rule.
void ReadText(const json& object, std::string_view name, std::string& into) {
    const json* member = Member(object, name);
    if (member != nullptr && !member->is_null()) {
        into = member->get<std::string>();
    }
}

void ReadList(const json& object, std::string_view name, std::vector<std::string>& into) {
    const json* member = Member(object, name);
    if (member != nullptr && !member->is_null()) {
        into = member->get<std::vector<std::string>>();
    }
}

void ReadMap(const json& object, std::string_view name,
             std::map<std::string, std::vector<std::string>>& into) {
    const json* member = Member(object, name);
    if (member != nullptr && !member->is_null()) {
        into = member->get<std::map<std::string, std::vector<std::string>>>();
    }
}

DeviceModels ReadDeviceModels(const json& object) {
    DeviceModels models;
    ReadText(object, "All", models.All);
    ReadText(object, "Banner", models.Banner);
    ReadText(object, "Inter", models.Inter);
    ReadText(object, "Rewarded", models.Rewarded);
    return models;
}

// All and Banner are plain arrays of ranges, while Inter and Rewarded are objects of arrays. The
// map keys are copied as written, without lowering their case.
RamLimits ReadRamLimits(const json& object) {
    RamLimits limits;
    ReadList(object, "All", limits.All);
    ReadList(object, "Banner", limits.Banner);
    ReadMap(object, "Inter", limits.Inter);
    ReadMap(object, "Rewarded", limits.Rewarded);
    return limits;
}

template <typename Entry, typename Read>
PerNetwork<Entry> ReadPerNetwork(const json& document, Read read) {
    PerNetwork<Entry> networks;
    // Pairs each document name with the field it fills, so one loop serves both entry types. A new
    // network needs a row here, a field in PerNetwork and a branch in ForNetwork.
    const struct {
        const char* name;
        std::optional<Entry> PerNetwork<Entry>::*field;
    } members[] = {
        {"Admob", &PerNetwork<Entry>::Admob},
        {"Applovin", &PerNetwork<Entry>::Applovin},
        {"AmazonAps", &PerNetwork<Entry>::AmazonAps},
        {"Odeeo", &PerNetwork<Entry>::Odeeo},
        {"ImmersiveAds", &PerNetwork<Entry>::ImmersiveAds},
        {"AppOpen", &PerNetwork<Entry>::AppOpen},
        {"AudioMob", &PerNetwork<Entry>::AudioMob},
        {"AdInMo", &PerNetwork<Entry>::AdInMo},
        {"PlayGap", &PerNetwork<Entry>::PlayGap},
    };
    for (const auto& member : members) {
        const json* value = Member(document, member.name);
        // A network that is absent or null keeps an empty optional, which NetworkEntry later
        // reports as null.
        if (value == nullptr || value->is_null()) {
            continue;
        }
        if (!value->is_object()) {
            throw std::invalid_argument(std::string("the entry of ") + member.name + " is not an object");
        }
        networks.*member.field = read(*value);
    }
    return networks;
}

// The entry of a network by its name in any letter case; nothing for a name outside the nine.
template <typename Entry>
const std::optional<Entry>* ForNetwork(const PerNetwork<Entry>& networks, std::string_view adNetwork) {
    // The AdConstants names are lower case, so the asked name must be lowered before the
    // comparisons.
    const std::string name = ToLowerInvariant(adNetwork);
    if (name == AdConstants::Admob)
        return &networks.Admob;
    if (name == AdConstants::Applovin)
        return &networks.Applovin;
    if (name == AdConstants::AmazonAPS)
        return &networks.AmazonAps;
    if (name == AdConstants::Odeeo)
        return &networks.Odeeo;
    if (name == AdConstants::ImmersiveAds)
        return &networks.ImmersiveAds;
    if (name == AdConstants::AppOpen)
        return &networks.AppOpen;
    if (name == AdConstants::AudioMob)
        return &networks.AudioMob;
    if (name == AdConstants::AdInMo)
        return &networks.AdInMo;
    if (name == AdConstants::PlayGap)
        return &networks.PlayGap;
    return nullptr;
}

template <typename Entry>
const Entry* NetworkEntry(const std::optional<PerNetwork<Entry>>& document, std::string_view adNetwork) {
    // Null covers three cases alike: document not parsed, network name unknown, network absent
    // from the document. Otherwise the pointer leads into the cached document and stays valid
    // until that is replaced or reset.
    if (!document) {
        return nullptr;
    }
    const std::optional<Entry>* entry = ForNetwork(*document, adNetwork);
    return entry != nullptr && entry->has_value() ? &**entry : nullptr;
}

// Parses and keeps a document the first time its getter answers one; asks again while it does not.
template <typename Document, typename Parse>
void EnsureParsed(std::optional<Document>& cached, const AdBlockHelper::JsonGetter& getter, Parse parse) {
    if (cached || !getter) {
        return;
    }
    const std::string text = getter();
    if (!text.empty()) {
        // If parse throws, nothing is stored and the next question fetches and parses again. Once
        // stored, the getter is not asked again until ResetForTests clears the state.
        cached = parse(text);
    }
}

// Compares whole trimmed pieces, case-sensitively. For "Model A, Model B" and "Model B" the first
// piece is "Model A", eight characters are dropped, and the rest trims to "Model B", a match.
// "Model" alone would match neither piece.
bool ListContainsModel(std::string_view list, std::string_view model) {
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const std::string_view piece = TrimWhiteSpace(list.substr(0, comma));
        // Empty pieces, as in "A,,B", are passed over, so an empty model name matches nothing.
        if (!piece.empty() && piece == model) {
            return true;
        }
        if (comma == std::string_view::npos) {
            break;
        }
        list.remove_prefix(comma + 1);
    }
    return false;
}

std::optional<int> ParseInteger(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number that fits an int: "2048MB", an empty text and an overflowing
    // value all give nothing.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// True when one range holds `memory`, both ends included: "1024-2048" accepts 1024 and 2048 but
// not 2049. A range with its ends reversed matches nothing.
bool RangesMatch(const std::vector<std::string>& ranges, int memory) {
    for (const std::string& entry : ranges) {
        const std::string_view range = TrimWhiteSpace(entry);
        const size_t hyphen = range.find('-');
        // Exactly one hyphen is required. "2048" and "1-2-3" are skipped without an error, and so
        // is a range with a negative end, since its minus sign counts as a hyphen.
        if (range.empty() || hyphen == std::string_view::npos ||
            range.find('-', hyphen + 1) != std::string_view::npos) {
            continue;
        }
        const std::optional<int> min = ParseInteger(TrimWhiteSpace(range.substr(0, hyphen)));
        const std::optional<int> max = ParseInteger(TrimWhiteSpace(range.substr(hyphen + 1)));
        if (min && max && *min <= memory && memory <= *max) {
            return true;
        }
    }
    return false;
}

bool MapMatches(const std::map<std::string, std::vector<std::string>>& ranges, const std::string& key,
                int memory) {
    const auto found = ranges.find(key);
    return found != ranges.end() && RangesMatch(found->second, memory);
}

}  // namespace

const char* const AdBlockHelper::BLOCK_DEVICE_LIST_JSON = R"({
  "Admob": {"all": "Model A, Model B", "banner": "", "inter": "", "rewarded": ""},
  "Applovin": {"all": "", "banner": "", "inter": "Model C", "rewarded": ""},
  "AmazonAPS": {"all": ""}, "Odeeo": {"all": ""}, "ImmersiveAds": {"all": ""}, "AppOpen": {"all": ""},
  "AudioMob": {"all": ""}, "AdInMo": {"all": ""}, "PlayGap": {"all": ""}
})";

// Shows the shape ReadRamLimits expects; "rewarded_1" is a key for the first rewarded unit.
const char* const AdBlockHelper::BLOCK_RAM_LIST_JSON = R"({
  "Admob": {"all": [], "banner": [], "inter": {"all": []}, "rewarded": {"all": [], "rewarded_1": []}},
  "Applovin": {"all": [], "banner": [], "inter": {"all": []}, "rewarded": {"all": []}},
  "AmazonAPS": {"all": []}, "Odeeo": {"all": []}, "ImmersiveAds": {"all": []}, "AppOpen": {"all": []},
  "AudioMob": {"all": []}, "AdInMo": {"all": []}, "PlayGap": {"all": []}
})";

DeviceBlocked JsonParser::ParseDeviceBlocked(std::string_view json) {
    // The parsed JSON is a temporary that lives until this call ends, which is enough because the
    // reader copies its values out.
    return ReadPerNetwork<DeviceModels>(ParseObject(json), ReadDeviceModels);
}

RamBlocked JsonParser::ParseRamBlocked(std::string_view json) {
    return ReadPerNetwork<RamLimits>(ParseObject(json), ReadRamLimits);
}

void AdBlockHelper::Init(JsonGetter deviceJsonGetter, JsonGetter ramJsonGetter,
                         LogFirebaseEventAction logFirebaseEventAction) {
    State& state = GetState();
    state.deviceJsonGetter = std::move(deviceJsonGetter);
    state.ramJsonGetter = std::move(ramJsonGetter);
    state.logFirebaseEventAction = std::move(logFirebaseEventAction);
    state.isInitialized = true;
}

bool AdBlockHelper::IsInitialized() {
    return GetState().isInitialized;
}

bool AdBlockHelper::IsAdTypeBlocked(std::string_view adNetwork, std::string_view adType, int adIndex) {
    if (!GetState().isInitialized) {
        return false;
    }
    try {
        const std::string model = Engine::DeviceInfo::DeviceModel();
        const int memory = Engine::DeviceInfo::SystemMemorySize();
        // Both verdicts are taken before they are combined, so an exception from either one ends
        // in false.
        const bool byModel = IsAdTypeBlockedForDevice(model, adNetwork, adType);
        const bool byMemory = IsAdTypeBlockedForRam(memory, adNetwork, adType, adIndex);
        return byModel || byMemory;
    } catch (const std::exception& error) {
        Engine::Log::Info("AdBlockHelper --> IsAdTypeBlocked() --> " + std::string(error.what()));
        return false;
    }
}

bool AdBlockHelper::IsAdTypeBlockedForDevice(std::string_view deviceModel, std::string_view adNetwork,
                                             std::string_view adType) {
    // Neither checks isInitialized nor catches: without a getter nothing is parsed and the answer
    // is false, while a malformed document throws to a direct caller.
    State& state = GetState();
    EnsureParsed(state.deviceBlocked, state.deviceJsonGetter, JsonParser::ParseDeviceBlocked);
    const DeviceModels* models = NetworkEntry(state.deviceBlocked, adNetwork);
    if (models == nullptr) {
        return false;
    }
    if (ListContainsModel(models->All, deviceModel)) {
        return true;
    }
    const std::string type = ToLowerInvariant(adType);
    const std::string* list = type == AdConstants::Banner     ? &models->Banner
                              : type == AdConstants::Inter    ? &models->Inter
                              : type == AdConstants::Rewarded ? &models->Rewarded
                                                              : nullptr;
    // An ad type other than banner, inter or rewarded can be blocked only through the "all" list
    // above.
    return list != nullptr && ListContainsModel(*list, deviceModel);
}

bool AdBlockHelper::IsAdTypeBlockedForRam(int deviceRam, std::string_view adNetwork, std::string_view adType,
                                          int adIndex) {
    State& state = GetState();
    EnsureParsed(state.ramBlocked, state.ramJsonGetter, JsonParser::ParseRamBlocked);
    const RamLimits* limits = NetworkEntry(state.ramBlocked, adNetwork);
    if (limits == nullptr) {
        return false;
    }
    // Checks from wide to narrow: the network's own "all", then the banner list or the type's map,
    // where "all" comes before the single unit.
    if (RangesMatch(limits->All, deviceRam)) {
        return true;
    }
    const std::string type = ToLowerInvariant(adType);
    if (type == AdConstants::Banner && RangesMatch(limits->Banner, deviceRam)) {
        return true;
    }
    const auto* ranges = type == AdConstants::Inter      ? &limits->Inter
                         : type == AdConstants::Rewarded ? &limits->Rewarded
                                                         : nullptr;
    if (ranges == nullptr || ranges->empty()) {
        return false;
    }
    if (MapMatches(*ranges, AdConstants::All, deviceRam)) {
        return true;
    }
    // Unit keys are built from the lowered type and the index: "Rewarded" with 2 looks up
    // "rewarded_2". The map lookup is exact, so the document must spell these keys in lower case.
    // An index of 0 or less is judged by the "all" ranges alone.
    return adIndex > 0 && MapMatches(*ranges, type + "_" + std::to_string(adIndex), deviceRam);
}

void AdBlockHelper::LogDeviceModelIfNotLoggedBefore() {
    State& state = GetState();
    if (!state.isInitialized) {
        return;
    }
    const std::string model = Engine::DeviceInfo::DeviceModel();
    const int memory = Engine::DeviceInfo::SystemMemorySize();
    Engine::Log::Info("c_deviceModel : deviceModel: '" + model + "' deviceRam: '" + std::to_string(memory) +
                      "'");
    // The line above goes to the local log on every call; only the analytics event is limited by
    // the flag.
    if (IsLoggedDeviceModelBefore()) {
        return;
    }
    // Stored before the action runs, so an action that throws does not lead to a second attempt on
    // the next call.
    SetIsLoggedDeviceModelBefore(true);
    if (state.logFirebaseEventAction) {
        state.logFirebaseEventAction(DEVICE_MODEL_EVENT, {{"deviceModel", model}, {"deviceRam", memory}});
    }
}

bool AdBlockHelper::IsLoggedDeviceModelBefore() {
    return Engine::PlayerPrefs::GetInt(LOGGED_DEVICE_MODEL_KEY) == 1;
}

void AdBlockHelper::SetIsLoggedDeviceModelBefore(bool logged) {
    Engine::PlayerPrefs::SetInt(LOGGED_DEVICE_MODEL_KEY, logged ? 1 : 0);
}

void AdBlockHelper::ResetForTests() {
    // Also drops both parsed documents and the getters; the stored logged flag is not touched.
    GetState() = State{};
}

}  // namespace Plumwick::Ads
