/*
 * Gives the value-type tests an engine, a log and a JSON adapter obtained the way game code gets
 * it, by a request over RequestBus. A test calls InitEncryptionSettings before it uses Adapter()
 * or makes a value that needs a checksum.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/RequestBus/RequestBus.h"
#include "core/SafeValues/SafeValueSupport.h"
#include "core/SaveSystem/Utilities/Crypto/EncryptionSettingsProvider.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapter.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapterRequest.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace Plumwick::Testing {

// A booted engine whose encryption settings answer adapter requests, as after the game's start-up;
// the value types forget their adapters afterwards.
class SafeValueFixture : public ::testing::Test {
protected:
    void InitEncryptionSettings() {
        Engine::SceneObject::Create("EncryptionSettingsProvider")
            .AddComponent<KerboStudio::Core::Utilities::Encryption::EncryptionSettingsProvider>()
            .Init();
    }

    // Throws std::logic_error if no handler answers the request, so it works only between
    // InitEncryptionSettings and the end of the test.
    std::shared_ptr<KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter> Adapter() {
        using KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapterRequest;
        return KerboStudio::Core::Messaging::RequestBus::Request<JsonSerializerAdapterRequest,
                                                                 JsonSerializerAdapterRequest::Response>({});
    }

    // Clears two pieces of static state that outlive the fixture: the bus handler and the adapters
    // the value types remember. It runs before the members are destroyed, so the engine still
    // exists. Unregistering is harmless for tests that never set up encryption, as it merely
    // returns false.
    void TearDown() override {
        KerboStudio::Core::Messaging::RequestBus::Unregister<
            KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapterRequest>();
        KerboStudio::KerboLibs::AntiCheat::Core::detail::SafeValueControl::Reset();
    }

    CapturingLogSink log;
    HeadlessEngine engine;
};

}  // namespace Plumwick::Testing
