// A grant killed at each atomic write step of its saves: the next start pays it exactly once. The
// game runs in the grant crash writer (tests/tools/grant_crash_writer.cpp), a child process that
// dies at the chosen write, then boots the folder again and reports what is stored.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestTool.h"

namespace {

namespace fs = std::filesystem;

constexpr int FAULT_EXIT = 42;
constexpr int PACK2_COINS = 2000;
constexpr int DAY1_COINS = 400;

struct GrantKill {
    const char* kind;  // the crash writer's grant
    const char* step;  // the atomic write step it dies at
};

void PrintTo(const GrantKill& kill, std::ostream* out) {
    *out << kill.kind << " at " << kill.step;
}

class GrantKillTest : public ::testing::TestWithParam<GrantKill> {
protected:
    static fs::path Tool() { return Plumwick::Testing::TestToolPath("grant_crash_writer"); }

    // The tool's exit code; its JSON lines land in `lines`.
    static int RunTool(const fs::path& dataDir, std::vector<std::string> args,
                       std::vector<nlohmann::json>& lines) {
        const Plumwick::Testing::TemporaryFolder output;
        args.insert(args.begin(), dataDir.string());
        const int exit = Plumwick::Testing::RunTestTool(Tool(), std::move(args), output / "out.jsonl");
        std::ifstream in(output / "out.jsonl");
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
            if (parsed.is_object()) {
                lines.push_back(parsed);
            }
        }
        return exit;
    }

    static int Member(const std::vector<nlohmann::json>& lines, const char* name) {
        for (const nlohmann::json& line : lines) {
            if (line.contains(name)) {
                return line[name].get<int>();
            }
        }
        ADD_FAILURE() << "no " << name << " in the tool's output";
        return -1;
    }

    // What the next start holds, after it finished what was pending.
    static nlohmann::json Report(const fs::path& dataDir) {
        std::vector<nlohmann::json> lines;
        EXPECT_EQ(RunTool(dataDir, {"report"}, lines), 0);
        return lines.empty() ? nlohmann::json::object() : lines.back();
    }

    static void ExpectPaidOnce(const std::string& kind, int baseline, const nlohmann::json& stored) {
        ASSERT_TRUE(stored.contains("coins")) << stored.dump();
        if (kind == "coins") {
            EXPECT_EQ(stored["coins"], baseline + PACK2_COINS);
            EXPECT_EQ(stored["confirmedPurchases"], 1);
            EXPECT_EQ(stored["unconfirmedOrders"], 0);
        } else if (kind == "failhint" || kind == "failskip") {
            // The coin pack the offer sells, and the offer's goods on the level it was claimed on.
            EXPECT_EQ(stored["coins"], baseline + PACK2_COINS);
            EXPECT_EQ(stored["confirmedPurchases"], 1);
            EXPECT_EQ(stored["grantedOrders"], 1);
            EXPECT_EQ(stored["unconfirmedOrders"], 0);
            EXPECT_EQ(stored["claimPending"], false);
            ASSERT_GT(stored["hintCount"].get<int>(), 0);
            EXPECT_EQ(stored["hintsUnlocked"], kind == "failhint" ? stored["hintCount"].get<int>() : 0);
            EXPECT_EQ(stored["freeSkip"], kind == "failskip");
        } else if (kind == "removeads") {
            EXPECT_EQ(stored["coins"], baseline);
            EXPECT_EQ(stored["adsRemoved"], true);
            EXPECT_EQ(stored["confirmedPurchases"], 1);
            EXPECT_EQ(stored["unconfirmedOrders"], 0);
        } else {
            // A kill before the claim is stored leaves day 1 ready and unpaid; after it, day 1 is
            // used and paid once.
            EXPECT_EQ(stored["giftPending"], false);
            const int index = stored["giftIndex"].get<int>();
            EXPECT_TRUE(index == 0 || index == 1) << index;
            EXPECT_EQ(stored["coins"].get<int>() - baseline, index * DAY1_COINS);
            EXPECT_EQ(stored["giftNextReady"].get<int64_t>() != 0, index == 1);
        }
    }
};

TEST_P(GrantKillTest, TheNextStartPaysTheGrantExactlyOnce) {
    ASSERT_TRUE(fs::exists(Tool())) << Tool() << " is missing: build the test tools";
    const GrantKill& kill = GetParam();
    int writes = 0;
    {
        const Plumwick::Testing::TemporaryFolder clean;
        std::vector<nlohmann::json> lines;
        ASSERT_EQ(RunTool(clean.Path(), {"run", kill.kind, "none"}, lines), 0);
        writes = Member(lines, "writes");
        ASSERT_GT(writes, 0);
        ExpectPaidOnce(kill.kind, Member(lines, "baseline"), Report(clean.Path()));
    }
    for (int write = 0; write < writes; ++write) {
        SCOPED_TRACE("killed in write " + std::to_string(write));
        const Plumwick::Testing::TemporaryFolder folder;
        std::vector<nlohmann::json> lines;
        const int exit =
            RunTool(folder.Path(), {"run", kill.kind, "step", std::to_string(write), kill.step}, lines);
        // Writes of other records may fall on either side of the grant's from run to run.
        ASSERT_TRUE(exit == FAULT_EXIT || exit == 0) << exit;
        ExpectPaidOnce(kill.kind, Member(lines, "baseline"), Report(folder.Path()));
    }
}

// The claim is kept and the store keeps the paid order, then the game dies before the grant: the
// next start, given the order again, hands over the claim's goods.
class FailOfferClaimKillTest : public GrantKillTest {};

TEST_P(FailOfferClaimKillTest, AClaimKilledBeforeItsGrantIsHandedOverOnTheNextStart) {
    ASSERT_TRUE(fs::exists(Tool())) << Tool() << " is missing: build the test tools";
    const char* kind = GetParam().kind;
    const Plumwick::Testing::TemporaryFolder folder;
    std::vector<nlohmann::json> lines;
    ASSERT_EQ(RunTool(folder.Path(), {"run", kind, "before-grant"}, lines), FAULT_EXIT);
    ExpectPaidOnce(kind, Member(lines, "baseline"), Report(folder.Path()));
}

INSTANTIATE_TEST_SUITE_P(Offers, FailOfferClaimKillTest,
                         ::testing::Values(GrantKill{"failhint", "before-grant"},
                                           GrantKill{"failskip", "before-grant"}),
                         [](const ::testing::TestParamInfo<GrantKill>& info) {
                             return std::string(info.param.kind);
                         });

INSTANTIATE_TEST_SUITE_P(
    Steps, GrantKillTest,
    ::testing::Values(GrantKill{"coins", "temp-written"}, GrantKill{"coins", "flushed"},
                      GrantKill{"coins", "renamed"}, GrantKill{"coins", "folder-flushed"},
                      GrantKill{"removeads", "temp-written"}, GrantKill{"removeads", "flushed"},
                      GrantKill{"removeads", "renamed"}, GrantKill{"removeads", "folder-flushed"},
                      GrantKill{"gift", "temp-written"}, GrantKill{"gift", "flushed"},
                      GrantKill{"gift", "renamed"}, GrantKill{"gift", "folder-flushed"},
                      GrantKill{"failhint", "temp-written"}, GrantKill{"failhint", "flushed"},
                      GrantKill{"failhint", "renamed"}, GrantKill{"failhint", "folder-flushed"},
                      GrantKill{"failskip", "temp-written"}, GrantKill{"failskip", "flushed"},
                      GrantKill{"failskip", "renamed"}, GrantKill{"failskip", "folder-flushed"}),
    [](const ::testing::TestParamInfo<GrantKill>& info) {
        std::string name = std::string(info.param.kind) + "_" + info.param.step;
        for (char& c : name) {
            if (c == '-') {
                c = '_';
            }
        }
        return name;
    });

}  // namespace
