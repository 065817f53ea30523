#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/Utilities/AttributionSdk.h"

namespace Plumwick::Testing {

// An attribution SDK that answers from scripts and counts what it was asked. Ad-id answers are
// taken in order; once they run out the last one repeats. Answers come on a thread of their own,
// as the real SDK's do, unless answersOnCaller.
class FakeAttributionSdk final : public Kerbo::Utils::IAttributionSdk {
public:
    std::deque<std::optional<std::string>> adIds{std::string("adid-1")};
    std::optional<std::string> googleAdId = "gaid-1";
    std::optional<Kerbo::Utils::AttributionRecord> attribution;
    bool attributionThrows = false;
    bool answersOnCaller = false;

    int adIdAsks = 0;
    int googleAdIdAsks = 0;
    int attributionAsks = 0;

    void GetAdid(TextAnswer answer) override {
        ++adIdAsks;
        std::optional<std::string> id = adIds.empty() ? std::nullopt : adIds.front();
        if (adIds.size() > 1) {
            adIds.pop_front();
        }
        Deliver([answer, id] { answer(id); });
    }
    void GetGoogleAdId(TextAnswer answer) override {
        ++googleAdIdAsks;
        Deliver([answer, id = googleAdId] { answer(id); });
    }
    void GetIdfa(TextAnswer answer) override { answer(std::nullopt); }
    void GetIdfv(TextAnswer answer) override { answer(std::nullopt); }
    void GetAttribution(AttributionAnswer answer) override {
        ++attributionAsks;
        if (attributionThrows) {
            throw std::runtime_error("attribution unavailable");
        }
        Deliver([answer, record = attribution] { answer(record); });
    }

    // Puts a new fake in use and returns it.
    static std::shared_ptr<FakeAttributionSdk> Install() {
        auto sdk = std::make_shared<FakeAttributionSdk>();
        Kerbo::Utils::AttributionSdk::Set(sdk);
        return sdk;
    }

private:
    template <typename F>
    void Deliver(F answer) {
        if (answersOnCaller) {
            answer();
        } else {
            std::thread(answer).join();
        }
    }
};

}  // namespace Plumwick::Testing
