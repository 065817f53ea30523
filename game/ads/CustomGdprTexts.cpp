/*
 * Holds the panel's wording for each supported language and builds the description with its two
 * clickable links. ForLanguage picks a row, and Description joins that row's pieces around the
 * terms and privacy addresses it is given.
 */
#include "game/ads/CustomGdprTexts.h"

namespace Plumwick::Ads {
namespace {

// Pairs a language with its texts, so that a row's place in the table need not follow the enum's
// numbering.
struct LanguageTexts {
    Engine::SystemLanguage language;
    CustomGdprTexts texts;
};

using Engine::SystemLanguage;

// English must stay first, because ForLanguage falls back to row 0. The strings are matched to
// fields by position, the last five being lead-in, terms, joiner, privacy and tail. They are
// joined without added spaces, so the blanks at their edges belong to the text. The tail serves
// languages such as German, whose sentence goes on after the second link; elsewhere it is empty.
const LanguageTexts TEXTS[] = {
    {SystemLanguage::English,
     {"Welcome!", "ACCEPT AND CONTINUE", "Do not sell/share/target my personal information",
      "By tapping Accept and Continue, you are confirming that you reviewed and accepted our ",
      "Terms of Use", " and ", "Privacy Policy", ""}},
    {SystemLanguage::Czech,
     {"Zdravíme!", "PŘIJMOUT A POKRAČOVAT", "Neprodávat/sdílet/cílit na mé osobní údaje",
      "Kliknutím na tlačítko „Přijmout a pokračovat“ souhlasíte s tím, že jste si přečetli naše ",
      "Podmínky používání", " a ", "Osobní údaje", " a souhlasíte s nimi."}},
    {SystemLanguage::French,
     {"Bienvenue !", "ACCEPTER ET CONTINUER", "Ne pas vendre/partager/cibler mes informations personnelles",
      "En touchant Accepter et continuer, vous confirmez que vous avez lu et que vous acceptez nos ",
      "conditions d’utilisation", " et notre ", "politique de confidentialité.", ""}},
    {SystemLanguage::German,
     {"Herzlich willkommen!", "AKZEPTIEREN UND FORTFAHREN",
      "Meine persönlichen Informationen nicht verkaufen/teilen/zielen",
      "Indem du auf „Akzeptieren und fortfahren“ tippst, bestätigst du, dass du unsere ",
      "Nutzungsbedingungen", " und ", "Datenschutzerklärung", " akzeptierst."}},
    {SystemLanguage::Indonesian,
     {"Selamat datang!", "TERIMA DAN LANJUTKAN", "Jangan menjual/membagikan/menarget informasi pribadi saya",
      "Dengan menekan tombol Terima dan Lanjutkan, Anda mengonfirmasi bahwa Anda telah meninjau dan "
      "menerima ",
      "Syarat Penggunaan", " dan ", "Kebijakan Privasi.", ""}},
    {SystemLanguage::Italian,
     {"Ti diamo il benvenuto!", "ACCETTA E CONTINUA",
      "Non vendere/condividere/mirare le mie informazioni personali",
      "Toccando Accetta e Continua, confermi di aver letto e accettato le nostre ", "Condizioni di Utilizzo",
      " e ", "Normativa sulla Privacy.", ""}},
    {SystemLanguage::Polish,
     {"Witaj!", "ZAAKCEPTUJ I KONTYNUUJ", "Nie sprzedawać/dzielić się/docierać do moich danych osobowych",
      "Naciskając przycisk Zaakceptuj i kontynuuj, potwierdzasz, że znasz i wyrażasz zgodę na nasze ",
      "Warunki użytkowania", " oraz ", "Politykę prywatności.", ""}},
    {SystemLanguage::Portuguese,
     {"Bem-vindo!", "ACEITAR E CONTINUAR", "Não vender/compartilhar/direcionar minhas informações pessoais",
      "Ao clicar em Aceitar e Continuar, você confirma que leu e aceitou nossos ", "Termos de Uso", " e ",
      "Política de Privacidade.", ""}},
    {SystemLanguage::Russian,
     {"Добро пожаловать!", "ПРИНЯТЬ И ПРОДОЛЖИТЬ", "Не продавать/разглашать/нацеливать мои личные данные",
      "Нажав принять и продолжить, вы подтверждаете что ознакомились и согласились с нашими ",
      "Условиями использования", " и ", "Политикой конфиденциальности.", ""}},
    {SystemLanguage::Spanish,
     {"¡Te damos la bienvenida!", "ACEPTAR Y CONTINUAR",
      "No vender/compartir/dirigir mi información personal",
      "Al tocar Aceptar y continuar, confirmas que leíste y aceptaste nuestros ", "Términos de uso",
      " y nuestra ", "Política de privacidad.", ""}},
    {SystemLanguage::Vietnamese,
     {"Xin chào!", "CHẤP NHẬN VÀ TIẾP TỤC", "Không bán/chia sẻ/nhắm mục tiêu thông tin cá nhân của tôi",
      "Bằng cách nhấn vào Chấp nhận và Tiếp tục, bạn xác nhận rằng mình đã xem và chấp nhận ",
      "Điều khoản Sử dụng", " và ", "Chính sách Bảo mật", " của chúng tôi."}},
};

// The address as a link id: the characters that would end the tag are escaped as in a URL.
std::string LinkId(std::string_view url) {
    std::string id;
    for (const char c : url) {
        // Only three characters change: a"b becomes a%22b. The percent sign passes as it is, so an
        // address that is already escaped is not escaped twice.
        switch (c) {
            case '"':
                id += "%22";
                break;
            case '<':
                id += "%3C";
                break;
            case '>':
                id += "%3E";
                break;
            default:
                id += c;
        }
    }
    return id;
}

std::string Link(std::string_view url, std::string_view text) {
    // The link tag encloses the colour tag, so exactly the coloured words are clickable. Only the
    // address is escaped; the visible text goes in unchanged and must hold no tags of its own.
    return "<link=\"" + LinkId(url) + "\"><color=" + CustomGdprTexts::LINK_COLOR + ">" + std::string(text) +
           "</color></link>";
}

}  // namespace

// Takes the first row that matches. The reference points into the static table, so callers may
// keep it and never free it.
const CustomGdprTexts& CustomGdprTexts::ForLanguage(Engine::SystemLanguage language) {
    for (const LanguageTexts& entry : TEXTS) {
        if (entry.language == language) {
            return entry.texts;
        }
    }
    // A language without a row gets the English texts, so callers need no check for a missing
    // result.
    return TEXTS[0].texts;
}

// For English this gives the lead-in, the linked "Terms of Use", " and ", then the linked "Privacy
// Policy" and an empty tail. The result is rich text, so it needs a text component that
// understands link and colour tags.
std::string CustomGdprTexts::Description(std::string_view termsUrl, std::string_view privacyUrl) const {
    return std::string(leadIn) + Link(termsUrl, terms) + joiner + Link(privacyUrl, privacy) + tail;
}

}  // namespace Plumwick::Ads
