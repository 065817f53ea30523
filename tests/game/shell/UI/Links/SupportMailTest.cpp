/*
 * Checks the mail link builder at two depths: the percent encoding of a single string, byte by
 * byte, and the whole mailto link, where the subject and body go through that encoding while the
 * link's own separators stay bare.
 */
#include "game/shell/UI/Links/SupportMail.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Plumwick::SupportMail;

TEST(SupportMailTest, OnlyUnreservedCharactersStayBare) {
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"two words", "two%20words"},
        {"1+1", "1%2B1"},
        {"line one\nline two", "line%20one%0Aline%20two"},
        {"\r\n", "%0D%0A"},
        {"a&body=b", "a%26body%3Db"},
        {"?subject=x#y", "%3Fsubject%3Dx%23y"},
        {"50%", "50%25"},
        {":/@!$'()*,;[]", "%3A%2F%40%21%24%27%28%29%2A%2C%3B%5B%5D"},
        {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "%E6%97%A5%E6%9C%AC"},
        {"\xD9\x85", "%D9%85"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(SupportMail::PercentEncode(entry.text), entry.encoded);
    }
    // The explicit length 3 keeps the byte after the NUL; a string made from the bare literal
    // would end at the a.
    EXPECT_EQ(SupportMail::PercentEncode(std::string("a\0b", 3)), "a%00b")
        << "a NUL byte is encoded, not cut";
    // Both bytes have to give two uppercase hex digits, also where char is signed and the byte FF
    // reads as -1.
    EXPECT_EQ(SupportMail::PercentEncode("\x7F\xFF"), "%7F%FF");
}

TEST(SupportMailTest, TheLinkKeepsItsOwnSeparatorsAroundTheEncodedFields) {
    EXPECT_EQ(SupportMail::BuildLink("help@example.com", "Hi & bye", "Model: A=B\n#2?"),
              "mailto:help@example.com?subject=Hi%20%26%20bye&body=Model%3A%20A%3DB%0A%232%3F");
    EXPECT_EQ(SupportMail::BuildLink("help@example.com", "", ""), "mailto:help@example.com?subject=&body=");
}

}  // namespace
