/*
 * Checks which links may leave the application and in what form. Resolve maps a link to the
 * address to open, or to nothing when it is refused; Open passes the resolved address to the
 * backend, here a recording one. Mail links are built from escaped fields and opened through the
 * same path.
 */
#include "engine/device/UrlOpener.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/device/MailLink.h"
#include "engine/device/PlatformServices.h"
#include "engine/device/RecordingServicesBackend.h"
#include "engine/settings/Settings.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Engine::UrlOpener;

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override { _recording = &Engine::PlatformServices::UseRecordingBackend(); }
    // Clears setting overrides as well, so a store page set by one test does not reach the next.
    void TearDown() override {
        Engine::Settings::ClearOverrides();
        Engine::PlatformServices::UseDefaultBackend();
    }

    Plumwick::Testing::CapturingLogSink _log;
    Engine::RecordingServicesBackend* _recording = nullptr;
};

struct ResolveCase {
    const char* url;
    // Empty means the link is refused.
    std::optional<std::string> expected;
};

TEST_F(UrlOpenerTest, OnlyHttpsAndMailtoLeaveAndStoreLinksBecomeTheStorePage) {
    // The scheme is matched without regard to case and the link's spelling is kept. A market link
    // is mapped only when it is a details link with a non-empty id. A line break refuses an
    // otherwise valid https link, and text without a scheme is refused too.
    const ResolveCase cases[] = {
        {"https://example.org/privacy", "https://example.org/privacy"},
        {"HTTPS://example.org/terms", "HTTPS://example.org/terms"},
        {"mailto:help@example.org?subject=Hi", "mailto:help@example.org?subject=Hi"},
        {"market://details?id=com.kerbostudio.plumwick",
         "https://example.com/store?id=com.kerbostudio.plumwick"},
        {"market://details?id=", std::nullopt},
        {"market://search?q=plumwick", std::nullopt},
        {"http://example.org/", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"tel:+123", std::nullopt},
        {"example.org", std::nullopt},
        {"", std::nullopt},
        {"https://example.org/\n--option", std::nullopt},
    };
    for (const ResolveCase& c : cases) {
        EXPECT_EQ(UrlOpener::Resolve(c.url), c.expected) << c.url;
    }
}

TEST_F(UrlOpenerTest, OpenHandsTheMappedLinkToTheBackend) {
    EXPECT_TRUE(UrlOpener::Open("market://details?id=com.x.y"));
    EXPECT_TRUE(UrlOpener::Open("https://example.org/a"));
    // The market link is recorded in its mapped form, so the backend never sees the market scheme
    // here.
    EXPECT_EQ(_recording->OpenedUrls(),
              (std::vector<std::string>{"https://example.com/store?id=com.x.y", "https://example.org/a"}));
}

TEST_F(UrlOpenerTest, ARefusedLinkIsNotOpenedAndNotLogged) {
    EXPECT_FALSE(UrlOpener::Open("file:///home/player/secret.txt"));
    EXPECT_TRUE(_recording->OpenedUrls().empty());
    // A refusal leaves one warning, and that warning must not quote the link: "secret" in the file
    // name is the marker for it.
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Warning).size(), 1u);
    EXPECT_FALSE(_log.Contains("secret"));
}

TEST_F(UrlOpenerTest, TheStorePageComesFromItsSetting) {
    UrlOpener::RegisterSettings();
    // The "{0}" is replaced by the package id, so "com.x.y" lands in the middle of the path.
    Engine::Settings::Override(UrlOpener::STORE_PAGE_URL_SETTING, "https://127.0.0.1:8080/apps/{0}/page");
    EXPECT_EQ(UrlOpener::Resolve("market://details?id=com.x.y"), "https://127.0.0.1:8080/apps/com.x.y/page");
    // A page that is not https is rejected when the setting is overridden, not later when a link
    // is opened.
    EXPECT_THROW(Engine::Settings::Override(UrlOpener::STORE_PAGE_URL_SETTING, "http://127.0.0.1/{0}"),
                 std::invalid_argument);
}

TEST_F(UrlOpenerTest, MailLinkEscapesSubjectAndBodyAndOpensThroughTheFilter) {
    EXPECT_EQ(Engine::MailLink::Build("help@example.org", "Plumwick support", "Model: X 1\nOS: Y"),
              "mailto:help@example.org?subject=Plumwick%20support&body=Model%3A%20X%201%0AOS%3A%20Y");
    EXPECT_TRUE(Engine::MailLink::Open("help@example.org", "a b", "c"));
    EXPECT_EQ(_recording->OpenedUrls(),
              (std::vector<std::string>{"mailto:help@example.org?subject=a%20b&body=c"}));
}

// A subject or body with a link's own separators stays one field each.
TEST_F(UrlOpenerTest, MailLinkKeepsItsOwnSeparatorsAroundTheEscapedFields) {
    // The "&" inside the subject becomes "%26", so the one bare "&" left is the separator that
    // Build puts before the body.
    EXPECT_EQ(Engine::MailLink::Build("help@example.com", "Hi & bye", "Model: A=B\n#2?"),
              "mailto:help@example.com?subject=Hi%20%26%20bye&body=Model%3A%20A%3DB%0A%232%3F");
    // A subject that imitates a second body field stays subject text.
    EXPECT_EQ(Engine::MailLink::Build("help@example.com", "Q? a&body=x", "b"),
              "mailto:help@example.com?subject=Q%3F%20a%26body%3Dx&body=b");
    // Empty fields are kept with their names, not dropped.
    EXPECT_EQ(Engine::MailLink::Build("help@example.com", "", ""), "mailto:help@example.com?subject=&body=");
}

}  // namespace
