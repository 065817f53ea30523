/*
 * Presses the support button and takes apart the mailto link it opens, to show that address,
 * subject and body arrive whole. The device model, the advertising id and one product name hold
 * characters with a meaning in links, such as & and =. Parse checks and splits the raw link and
 * only then decodes the subject and body; ExpectedBody builds the text to compare with from the
 * selected locale's table.
 */
#include "game/shell/UI/Links/SupportButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/api/AdjustHelper.h"
#include "core/Utilities/KerboUtil.h"
#include "engine/app/Application.h"
#include "engine/content/Localization.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/settings/Settings.h"
#include "game/common/Links/LinkSettings.h"
#include "tests/game/shell/UI/Links/LinkButtonScene.h"

namespace {

using Plumwick::LinkSettings;
using Plumwick::SupportButton;

// Left unencoded, its & would start a third field in the link.
constexpr const char* AD_ID = "ad-7f3c&id=9";

// Undoes percent-encoding; a bare '+' stays a '+'.
std::string Decode(const std::string& text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        // Needs two characters after the '%'; a shorter tail is copied as it is. "a%26b" becomes
        // "a&b", and a multi-byte character is rebuilt one byte at a time.
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}

struct MailFields {
    std::string address;
    std::string subject;
    std::string body;
};

// Splits the link at its '?' and '&': a link holding more of either gets a failure.
MailFields Parse(const std::string& link) {
    MailFields fields;
    EXPECT_EQ(link.rfind("mailto:", 0), 0u) << link;
    const auto question = link.find('?');
    // Both positions are found in the raw link, because the decoded texts may hold a ? or & of
    // their own.
    const auto ampersand = link.find('&');
    EXPECT_EQ(link.find('?', question + 1), std::string::npos) << "a second field start in " << link;
    EXPECT_EQ(link.find('&', ampersand + 1), std::string::npos) << "a third field in " << link;
    EXPECT_EQ(link.find('#'), std::string::npos) << link;
    EXPECT_EQ(link.find(' '), std::string::npos) << link;
    // The search starts at the '?', since the address may hold a '+'. In a mailto link a '+' is a
    // literal plus, so a blank has to be sent as %20.
    EXPECT_EQ(link.find('+', question), std::string::npos) << "a blank as + in " << link;
    // 7, 8 and 5 are the lengths of "mailto:", "subject=" and "body=". In
    // "mailto:abc?subject=Hi&body=Yo" the '?' is at 10 and the '&' at 21, which gives abc, Hi and
    // Yo. The address is compared without decoding.
    fields.address = link.substr(7, question - 7);
    const std::string subjectField = link.substr(question + 1, ampersand - question - 1);
    const std::string bodyField = link.substr(ampersand + 1);
    EXPECT_EQ(subjectField.rfind("subject=", 0), 0u);
    EXPECT_EQ(bodyField.rfind("body=", 0), 0u);
    fields.subject = Decode(subjectField.substr(8));
    fields.body = Decode(bodyField.substr(5));
    return fields;
}

class SupportButtonTest : public Plumwick::Testing::Links::LinkButtonScene {
protected:
    void SetUp() override {
        LinkButtonScene::SetUp();
        // The model brings in the characters that could break up the link, and the system name
        // adds a line break that must survive in the body.
        _recording->deviceModel = "Brand & Co? Model #5 = X";
        _recording->operatingSystem = "Android 14\n(build 7)";
        Engine::PlayerPrefs::SetString(Kerbo::Api::AdjustHelper::AD_ID_KEY, AD_ID);
        _support = &AddLinkButton<SupportButton>(_button);
        _support->supportButton = _button;
        _support->GetSceneObject().SetActive(true);
    }
    void TearDown() override {
        // The base TearDown does not touch PlayerPrefs, so the stored id is deleted here.
        Engine::PlayerPrefs::DeleteKey(Kerbo::Api::AdjustHelper::AD_ID_KEY);
        LinkButtonScene::TearDown();
    }

    std::string ExpectedBody(const std::string& adId) const {
        // The arguments fill the placeholders of the body text by position, so their order must
        // stay model, system, version, id.
        return Engine::Localization::GetLocalizedString(
            SupportButton::TABLE, SupportButton::MAIL_BODY_KEY,
            {_recording->deviceModel, _recording->operatingSystem, Engine::Application::VERSION, adId});
    }

    Engine::Button* _button = nullptr;
    SupportButton* _support = nullptr;
};

TEST_F(SupportButtonTest, APressMarksASafeExitReportsAndOpensOneMailWithTheDeviceDetails) {
    ASSERT_FALSE(Plumwick::Ads::AppOpenAdManager::IsSafeExit());
    Press();

    EXPECT_TRUE(Plumwick::Ads::AppOpenAdManager::IsSafeExit()) << "no app-open advertisement on the return";
    const auto events = SentEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("name"), "c_settings");
    EXPECT_EQ(events[0].at("parameters"), SettingsEvent("support"));

    ASSERT_EQ(_recording->OpenedUrls().size(), 1u);
    const MailFields mail = Parse(_recording->OpenedUrls()[0]);
    EXPECT_EQ(mail.address, LinkSettings::DEFAULT_SUPPORT_EMAIL);
    EXPECT_EQ(mail.subject, "Plumwick support request");
    EXPECT_EQ(mail.body, ExpectedBody(AD_ID));
    // ExpectedBody takes its wording from the string table, so this literal also proves that the
    // English text really contains the details in readable form.
    EXPECT_NE(mail.body.find("Device: Brand & Co? Model #5 = X\nOperating system: Android 14\n(build 7)"),
              std::string::npos)
        << mail.body;
    EXPECT_NE(mail.body.find(std::string("Advertising ID: ") + AD_ID), std::string::npos);
    EXPECT_FALSE(_log.Contains(AD_ID)) << "the advertising id never goes into a log line";
    // Catches the id in its encoded form too, where the & is replaced and the whole id would not
    // match.
    EXPECT_FALSE(_log.Contains("ad-7f3c"));
}

TEST_F(SupportButtonTest, WithoutACachedAdvertisingIdTheBodySaysNA) {
    // Removed after the button was activated, so the id has to be looked up at the press.
    Engine::PlayerPrefs::DeleteKey(Kerbo::Api::AdjustHelper::AD_ID_KEY);
    Press();
    ASSERT_EQ(_recording->OpenedUrls().size(), 1u);
    const MailFields mail = Parse(_recording->OpenedUrls()[0]);
    EXPECT_EQ(mail.body, ExpectedBody("N/A"));
    EXPECT_NE(mail.body.find("Advertising ID: N/A"), std::string::npos);
}

TEST_F(SupportButtonTest, TranslatedTextsAndTheSetAddressArriveWhole) {
    Engine::Settings::Override(LinkSettings::SUPPORT_EMAIL_SETTING, "help.desk+games@publisher.example");
    Engine::Settings::Override(Kerbo::Utils::KerboUtil::PRODUCT_NAME_SETTING, "Plum & Wick = #1?");
    for (const char* locale : {"ar", "ja", "zh-TW", "de"}) {
        SCOPED_TRACE(locale);
        SelectLocale(locale);
        const size_t before = _recording->OpenedUrls().size();
        Press();
        ASSERT_EQ(_recording->OpenedUrls().size(), before + 1);
        const MailFields mail = Parse(_recording->OpenedUrls().back());
        EXPECT_EQ(mail.address, "help.desk+games@publisher.example");
        EXPECT_EQ(mail.subject,
                  Engine::Localization::GetLocalizedString(
                      SupportButton::TABLE, SupportButton::MAIL_SUBJECT_KEY, {"Plum & Wick = #1?"}));
        // Also catches a translated subject that has no place for the product name.
        EXPECT_NE(mail.subject.find("Plum & Wick = #1?"), std::string::npos);
        EXPECT_EQ(mail.body, ExpectedBody(AD_ID));
    }
}

TEST_F(SupportButtonTest, ADisabledButtonNoLongerListens) {
    _support->SetEnabled(false);
    Press();
    EXPECT_TRUE(_recording->OpenedUrls().empty());
    EXPECT_TRUE(SentEvents().empty());
    _support->SetEnabled(true);
    Press();
    // Exactly one link: enabling again attaches the handler once, and the press made while it was
    // disabled is not carried out later.
    EXPECT_EQ(_recording->OpenedUrls().size(), 1u);
}

}  // namespace
