/*
 * Drives the startup language choice in a headless engine, with the device's language set through
 * a locale variable and the saved settings held by a fake record. A run goes from the device
 * locale to a language code, from there into the record, and ends with the selected locale, so the
 * tests read both ends. The helper, the localization and the current culture are process-wide,
 * which is why the fixture puts them back after each test.
 */
#include "game/shell/Managers/LocalizationStartupApplier.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/CultureInfo.h"
#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/game/common/Managers/FakeSettingsRecord.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/DeviceLocaleVariable.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Localization;
using Engine::SystemLanguage;
using Plumwick::LocalizationHelper;
using Plumwick::LocalizationStartupApplier;
using Plumwick::Testing::DeviceLocaleVariable;
using Plumwick::Testing::FakeSettingsRecord;

// The sweep goes by number rather than by enumerator, so values without a row in the table are
// asked for too and must give "en".
TEST(LocalizationStartupApplierCodes, MapEveryDeviceLanguageToItsCodeAndTheRestToEnglish) {
    const std::map<SystemLanguage, std::string> notEnglish = {
        {SystemLanguage::Arabic, "ar"},
        {SystemLanguage::Czech, "cs"},
        {SystemLanguage::French, "fr"},
        {SystemLanguage::German, "de"},
        {SystemLanguage::Hungarian, "hu"},
        {SystemLanguage::Indonesian, "id"},
        {SystemLanguage::Italian, "it"},
        {SystemLanguage::Japanese, "ja"},
        {SystemLanguage::Korean, "ko"},
        {SystemLanguage::Polish, "pl"},
        {SystemLanguage::Portuguese, "pt"},
        {SystemLanguage::Romanian, "ro"},
        {SystemLanguage::Russian, "ru"},
        {SystemLanguage::Spanish, "es"},
        {SystemLanguage::Thai, "th"},
        {SystemLanguage::Turkish, "tr"},
        {SystemLanguage::Vietnamese, "vi"},
        {SystemLanguage::ChineseSimplified, "zh"},
        {SystemLanguage::ChineseTraditional, "zh-TW"},
    };
    // A language whose number lay outside -2 to 60 would go untested, so a new row with such a
    // number needs a wider range.
    for (int value = -2; value <= 60; ++value) {
        const auto language = static_cast<SystemLanguage>(value);
        const auto found = notEnglish.find(language);
        const std::string expected = found == notEnglish.end() ? "en" : found->second;
        EXPECT_EQ(LocalizationStartupApplier::ToIsoCode(language), expected) << value;
    }
}

class LocalizationStartupApplierTest : public ::testing::Test {
protected:
    // A failed assertion here is fatal, so no test body runs against content that never finished
    // loading.
    void SetUp() override {
        LocalizationHelper::SetSettingsRecord(_record);
        ASSERT_TRUE(Plumwick::Testing::FramesUntilLocalized(_engine));
    }
    void TearDown() override {
        LocalizationHelper::ResetForTests();
        Localization::ResetForTests();
        Engine::CultureInfo::ClearCurrentCulture();
    }

    // The scene object owns the component. The returned reference dangles once the component is
    // destroyed and a frame has run.
    LocalizationStartupApplier& CreateApplier(const char* name = "Home") {
        return Engine::SceneObject::Create(name).AddComponent<LocalizationStartupApplier>();
    }

    // No frame runs between the call and the check, so the start has to finish synchronously. The
    // assertion leaves this helper alone, and the calling test carries on after a failure.
    void Start(LocalizationStartupApplier& applier) {
        const Engine::Task<> init = applier.InitAsync();
        ASSERT_TRUE(init.IsCompletedSuccessfully());
    }

    // Declared before the engine, so the locale variable is in place when the engine is built and
    // is released after the engine is gone.
    DeviceLocaleVariable _device;
    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
    // Shared with the helper, so the tests can seed the stored code, count saves or make saves
    // fail on the same object the applier ends up writing to.
    std::shared_ptr<FakeSettingsRecord> _record = std::make_shared<FakeSettingsRecord>();
};

TEST_F(LocalizationStartupApplierTest, ChineseDevicesAreTraditionalUnlessTheFlagIsOff) {
    for (const char* device : {"zh_CN.UTF-8", "zh_TW.UTF-8"}) {
        _device.Set(device);
        EXPECT_EQ(LocalizationStartupApplier::GetDeviceLanguageCode(true), "zh-TW") << device;
    }
    // The device is the same as in the first pass of the loop. With the flag off, the simplified
    // code comes through as "zh" instead of "zh-TW".
    _device.Set("zh_CN.UTF-8");
    EXPECT_EQ(LocalizationStartupApplier::GetDeviceLanguageCode(false), "zh");
    _device.Set("C");
    EXPECT_EQ(LocalizationStartupApplier::GetDeviceLanguageCode(true), "en");
}

TEST_F(LocalizationStartupApplierTest, AFirstRunSavesAndSelectsTheDeviceLanguageWhenTheContentHasIt) {
    struct Case {
        const char* device;
        const char* defaultCode;
        const char* expected;
    };
    // A language outside the table maps to "en", which the content has, so it wins over the default.
    for (const Case& c : {Case{"th_TH.UTF-8", "en", "th"}, Case{"zh_CN.UTF-8", "en", "zh-TW"},
                          Case{"ar_EG.UTF-8", "en", "ar"}, Case{"hi_IN.UTF-8", "en", "en"},
                          Case{"sv_SE.UTF-8", "de", "en"}, Case{"en_GB.UTF-8", "fr", "en"}}) {
        _record->stored = {};
        _record->saves = 0;
        // No case expects "ko", so the check on the current language can pass only if the start
        // really changed it.
        Localization::SetSelectedLocale(*Engine::Locale::Find("ko"));
        _device.Set(c.device);
        LocalizationStartupApplier& applier = CreateApplier();
        // Has to be set before the start. In the Swedish case "de" is set here and "en" is still
        // the result.
        applier.defaultLanguageCode = c.defaultCode;
        Start(applier);
        EXPECT_EQ(_record->stored.AppLanguageCode, c.expected) << c.device;
        EXPECT_EQ(LocalizationHelper::CurrentLanguageCode(), c.expected) << c.device;
        // The first choice, then the change itself.
        EXPECT_EQ(_record->saves, 2) << c.device;
        // The applier must be gone before the next case creates its own, which would otherwise
        // count as the duplicate and remove itself.
        Engine::Destroy(applier);
        _engine.Frame();
    }
}

TEST_F(LocalizationStartupApplierTest, ALaterRunKeepsTheSavedLanguageWhateverTheDeviceSays) {
    _record->stored.AppLanguageCode = "fr";
    _device.Set("th_TH.UTF-8");
    Start(CreateApplier());
    EXPECT_EQ(LocalizationHelper::CurrentLanguageCode(), "fr");
    EXPECT_EQ(_record->stored.AppLanguageCode, "fr");
    // One save where a first run makes two: a code is already stored, so there is no first choice
    // to write.
    EXPECT_EQ(_record->saves, 1);
    EXPECT_FALSE(LocalizationHelper::IsCurrentLanguageRTL());
}

// Calls InitAsync directly because Start asserts success. The failed save has to end up in the
// task, not escape from the call itself.
TEST_F(LocalizationStartupApplierTest, AFailedFirstSaveFailsTheStart) {
    _record->failSaves = true;
    const Engine::Task<> init = CreateApplier().InitAsync();
    EXPECT_TRUE(init.IsFaulted());
}

TEST_F(LocalizationStartupApplierTest, ASecondApplierWarnsAndRemovesItselfButNotItsObject) {
    LocalizationStartupApplier& first = CreateApplier();
    EXPECT_EQ(LocalizationStartupApplier::Instance(), &first);
    LocalizationStartupApplier& second = CreateApplier("Other");
    // Taken while the second component is still alive, since that reference may not be used after
    // the next frame.
    Engine::SceneObject& secondObject = second.GetSceneObject();
    EXPECT_EQ(_log.Count("Duplicate LocalizationStartupApplier detected. Destroying duplicate component."),
              1u);
    _engine.Frame();
    EXPECT_EQ(LocalizationStartupApplier::Instance(), &first);
    EXPECT_EQ(secondObject.GetComponent<LocalizationStartupApplier>(), nullptr);
    EXPECT_FALSE(secondObject.IsDestroyed());

    // Destroying the registered applier has to clear the instance, or later callers would get a
    // pointer to a dead component.
    Engine::Destroy(first);
    _engine.Frame();
    EXPECT_EQ(LocalizationStartupApplier::Instance(), nullptr);
}

}  // namespace
