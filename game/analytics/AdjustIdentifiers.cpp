/*
 * Fetches identifiers and attribution from AdjustSdk and passes them on through the caller's
 * answer, with an empty text turned into no value. Adid, Google ad id and attribution are answered
 * from the SDK's callback.
 */
#include "game/analytics/AdjustIdentifiers.h"

#include <utility>

#include "game/analytics/AdjustSdk.h"

namespace Plumwick::Analytics {
namespace {

std::optional<std::string> TextOrNone(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

}  // namespace

void AdjustIdentifiers::GetAdid(TextAnswer answer) {
    AdjustSdk::Instance().GetAdid([answer = std::move(answer)](std::string id) { answer(TextOrNone(id)); });
}

void AdjustIdentifiers::GetGoogleAdId(TextAnswer answer) {
    AdjustSdk::Instance().GetGoogleAdId(
        [answer = std::move(answer)](std::string id) { answer(TextOrNone(id)); });
}

// Answers with no value before returning and without asking the SDK, so the caller must be ready
// for its answer to run inside this call.
void AdjustIdentifiers::GetIdfa(TextAnswer answer) {
    answer(std::nullopt);
}

void AdjustIdentifiers::GetIdfv(TextAnswer answer) {
    answer(std::nullopt);
}

void AdjustIdentifiers::GetAttribution(AttributionAnswer answer) {
    AdjustSdk::Instance().GetAttribution(
        [answer = std::move(answer)](std::optional<AdjustAttribution> attribution) {
            // No attribution at all gives an empty answer; a record with blank fields is still
            // passed on, with each blank field left without a value.
            if (!attribution) {
                answer(std::nullopt);
                return;
            }
            answer(Kerbo::Utils::AttributionRecord{TextOrNone(attribution->Network),
                                                   TextOrNone(attribution->Campaign),
                                                   TextOrNone(attribution->TrackerName)});
        });
}

}  // namespace Plumwick::Analytics
