/*
 * Follows the path from encryption settings to a working serializer. Init makes the provider
 * answer adapter requests on the RequestBus, and each request builds a new adapter from the
 * settings held at that moment. A change of settings therefore shows in the next adapter
 * requested, and a bad key comes to light at the request, not when the settings are given.
 * Duplicate initialisation is logged and leaves the first provider in charge.
 */
#include "core/SaveSystem/Utilities/Crypto/EncryptionSettingsProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/RequestBus/RequestBus.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapter.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapterRequest.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using namespace KerboStudio::Core::Utilities::Encryption;
using KerboStudio::Core::Messaging::RequestBus;
using KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter;
using KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapterRequest;

// Sends an empty request. With no provider initialised the bus throws std::logic_error, which the
// first test relies on.
std::shared_ptr<JsonSerializerAdapter> RequestAdapter() {
    return RequestBus::Request<JsonSerializerAdapterRequest, JsonSerializerAdapterRequest::Response>({});
}

// The smallest serializable type here: one number is enough to tell whether a text was read back
// correctly.
struct Counter {
    int count = 0;
    static constexpr auto JsonMembers() {
        return std::tuple{
            KerboStudio::Core::Utilities::Serialization::JsonProperty("Count", &Counter::count)};
    }
};

class EncryptionSettingsProviderTest : public ::testing::Test {
protected:
    // Overrides and the bus registration are reached through static calls, not through the
    // fixture, so they are undone here before the next test starts.
    void TearDown() override {
        Engine::Settings::ClearOverrides();
        RequestBus::Unregister<JsonSerializerAdapterRequest>();
    }

    EncryptionSettingsProvider& MakeProvider(const char* name = "EncryptionSettingsProvider") {
        return Engine::SceneObject::Create(name).AddComponent<EncryptionSettingsProvider>();
    }

    // Declared before the engine, so it is built first and destroyed last and can still capture
    // while the engine shuts down.
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(EncryptionSettingsProviderTest, AnswersEveryRequestWithANewWorkingAdapterOnceInitialised) {
    EncryptionSettingsProvider& provider = MakeProvider();
    EXPECT_THROW(RequestAdapter(), std::logic_error);
    provider.Init();
    const auto first = RequestAdapter();
    const auto second = RequestAdapter();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Different pointers but the same settings, so one adapter must be able to read what the other
    // wrote.
    EXPECT_NE(first, second);
    const std::string text = *first->Serialize(Counter{5}, true);
    EXPECT_EQ(second->Deserialize<Counter>(text, true).count, 5);
    // The built-in cipher is AES: a fresh IV every time.
    EXPECT_NE(*first->Serialize(Counter{5}, true), text);
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(EncryptionSettingsProviderTest, SecondInitAndSecondProviderAreRefusedAndTheFirstStays) {
    EncryptionSettingsProvider& provider = MakeProvider();
    provider.Init();
    provider.Init();
    EXPECT_EQ(
        log.Count(
            "EncryptionSettingsProvider --> Init() --> EncryptionSettingsProvider is already initialized!"),
        1u);
    MakeProvider("Second");
    EXPECT_EQ(
        log.Count("EncryptionSettingsProvider --> Awake() --> EncryptionSettingsProvider already exists!"),
        1u);
    // The lookup comes after a frame has run, and by then the refused object must be gone while
    // Instance() still gives the first provider.
    engine.Frame();
    EXPECT_EQ(Engine::SceneObject::Find("Second"), nullptr);
    EXPECT_EQ(EncryptionSettingsProvider::Instance(), &provider);
    EXPECT_NE(RequestAdapter(), nullptr);
}

TEST_F(EncryptionSettingsProviderTest, ProviderSurvivesSceneLoads) {
    EncryptionSettingsProvider& provider = MakeProvider();
    EXPECT_EQ(&provider.GetSceneObject().GetScene(), &Engine::SceneManager::PersistentScene());
}

TEST_F(EncryptionSettingsProviderTest, CipherTypeSelectsTheCipherAndUnknownValuesMeanTripleDes) {
    EncryptionSettingsProvider& provider = MakeProvider();
    provider.Init();
    // Each pair is a raw enum value and whether equal input must give equal text. Only 0 selects
    // AES here; 10, 1 and -5 all behave as Triple DES.
    const std::vector<std::pair<int, bool>> cases = {{0, false}, {10, true}, {1, true}, {-5, true}};
    for (const auto& [type, deterministic] : cases) {
        provider.SetEncryptionSettings(std::make_shared<const EncryptionSettings>(
            static_cast<CryptoProviderType>(type),
            EncryptionKeyProviderAES256(std::vector<std::uint8_t>(32, 1)),
            EncryptionKeyProviderTripleDes("text")));
        const auto adapter = RequestAdapter();
        // With AES the two texts differ by their random IV, so comparing them reveals the cipher
        // without looking inside the adapter.
        EXPECT_EQ(*adapter->Serialize(Counter{1}, true) == *adapter->Serialize(Counter{1}, true),
                  deterministic)
            << type;
    }
}

TEST_F(EncryptionSettingsProviderTest, BadKeyOrMissingSettingsFailTheRequest) {
    EncryptionSettingsProvider& provider = MakeProvider();
    provider.Init();
    // The 31-byte key is accepted at this point: the call stands outside the try block, so an
    // exception here would fail the test. The error belongs to the request below.
    provider.SetEncryptionSettings(std::make_shared<const EncryptionSettings>(
        CryptoProviderType::AES_256, EncryptionKeyProviderAES256(std::vector<std::uint8_t>(31, 1)),
        EncryptionKeyProviderTripleDes("text")));
    try {
        RequestAdapter();
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Must be a 256bit (32 byte) key.");
    }
    provider.SetEncryptionSettings(nullptr);
    // std::invalid_argument derives from std::logic_error, so this check accepts either one.
    EXPECT_THROW(RequestAdapter(), std::logic_error);
}

TEST_F(EncryptionSettingsProviderTest, SettingsChooseTheCipherAndKey) {
    EncryptionSettingsProvider& builtIn = MakeProvider();
    builtIn.Init();
    // Written before the settings change, so that it can serve below as text made with another
    // key.
    const std::string withBuiltInKey = *RequestAdapter()->Serialize(Counter{3}, true);

    EncryptionSettings::RegisterSettings();
    Engine::Settings::Override("SAVE_KEY", "AQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRobHB0eHyA=");
    // Overrides reach the adapters by way of FromSettings, whose result must be handed to the
    // provider before the next request.
    builtIn.SetEncryptionSettings(EncryptionSettings::FromSettings());
    const auto otherKey = RequestAdapter();
    // A wrong key can show up as bad padding, broken Base64, a bad gzip stream or bad JSON, so no
    // particular exception type is asked for.
    EXPECT_ANY_THROW(otherKey->Deserialize<Counter>(withBuiltInKey, true));
    EXPECT_EQ(otherKey->Deserialize<Counter>(*otherKey->Serialize(Counter{3}, true), true).count, 3);

    Engine::Settings::Override("SAVE_CIPHER", "TripleDes");
    Engine::Settings::Override("SAVE_KEY_TEXT", "a key text from the environment");
    builtIn.SetEncryptionSettings(EncryptionSettings::FromSettings());
    const auto tripleDes = RequestAdapter();
    // Equal texts for equal input show that the cipher has changed, since AES would give two
    // different ones.
    EXPECT_EQ(*tripleDes->Serialize(Counter{3}, true), *tripleDes->Serialize(Counter{3}, true));

    for (const auto& [name, value] :
         std::vector<std::pair<std::string, std::string>>{{"SAVE_CIPHER", "DES"},
                                                          {"SAVE_KEY", "AQID"},
                                                          {"SAVE_KEY", "not base64!"},
                                                          {"SAVE_KEY_TEXT", ""}}) {
        // A bad override is refused by throwing at once, before FromSettings is called again.
        EXPECT_THROW(Engine::Settings::Override(name, value), std::invalid_argument) << name;
    }
}

}  // namespace
