/*
 * Checks how a log line is assembled from a script name, a method name and a message, and how an
 * optional colour wraps that line in markup using a six-digit hex code.
 */
#include "core/Utilities/LogInfo.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using Engine::Color;
using KerboStudio::Core::Utilities::LogInfo;

TEST(LogInfo, PlainLineJoinsScriptMethodAndMessage) {
    const LogInfo line("EncryptionSettingsProvider", "Init",
                       "EncryptionSettingsProvider is already initialized!");
    EXPECT_EQ(line.ToString(),
              "EncryptionSettingsProvider --> Init() --> EncryptionSettingsProvider is already initialized!");
}

TEST(LogInfo, ColouredLineIsWrappedInColourMarkup) {
    const LogInfo line("EventBus", "Publish", "No subscribers", Color{1.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_EQ(line.ToString(), "<color=#FF8000>EventBus --> Publish() --> No subscribers</color>");
}

TEST(LogInfo, EmptyPartsAreWrittenAsEmptyText) {
    // Empty parts do not drop their separators, so the arrows, the brackets and the trailing space
    // remain.
    EXPECT_EQ(LogInfo("Script", "Method", "").ToString(), "Script --> Method() --> ");
    EXPECT_EQ(LogInfo("", "", "").ToString(), " --> () --> ");
}

TEST(LogInfo, ColourHexRoundsHalfToEvenAndClamps) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Color color;
        const char* hex;
    };
    // Each channel is scaled by 255 and rounded: 0.25 gives 63.75, so 64 or 40 in hex, and 0.75
    // gives 191.25, so BF. Finite values out of range are clamped, but positive infinity gives 00,
    // not FF.
    const Case cases[] = {
        {{1.0f, 0.5f, 0.0f, 1.0f}, "FF8000"},
        {{1.0f, 1.0f, 1.0f, 1.0f}, "FFFFFF"},
        {{0.5f, 0.25f, 0.75f, 1.0f}, "8040BF"},
        // 127.5 and 128.5 both go to the even neighbour, 128.
        {{127.5f / 255.0f, 128.5f / 255.0f, 0.0f, 1.0f}, "808000"},
        {{-0.5f, 2.0f, -100.0f, 1.0f}, "00FF00"},
        {{inf, -inf, std::numeric_limits<float>::quiet_NaN(), 1.0f}, "000000"},
        // Alpha is not written.
        {{0.0f, 0.0f, 1.0f, 0.0f}, "0000FF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LogInfo::ToHex(c.color), c.hex) << c.hex;
        EXPECT_EQ(LogInfo("S", "M", "m", c.color).ToString(),
                  std::string("<color=#") + c.hex + ">S --> M() --> m</color>");
    }
}

}  // namespace
