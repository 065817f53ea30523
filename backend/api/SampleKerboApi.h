#pragma once

#include <cstdint>

#include "backend/services/profile/ProfileRecords.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Kerbo::Api::Demo {

// Shows the backend facade at work in a test scene: while enabled it logs the player's
// authentication and every profile update; SampleMethods runs one call of each kind.
class SampleKerboApi final : public Engine::Component {
public:
    static constexpr int32_t SAMPLE_LEVEL = 11;
    static constexpr const char* SAMPLE_TAG = "sample-tag";

    // A level-complete report, a read of the user tag (logged), then a save of the demo tag with
    // an empty company. A failure is logged, never thrown.
    Engine::Task<> SampleMethods();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAuthenticated();
    void OnProfileUpdated(const BProfileApi::Model::Profile& profile);

    uint64_t _authenticatedHandler = 0;
};

}  // namespace Kerbo::Api::Demo
