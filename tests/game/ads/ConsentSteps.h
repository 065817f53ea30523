#pragma once

#include "engine/app/Runtime.h"
#include "game/ads/KerboGdprManager.h"
#include "game/ads/LocalConsentSdk.h"

namespace Plumwick::Testing {

// The consent flow run on one of the platform's paths for the life of the object, in the frames of
// the engine the test has booted: settled with consent, settled without it, or (a form dismissed)
// never. The next test finds a flow that never ran.
class ConsentFlow final {
public:
    explicit ConsentFlow(Ads::ConsentPath path) {
        Ads::KerboGdprManager::RegisterSettings();
        Ads::KerboGdprManager::ResetForTests();
        Ads::LocalConsentSdk::Instance().SetPath(path);
        Ads::KerboGdprManager::Instance().Init({});
        // The platform's answers, then the two posts of the settle step.
        for (int frame = 0; frame < 10; ++frame) {
            Engine::Runtime::FrameAfterPendingJobs();
        }
    }
    ~ConsentFlow() { Ads::KerboGdprManager::ResetForTests(); }
    ConsentFlow(const ConsentFlow&) = delete;
    ConsentFlow& operator=(const ConsentFlow&) = delete;
};

}  // namespace Plumwick::Testing
