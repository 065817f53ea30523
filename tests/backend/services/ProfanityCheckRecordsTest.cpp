/*
 * Checks the three records of the profanity service without any network: their constructors, their
 * Validate rules and their JSON form. The checks are layered, and the tests keep the layers apart:
 * a constructor refuses an absent text, decoding refuses missing or wrongly typed members, and
 * Validate reports values outside their bounds without throwing. Decimals are compared as text
 * throughout, so a loss of digits shows up.
 */
#include "backend/services/profanity-check/ProfanityCheckRecords.h"

#include <gtest/gtest.h>

#include "backend/api/ApiUtil.h"
#include "backend/runtime/CustomJsonCodec.h"
#include "tests/support/AwaitHttp.h"

namespace {

using namespace Kerbo::Api::Client;
using namespace Kerbo::BProfanityCheckApi::Model;
using Kerbo::Api::Services::ValidationResult;

const char* const TOO_HIGH = "Invalid value for Probability, must be a value less than or equal to 1.0.";
const char* const TOO_LOW = "Invalid value for Probability, must be a value greater than or equal to 0.0.";

// Returns the messages in the order reported, and an empty list for a valid record. The member
// check does not stop the test, so a result naming another member is recorded and its message is
// still returned.
std::vector<std::string> Messages(const std::vector<ValidationResult>& results, const std::string& member) {
    std::vector<std::string> messages;
    for (const ValidationResult& result : results) {
        EXPECT_EQ(result.MemberNames, std::vector<std::string>{member}) << result.ErrorMessage;
        messages.push_back(result.ErrorMessage);
    }
    return messages;
}

class ProfanityCheckRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { Kerbo::Api::ApiUtil::Init("game", "/tmp"); }
    void TearDown() override { Kerbo::Api::ApiUtil::ForgetConfiguration(); }
};

TEST_F(ProfanityCheckRecordsTest, ProbabilityBoundsAreInclusiveAndExactThroughValidateAndJson) {
    struct Case {
        const char* probability;
        std::vector<std::string> messages;
    };
    // Probabilities are kept as text because the same characters feed the Decimal, the JSON and
    // the comparison. "-0" passes since it is not less than zero; "2E0" equals 2 and must also
    // keep its exponent form when written back.
    const Case cases[] = {
        {"0", {}},
        {"1", {}},
        {"1.0", {}},
        {"0.87", {}},
        {"1.0000000001", {TOO_HIGH}},
        {"-0.01", {TOO_LOW}},
        {"-0", {}},
        // Twenty-eight digits: a double would round both onto a bound and pass them.
        {"0.9999999999999999999999999999", {}},
        {"1.000000000000000000000000001", {TOO_HIGH}},
        {"-0.0000000000000000000000000001", {TOO_LOW}},
        {"0.0000000000000000000000000001", {}},
        {"2E0", {TOO_HIGH}},
    };
    for (const Case& c : cases) {
        const ProfanityProbabilityResponse built("t", Decimal(c.probability));
        EXPECT_EQ(Messages(built.Validate(), "Probability"), c.messages) << c.probability;

        // The value goes in without quotes, as a JSON number. Reading succeeds even for "-0.01":
        // decoding does not apply the bounds, Validate does.
        const std::string json = std::string(R"({"text":"t","probability":)") + c.probability + "}";
        const auto read = CustomJsonCodec().Deserialize<ProfanityProbabilityResponse>({{}, json});
        // Comparing text rather than value catches a change of scale, such as "1.0" coming back as
        // "1".
        EXPECT_EQ(read.Probability.ToString(), c.probability) << "read without loss";
        EXPECT_EQ(Messages(read.Validate(), "Probability"), c.messages) << c.probability;
        // The full string is compared, so member names and their order are fixed as well.
        EXPECT_EQ(CustomJsonCodec().Serialize(read), json) << "written without loss";
    }
}

TEST_F(ProfanityCheckRecordsTest, RequestTextMustNotBeEmptyThoughTheTextSaysGreaterThanOne) {
    struct Case {
        std::optional<std::string> text;
        size_t results;
    };
    const Case cases[] = {{"", 1}, {"a", 0}, {"ab", 0}, {std::nullopt, 0}};
    for (const Case& c : cases) {
        // Built with a valid text that is then replaced, because the constructor would throw on
        // the std::nullopt row.
        ProfanityCheckRequest request("x");
        request.Text = c.text;
        const auto messages = Messages(request.Validate(), "Text");
        // Fatal, so messages[0] is read only when there is one. An absent text gives no result:
        // the length rule applies to a present text.
        ASSERT_EQ(messages.size(), c.results) << c.text.value_or("(none)");
        if (c.results == 1) {
            EXPECT_EQ(messages[0], "Invalid value for Text, length must be greater than 1.");
        }
    }
    EXPECT_TRUE(ProfanityCheckResponse("", true, 1).Validate().empty()) << "the verdict has no rules";
}

TEST_F(ProfanityCheckRecordsTest, ConstructorsRefuseAMissingTextAndTheVerdictNeedsItsExactNames) {
    using Plumwick::Testing::ExpectInvalidArgument;
    ExpectInvalidArgument([] { (void)ProfanityCheckRequest(std::nullopt); },
                          "text is a required property for ProfanityCheckRequest and cannot be null");
    ExpectInvalidArgument([] { (void)ProfanityCheckResponse(std::nullopt, true, 1); },
                          "text is a required property for ProfanityCheckResponse and cannot be null");
    ExpectInvalidArgument([] { (void)ProfanityProbabilityResponse(std::nullopt, Decimal("0.5")); },
                          "text is a required property for ProfanityProbabilityResponse and cannot be null");
    // An empty text passes the constructor; it is Validate that reports it.
    EXPECT_NO_THROW((void)ProfanityCheckRequest(""));

    const auto verdict = CustomJsonCodec().Deserialize<ProfanityCheckResponse>(
        {{}, R"({"text":"t","is_offensive":true,"prediction":1})"});
    EXPECT_TRUE(verdict.IsOffensive);
    EXPECT_EQ(verdict.Prediction, 1);
    EXPECT_EQ(CustomJsonCodec().Serialize(ProfanityCheckResponse("t", false, 0)),
              R"({"text":"t","is_offensive":false,"prediction":0})");
    // In turn: the name in the wrong spelling, prediction left out, and the body of another
    // record. Each lacks a required member, so decoding throws instead of filling in a default.
    for (const char* body : {R"({"text":"t","isOffensive":true,"prediction":1})",
                             R"({"text":"t","is_offensive":true})", R"({"text":"t","probability":"0.5"})"}) {
        EXPECT_THROW((void)CustomJsonCodec().Deserialize<ProfanityCheckResponse>({{}, body}), ApiException)
            << body;
    }
    // The name is right here but the number is quoted; a string is not converted to a Decimal.
    EXPECT_THROW((void)CustomJsonCodec().Deserialize<ProfanityProbabilityResponse>(
                     {{}, R"({"text":"t","probability":"0.5"})"}),
                 ApiException);
    EXPECT_EQ(ProfanityProbabilityResponse("t", Decimal("0.50")).ToString(),
              "class ProfanityProbabilityResponse {\n  Text: t\n  Probability: 0.50\n}\n");
}

}  // namespace
