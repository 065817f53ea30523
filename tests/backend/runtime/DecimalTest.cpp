/*
 * Checks that Decimal keeps a JSON number's text unchanged and compares by exact value, where a
 * double would lose digits or range. The Payment record carries decimals through CustomJsonCodec
 * as a member, in a list and as an optional, so reading and writing are tested together. The
 * fixture installs the codec defaults first, since they keep an absent tip out of the output. The
 * final test compares the codec's own Dump with nlohmann's for documents that hold no Decimal.
 */
#include "backend/runtime/Decimal.h"

#include <gtest/gtest.h>

#include <compare>
#include <map>
#include <vector>

#include "backend/api/ApiUtil.h"
#include "backend/runtime/CustomJsonCodec.h"

namespace {

using namespace Kerbo::Api::Client;

// Holds a decimal in the three places where the codec has to find its text: a plain member, list
// elements and an optional.
struct Payment {
    Decimal amount;
    std::vector<Decimal> history;
    std::optional<Decimal> tip;
};

}  // namespace

template <>
struct Kerbo::Api::Client::JsonRecord<Payment> {
    // The field order matters to the round trip test, which compares the written text with a body
    // laid out as amount, history, tip.
    static constexpr auto fields =
        std::make_tuple(Field("amount", &Payment::amount, JSON_FIELD_REQUIRED),
                        Field("history", &Payment::history), Field("tip", &Payment::tip));
};

namespace {

class DecimalTest : public ::testing::Test {
protected:
    void SetUp() override { Kerbo::Api::ApiUtil::Init("game", "/tmp"); }
    // The defaults belong to the whole process, so they are dropped again for tests that expect
    // none.
    void TearDown() override { Kerbo::Api::ApiUtil::ForgetConfiguration(); }

    static Payment Decode(const std::string& body) {
        return CustomJsonCodec().Deserialize<Payment>({{}, body});
    }
};

TEST_F(DecimalTest, ComparesByValueExactly) {
    struct Case {
        const char* left;
        const char* right;
        std::strong_ordering order;
    };
    // Digits and exponents are compared, not the text, and zero has no sign. The last two rows lie
    // outside a double's range: 1e-400 would collapse to 0, and -1e400 and -1e399 would both
    // become minus infinity.
    const Case cases[] = {
        {"1.50", "1.5", std::strong_ordering::equal},
        {"0", "-0.000", std::strong_ordering::equal},
        {"1e2", "100", std::strong_ordering::equal},
        {"1E-3", "0.001", std::strong_ordering::equal},
        {"1.0000000001", "1", std::strong_ordering::greater},
        // Equal as doubles, apart as decimals.
        {"1.0000000000000000000000000001", "1", std::strong_ordering::greater},
        {"0.9999999999999999999999999999", "1", std::strong_ordering::less},
        {"-0.01", "0", std::strong_ordering::less},
        {"-2", "-10", std::strong_ordering::greater},
        {"0.0999", "0.1", std::strong_ordering::less},
        {"9.99", "10", std::strong_ordering::less},
        {"12345678901234567890123456789", "12345678901234567890123456788", std::strong_ordering::greater},
        {"1e-400", "0", std::strong_ordering::greater},
        {"-1e400", "-1e399", std::strong_ordering::less},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decimal(c.left) <=> Decimal(c.right), c.order) << c.left << " vs " << c.right;
        // Swapping the operands must reverse the result. Comparing 0 with an ordering does that:
        // greater becomes less, and equal stays equal.
        EXPECT_EQ(Decimal(c.right) <=> Decimal(c.left), 0 <=> c.order) << c.right << " vs " << c.left;
    }
    EXPECT_EQ(Decimal(), Decimal("0"));
    EXPECT_EQ(Decimal("1.50").ToString(), "1.50") << "the text stays as given";
}

TEST_F(DecimalTest, OnlyJsonNumbersAreDecimals) {
    // JSON's number grammar is the rule: no leading zeros, no plus sign, digits on both sides of a
    // point and after an exponent, and no blanks around it. Parse reports a refusal by an empty
    // result, the constructor by an exception.
    for (const char* text : {"", "-", "01", "1.", ".5", "+1", "1e", "1e+", "NaN", "Infinity", "1 ", " 1",
                             "0x10", "--1", "1,5", "1.2.3"}) {
        EXPECT_FALSE(Decimal::Parse(text)) << '"' << text << '"';
        EXPECT_THROW(Decimal{text}, std::invalid_argument) << '"' << text << '"';
    }
    // Accepted text comes back as it was given: "-0" keeps its sign and "3E-2" its capital E.
    for (const char* text : {"0", "-0", "7", "-0.5", "1.25e+10", "3E-2", "100000000000000000000000000000"}) {
        ASSERT_TRUE(Decimal::Parse(text)) << text;
        EXPECT_EQ(Decimal::Parse(text)->ToString(), text);
    }
}

TEST_F(DecimalTest, TheNumbersTextGoesInAndOutUnchanged) {
    const char* numbers[] = {
        "0",
        "-0",
        "-7",
        "0.87",
        "1.50",
        "2.5E-3",
        "0.1234567890123456789012345678",
        "1.0000000000000000000000000001",
        // Past a double's 53 bits, and past 64 bits.
        "9007199254740993",
        "123456789012345678901234567890",
    };
    for (const char* number : numbers) {
        // The same number stands in all three places. The plain 1 ahead of it in the list would
        // expose a text attached to the wrong element.
        const std::string body = std::string(R"({"amount":)") + number + R"(,"history":[1,)" + number +
                                 R"(],"tip":)" + number + "}";
        const Payment read = Decode(body);
        EXPECT_EQ(read.amount.ToString(), number);
        ASSERT_EQ(read.history.size(), 2u) << number;
        EXPECT_EQ(read.history[1].ToString(), number);
        ASSERT_TRUE(read.tip) << number;
        EXPECT_EQ(read.tip->ToString(), number);
        EXPECT_EQ(CustomJsonCodec().Serialize(read), body) << "written back as the same JSON number";
    }
    // Pretty output keeps nlohmann's layout around the raw text.
    Payment payment{Decimal("0.1234567890123456789012345678"), {}, std::nullopt};
    // The absent tip does not appear because the fixture installed the defaults, while the empty
    // history is still written.
    EXPECT_EQ(CustomJsonCodec::Dump(CustomJsonCodec::ToJson(payment), 2),
              "{\n  \"amount\": 0.1234567890123456789012345678,\n  \"history\": []\n}");
    // A decimal can also be the whole body, outside a record, and keeps its digits there too.
    EXPECT_EQ(CustomJsonCodec().Deserialize<Decimal>({{}, "-0.0000000000000000000000000001"}).ToString(),
              "-0.0000000000000000000000000001");
    // A value that never came from a body (a tree made in code) reads through its double.
    Payment fromTree;
    // 0.25 has an exact binary form, so going through a double loses nothing in this case.
    CustomJsonCodec::FromJson(Json::parse(R"({"amount":0.25})"), fromTree);
    EXPECT_EQ(fromTree.amount.ToString(), "0.25");
    // The tree ToJson makes reads back too.
    Payment again;
    CustomJsonCodec::FromJson(CustomJsonCodec::ToJson(payment), again);
    EXPECT_EQ(again.amount.ToString(), "0.1234567890123456789012345678");
}

TEST_F(DecimalTest, NumbersInsideTextsAndOtherMembersAreNotTakenForTheDecimals) {
    // The note holds digits, escaped quotes and an escaped backslash right before its closing
    // quote, so misreading an escape would move the end of the text. The numbers under n and z are
    // undeclared and must not be mistaken for amount or history.
    const Payment read = Decode(R"({"note":"-1 \"2\" 3e5\\","n":[-0,7,{"m":1e3}],"amount":0.10,"z":-2,)"
                                R"("history":[-0.0,1E+2]})");
    EXPECT_EQ(read.amount.ToString(), "0.10");
    ASSERT_EQ(read.history.size(), 2u);
    EXPECT_EQ(read.history[0].ToString(), "-0.0");
    EXPECT_EQ(read.history[1].ToString(), "1E+2");
}

TEST_F(DecimalTest, RepeatedMembersTakeTheLastValueAsTheTreeDoes) {
    // The first value has more digits than a double can hold, so text kept for it must not outlive
    // the second value.
    EXPECT_EQ(Decode(R"({"amount":1.00000000000000000001,"amount":2.5})").amount.ToString(), "2.5");
    // Here the value that gets replaced is an object with a number inside; neither its shape nor
    // its 1.5 may affect the result.
    EXPECT_EQ(Decode(R"({"amount":{"x":1.5},"amount":0.25})").amount.ToString(), "0.25");
    // The replaced list holds [0.2], which is no decimal, yet decoding succeeds because only the
    // last list counts.
    EXPECT_EQ(Decode(R"({"amount":0.5,"history":[0.1,[0.2]],"history":[0.3]})").history.at(0).ToString(),
              "0.3");
}

TEST_F(DecimalTest, AnythingButANumberFailsLikeAnyUnreadableReply) {
    // A number in quotes is still a text and is refused, in a list as well. The fifth body fails
    // because the required amount is missing.
    for (const char* body : {R"({"amount":"1.5"})", R"({"amount":true})", R"({"amount":[1]})",
                             R"({"amount":{}})", R"({"history":[]})", R"({"amount":1,"history":["2"]})"}) {
        try {
            (void)Decode(body);
            ADD_FAILURE() << body;
        } catch (const ApiException& error) {
            EXPECT_EQ(error.ErrorCode, 500) << body;
        }
    }
    // Neither an empty body nor null turns into a zero decimal; both count as unreadable.
    EXPECT_THROW((void)CustomJsonCodec().Deserialize<Decimal>({{}, ""}), ApiException);
    EXPECT_THROW((void)CustomJsonCodec().Deserialize<Decimal>({{}, "null"}), ApiException);
}

// Dump has to give the same text as the library wherever no Decimal is involved, so that pretty
// output does not depend on which of the two wrote it.
TEST(CustomJsonCodecDump, MatchesNlohmannsTextWithoutDecimals) {
    // Empty containers are included at the top and nested, because nlohmann prints them as {} and
    // [] without a line break even when it indents.
    const char* documents[] = {
        "{}",
        "[]",
        "5",
        R"("x")",
        "null",
        R"({"a":[1,{"b":[]},{}],"c":"\u00e9\n","d":-0.5,"e":true})",
        R"([[[]],[1,2]])",
    };
    for (const char* document : documents) {
        const Json json = Json::parse(document);
        EXPECT_EQ(CustomJsonCodec::Dump(json), json.dump()) << document;
        EXPECT_EQ(CustomJsonCodec::Dump(json, 2), json.dump(2)) << document;
        EXPECT_EQ(CustomJsonCodec::Dump(json, 4), json.dump(4)) << document;
    }
}

}  // namespace
