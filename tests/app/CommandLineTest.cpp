/*
 * Checks that the command line parser fills every field from a full line, and that it answers a
 * bad line with an error text and no result.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using Plumwick::App::ParseCommandLine;

TEST(CommandLine, ParsesEveryOption) {
    const auto result = ParseCommandLine(
        {"--headless", "--data-dir", "/tmp/x", "--seconds", "2.5", "--screenshot", "a.png", "--level", "7"});
    // Stops the test here on failure, since the next line dereferences the optional.
    ASSERT_TRUE(result.commandLine) << result.error;
    const auto& line = *result.commandLine;
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.dataDir, "/tmp/x");
    // 2.5 is exact in binary, so plain equality holds.
    EXPECT_EQ(line.seconds, 2.5);
    EXPECT_EQ(line.screenshot, "a.png");
    EXPECT_EQ(line.level, 7);
}

TEST(CommandLine, RefusesBadLines) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},          {"--seconds"},        {"--seconds", "-1"},
        {"--seconds", "abc"}, {"--seconds", "inf"}, {"--data-dir"},
        {"--level", "0"},     {"--level", "3x"},    {"--screenshot", "a.png"},  // needs --seconds
    };
    for (const auto& args : bad) {
        const auto result = ParseCommandLine(args);
        // Names only the row's first argument, so the --seconds rows share one label.
        EXPECT_FALSE(result.commandLine) << args.front();
        EXPECT_FALSE(result.error.empty());
    }
}

}  // namespace
