/*
 * Builds the do-not-sell panel by hand on a headless canvas and drives it as a player would:
 * opening it, accepting, clicking the links and flipping the switch. The fixture wires the panel
 * while it is inactive, and Open then fills the texts from the locale in the environment. Link
 * checks need a forced canvas update first, because they read the laid-out characters. The switch
 * test builds its own objects and shares only the stored choice with the manager, so it resets the
 * manager before each pass.
 */
#include "game/ads/CustomGdpr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <glm/vec4.hpp>

#include "engine/content/PlayerPrefs.h"
#include "engine/device/PlatformServices.h"
#include "engine/device/RecordingServicesBackend.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIText.h"
#include "game/ads/CustomGdprSwitchToggle.h"
#include "game/ads/CustomGdprTermsAndPrivacyText.h"
#include "game/ads/KerboGdprManager.h"
#include "game/common/Links/LinkSettings.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Ads::CustomGdpr;
using Plumwick::Ads::KerboGdprManager;

// The do-not-sell panel on a 400 x 800 overlay canvas: header, description, accept text and
// button, and the switch with its label.
class CustomGdprTest : public ::testing::Test {
protected:
    CustomGdprTest() {
        KerboGdprManager::ResetForTests();
        // The size is set before the canvas is created, so the canvas and the panel, which is
        // sized to match, start from the same 400 x 800 screen.
        Engine::detail::ScreenControl::SetSize(400, 800);
        Engine::RectTransform& canvas = Engine::RectTransform::Create("Canvas");
        canvas.GetSceneObject().AddComponent<Engine::Canvas>();
        Engine::RectTransform& panel = Engine::RectTransform::Create("CustomGdpr", &canvas.GetTransform());
        panel.SetSizeDelta({400.0f, 800.0f});
        _header = &AddText(panel, "Header");
        _description = &AddText(panel, "Description");
        // The link handler sits on the same object as the description text, where the click test
        // looks it up.
        _description->GetSceneObject().AddComponent<Plumwick::Ads::CustomGdprTermsAndPrivacyText>();
        _accept = &AddText(panel, "AcceptText");
        _consent = &AddText(panel, "ConsentText");
        _acceptButton = &Engine::RectTransform::Create("AcceptButton", &panel.GetTransform())
                             .GetSceneObject()
                             .AddComponent<Engine::Button>();
        // The object is switched off before the panel component is added, so that Awake waits
        // until the references below are assigned.
        panel.GetSceneObject().SetActive(false);
        _panel = &panel.GetSceneObject().AddComponent<CustomGdpr>();
        _panel->headerText = _header;
        _panel->descriptionText = _description;
        _panel->acceptText = _accept;
        _panel->consentText = _consent;
        _panel->acceptButton = _acceptButton;
        // Awake runs when the panel first becomes active, as on the phone engine.
    }
    ~CustomGdprTest() override {
        KerboGdprManager::ResetForTests();
        // The environment belongs to the whole process, so a locale left here would change the
        // language in later tests.
        unsetenv("LC_ALL");
        Engine::detail::ScreenControl::Reset();
    }

    // The fixed size gives each text room for several lines at font size 20. The returned
    // reference belongs to the scene object, not to the caller.
    static Engine::UIText& AddText(Engine::RectTransform& parent, const char* name) {
        Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent.GetTransform());
        rect.SetSizeDelta({360.0f, 200.0f});
        auto& text = rect.GetSceneObject().AddComponent<Engine::UIText>();
        text.SetFontSize(20.0f);
        return text;
    }

    // The screen point over the middle of a character (overlay: world space is screen pixels).
    static glm::vec2 ScreenPointOf(const Engine::UIText& text, int index) {
        const Engine::CharacterInfo& c = text.GetTextInfo().characters[static_cast<size_t>(index)];
        // The middle of the character's box: corners (10, 0) and (20, 16) give (15, 8), in the
        // text's own space.
        const glm::vec2 local = (c.bottomLeft + c.topRight) * 0.5f;
        // The fourth component is 1 so that the matrix applies the text's position as well as its
        // rotation and scale.
        const glm::vec4 world = text.GetTransform().LocalToWorldMatrix() * glm::vec4(local, 0.0f, 1.0f);
        // An overlay canvas is drawn without a camera, hence the null.
        return Engine::RectTransformUtility::WorldToScreenPoint(nullptr, glm::vec3(world));
    }

    // The characters a link covers, as the player reads them.
    static std::string LinkText(const Engine::UIText& text, size_t link) {
        const Engine::TextInfo& info = text.GetTextInfo();
        std::string read;
        const Engine::LinkInfo& span = info.links.at(link);
        // The end is exclusive: a link starting at 5 with 3 characters reads 5, 6 and 7.
        for (int i = span.firstCharacterIndex; i < span.firstCharacterIndex + span.characterCount; ++i) {
            // Characters are appended as UTF-8, so accented and Cyrillic links compare equal to
            // the literals in the table.
            Engine::Utf8::Append(read, info.characters[static_cast<size_t>(i)].character);
        }
        return read;
    }

    // As a member it exists before the constructor's body builds the scene and outlives the
    // destructor's body. The pointers below refer to objects in that scene and own nothing.
    Plumwick::Testing::HeadlessEngine _engine;
    CustomGdpr* _panel = nullptr;
    Engine::UIText* _header = nullptr;
    Engine::UIText* _description = nullptr;
    Engine::UIText* _accept = nullptr;
    Engine::UIText* _consent = nullptr;
    Engine::Button* _acceptButton = nullptr;
};

// The panel speaks the device's language, with English for any other; both links are drawn in the
// panel's link colour and lead to the publisher's terms and privacy pages.
TEST_F(CustomGdprTest, OpeningFillsTheTextsInTheDevicesLanguage) {
    struct Case {
        const char* locale;
        const char* header;
        const char* accept;
        const char* terms;
        const char* privacy;
    };
    // The last row is a language without texts of its own, which must fall back to the same
    // strings as the first. Link texts include a final full stop where the translation puts it
    // inside the link.
    const Case cases[] = {
        {"en_US.UTF-8", "Welcome!", "ACCEPT AND CONTINUE", "Terms of Use", "Privacy Policy"},
        {"cs_CZ.UTF-8", "Zdravíme!", "PŘIJMOUT A POKRAČOVAT", "Podmínky používání", "Osobní údaje"},
        {"fr_FR.UTF-8", "Bienvenue !", "ACCEPTER ET CONTINUER", "conditions d’utilisation",
         "politique de confidentialité."},
        {"de_DE.UTF-8", "Herzlich willkommen!", "AKZEPTIEREN UND FORTFAHREN", "Nutzungsbedingungen",
         "Datenschutzerklärung"},
        {"id_ID.UTF-8", "Selamat datang!", "TERIMA DAN LANJUTKAN", "Syarat Penggunaan", "Kebijakan Privasi."},
        {"it_IT.UTF-8", "Ti diamo il benvenuto!", "ACCETTA E CONTINUA", "Condizioni di Utilizzo",
         "Normativa sulla Privacy."},
        {"pl_PL.UTF-8", "Witaj!", "ZAAKCEPTUJ I KONTYNUUJ", "Warunki użytkowania", "Politykę prywatności."},
        {"pt_BR.UTF-8", "Bem-vindo!", "ACEITAR E CONTINUAR", "Termos de Uso", "Política de Privacidade."},
        {"ru_RU.UTF-8", "Добро пожаловать!", "ПРИНЯТЬ И ПРОДОЛЖИТЬ", "Условиями использования",
         "Политикой конфиденциальности."},
        {"es_ES.UTF-8", "¡Te damos la bienvenida!", "ACEPTAR Y CONTINUAR", "Términos de uso",
         "Política de privacidad."},
        {"vi_VN.UTF-8", "Xin chào!", "CHẤP NHẬN VÀ TIẾP TỤC", "Điều khoản Sử dụng", "Chính sách Bảo mật"},
        {"ja_JP.UTF-8", "Welcome!", "ACCEPT AND CONTINUE", "Terms of Use", "Privacy Policy"},
    };
    // Colour bytes are scaled to the range 0 to 1: 0xE5 is 229, and 229 / 255 is about 0.898.
    const Engine::Color linkColor{0xE5 / 255.0f, 0x4C / 255.0f, 0x5D / 255.0f, 1.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // Set before Open, since the same panel is reopened for each row and must pick up the new
        // language each time.
        setenv("LC_ALL", c.locale, 1);
        _panel->Open();
        // Lays the text out now instead of at the next frame; the links and character colours
        // below come from that layout.
        Engine::Canvas::ForceUpdateCanvases();
        EXPECT_TRUE(_panel->GetSceneObject().ActiveSelf());
        EXPECT_EQ(_header->Text(), c.header);
        EXPECT_EQ(_accept->Text(), c.accept);
        EXPECT_FALSE(_consent->Text().empty());

        const Engine::TextInfo& info = _description->GetTextInfo();
        // Both links must exist before they are indexed below.
        ASSERT_EQ(info.links.size(), 2u);
        EXPECT_EQ(info.links[0].id, Plumwick::LinkSettings::TermsOfUseUrl());
        EXPECT_EQ(info.links[1].id, Plumwick::LinkSettings::PrivacyPolicyUrl());
        EXPECT_EQ(LinkText(*_description, 0), c.terms);
        EXPECT_EQ(LinkText(*_description, 1), c.privacy);
        // The first character of the second link stands for the link's colour, and character 0, in
        // the lead-in, for the plain text.
        EXPECT_EQ(info.characters[static_cast<size_t>(info.links[1].firstCharacterIndex)].color, linkColor);
        EXPECT_NE(info.characters[0].color, linkColor) << "only the links take the link colour";

        // Besides checking the button, this leaves the panel closed, so the next row opens it from
        // the inactive state again.
        _acceptButton->onClick.Invoke();
        EXPECT_FALSE(_panel->GetSceneObject().ActiveSelf()) << "accepting closes the panel";
    }
}

TEST_F(CustomGdprTest, APanelLeftAsDesignedKeepsItsTexts) {
    // With the flag off, Open still runs but must leave the header's text alone.
    _panel->autoLocalization = false;
    _header->SetText("Designed");
    _panel->Open();
    EXPECT_EQ(_header->Text(), "Designed");
}

TEST_F(CustomGdprTest, AClickOnALinkOpensItsPageAndAClickBesideItNothing) {
    // Installed before the clicks, so that opened pages are recorded and can be compared at the
    // end.
    Engine::RecordingServicesBackend& opened = Engine::PlatformServices::UseRecordingBackend();
    setenv("LC_ALL", "en_US.UTF-8", 1);
    _panel->Open();
    Engine::Canvas::ForceUpdateCanvases();
    const Engine::TextInfo& info = _description->GetTextInfo();
    ASSERT_EQ(info.links.size(), 2u);
    auto& clicks =
        *_description->GetSceneObject().GetComponent<Plumwick::Ads::CustomGdprTermsAndPrivacyText>();

    Engine::PointerEventData pointer;
    // Aims at the second character of the privacy link, so a hit inside the link counts as well as
    // one on its first character, used for the terms link below.
    pointer.position = ScreenPointOf(*_description, info.links[1].firstCharacterIndex + 1);
    clicks.OnPointerClick(pointer);
    pointer.position = ScreenPointOf(*_description, 1);  // the lead-in
    clicks.OnPointerClick(pointer);
    pointer.position = ScreenPointOf(*_description, info.links[0].firstCharacterIndex);
    clicks.OnPointerClick(pointer);
    // The lists are compared whole and in order: privacy was clicked first, terms last, and the
    // lead-in click between them must add no entry.
    EXPECT_EQ(opened.OpenedUrls(), (std::vector<std::string>{Plumwick::LinkSettings::PrivacyPolicyUrl(),
                                                             Plumwick::LinkSettings::TermsOfUseUrl()}));
}

// The switch stores the choice as it flips and shows it by colour and side; it starts from the
// stored choice.
TEST_F(CustomGdprTest, TheSwitchStoresTheChoiceAndShowsItByColourAndSide) {
    for (const bool storedOn : {false, true}) {
        SCOPED_TRACE(storedOn ? "stored on" : "stored off");
        // The manager keeps the choice once it has read it, so it is reset before the stored value
        // changes; otherwise the second pass would start from the first one's choice.
        KerboGdprManager::ResetForTests();
        Engine::PlayerPrefs::SetInt(KerboGdprManager::DO_NOT_SELL_KEY, storedOn ? 1 : 0);
        Engine::RectTransform& root = Engine::RectTransform::Create("Switch");
        Engine::RectTransform& knob = Engine::RectTransform::Create("Handle", &root.GetTransform());
        // The off position. Switching on mirrors it through the origin, so (-24, 2) becomes (24,
        // -2).
        knob.SetAnchoredPosition({-24.0f, 2.0f});
        auto& background = root.GetSceneObject().AddComponent<Engine::Image>();
        auto& knobImage = knob.GetSceneObject().AddComponent<Engine::Image>();
        // Inactive while it is wired, so that the switch wakes only once its handle and images are
        // assigned.
        root.GetSceneObject().SetActive(false);
        auto& toggle = root.GetSceneObject().AddComponent<Engine::Toggle>();
        auto& sw = root.GetSceneObject().AddComponent<Plumwick::Ads::CustomGdprSwitchToggle>();
        sw.handle = &knob;
        sw.backgroundImage = &background;
        sw.handleImage = &knobImage;
        root.GetSceneObject().SetActive(true);

        const auto expectShown = [&](bool on) {
            EXPECT_EQ(toggle.IsOn(), on);
            EXPECT_EQ(background.GetColor(), on ? sw.onBackgroundColor : sw.offBackgroundColor);
            EXPECT_EQ(knob.AnchoredPosition(), on ? glm::vec2(24.0f, -2.0f) : glm::vec2(-24.0f, 2.0f));
        };
        EXPECT_EQ(toggle.IsOn(), storedOn);
        // A stored on must show at once. For a stored off only the toggle's value is checked here,
        // and its look after the flips below.
        if (storedOn) {
            expectShown(true);
        }

        // Flips away from the stored choice and back, so each pass writes both values: a stored 1
        // goes to 0 and then to 1 again.
        toggle.SetIsOn(!storedOn);
        expectShown(!storedOn);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(KerboGdprManager::DO_NOT_SELL_KEY), storedOn ? 0 : 1);
        toggle.SetIsOn(storedOn);
        expectShown(storedOn);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(KerboGdprManager::DO_NOT_SELL_KEY), storedOn ? 1 : 0);
        Engine::Destroy(root.GetSceneObject());
        // Steps the engine after the destroy, before the next pass builds a switch under the same
        // name.
        _engine.Frame();
    }
}

}  // namespace
