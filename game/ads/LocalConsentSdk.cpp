#include "game/ads/LocalConsentSdk.h"

#include <iterator>
#include <utility>

#include "engine/settings/Settings.h"

namespace Plumwick::Ads {
namespace {

using Analytics::AnswerThread;
using Analytics::StandInFailure;

struct NamedPath {
    ConsentPath path;
    const char* name;
};

// Read in both directions, by PathName and PathFromName. A path without an entry here could not be
// chosen by the setting, and PathName would report it as "not-required". The names are also
// spelled out in the refusal text in RegisterSettings, which has to be kept in step by hand.
constexpr NamedPath PATHS[] = {
    {ConsentPath::UpdateError, "update-error"},     {ConsentPath::NotRequired, "not-required"},
    {ConsentPath::FormObtained, "form-obtained"},   {ConsentPath::FormError, "form-error"},
    {ConsentPath::FormDismissed, "form-dismissed"},
};

const ConsentFormError UPDATE_ERROR{1, "The consent information could not be updated"};
// Serves both a form that fails to show and a form that fails to load.
const ConsentFormError FORM_ERROR{2, "The consent form could not be shown"};

const char* GeographyName(DebugGeography geography) {
    switch (geography) {
        case DebugGeography::EEA:
            return "EEA";
        case DebugGeography::NotEEA:
            return "notEEA";
        case DebugGeography::Disabled:
            break;
    }
    return "disabled";
}

}  // namespace

LocalConsentSdk::LocalConsentSdk() {
    RegisterSettings();
    _standIn.SetAnswerThread(AnswerThread::Worker);
}

void LocalConsentSdk::RegisterSettings() {
    // The check answers with a message to refuse a value and with nothing to accept it, so
    // "form-error" passes and "Form-Error" is refused, the comparison being exact.
    Engine::Settings::Register(PATH_SETTING, DEFAULT_PATH, Engine::SettingKind::Plain,
                               [](std::string_view value) -> std::optional<std::string> {
                                   if (!PathFromName(value)) {
                                       return "must be update-error, not-required, form-obtained, form-error "
                                              "or form-dismissed";
                                   }
                                   return std::nullopt;
                               });
}

const char* LocalConsentSdk::PathName(ConsentPath path) {
    for (const NamedPath& named : PATHS) {
        if (named.path == path) {
            return named.name;
        }
    }
    return DEFAULT_PATH;
}

std::optional<ConsentPath> LocalConsentSdk::PathFromName(std::string_view name) {
    for (const NamedPath& named : PATHS) {
        if (name == named.name) {
            return named.path;
        }
    }
    return std::nullopt;
}

void LocalConsentSdk::SetPath(ConsentPath path) {
    const std::lock_guard lock(_mutex);
    _path = path;
}

// A test's path wins over the setting. The inner block ends the lock before the settings are read,
// so no foreign code runs under the mutex. A setting that names no path counts as NotRequired.
ConsentPath LocalConsentSdk::Path() const {
    {
        const std::lock_guard lock(_mutex);
        if (_path) {
            return *_path;
        }
    }
    return PathFromName(Engine::Settings::Get(PATH_SETTING)).value_or(ConsentPath::NotRequired);
}

void LocalConsentSdk::SetState(ConsentStatus status, bool canRequestAds) {
    const std::lock_guard lock(_mutex);
    _status = status;
    _canRequestAds = canRequestAds;
}

void LocalConsentSdk::Update(const ConsentRequestParameters& request, FormCallback updated) {
    // Either kind of failure, fail or throw, turns into the update error here; this method raises
    // nothing itself. The path is fixed at the call, so a SetPath made before the answer arrives
    // does not change that answer.
    const ConsentPath path = _standIn.Failure() == StandInFailure::None ? Path() : ConsentPath::UpdateError;
    const bool formRequired = path != ConsentPath::UpdateError && path != ConsentPath::NotRequired;
    // True for NotRequired alone. FormObtained, for example, gives formRequired true and
    // canRequestAds false: the permission comes later, when the form is answered.
    const bool canRequestAds = path == ConsentPath::NotRequired;
    nlohmann::json fields{{"path", PathName(path)},
                          {"formRequired", formRequired},
                          {"canRequestAds", canRequestAds},
                          {"underAgeOfConsent", request.TagForUnderAgeOfConsent}};
    if (request.DebugSettings) {
        fields["debugGeography"] = GeographyName(request.DebugSettings->Geography);
        fields["testDevices"] = request.DebugSettings->TestDeviceHashedIds.size();
    }
    _standIn.Record("requestConsentInfoUpdate", fields);
    _standIn.Answer([this, path, formRequired, canRequestAds, updated = std::move(updated)] {
        if (path == ConsentPath::UpdateError) {
            // A failed update leaves status and permission as they were, so a permission from an
            // earlier update still stands.
            updated(UPDATE_ERROR);
            return;
        }
        // Stored before the callback, which may ask for the status or show the form straight away.
        SetState(formRequired ? ConsentStatus::Required : ConsentStatus::NotRequired, canRequestAds);
        updated(std::nullopt);
    });
}

ConsentStatus LocalConsentSdk::GetConsentStatus() const {
    const std::lock_guard lock(_mutex);
    return _status;
}

bool LocalConsentSdk::CanRequestAds() const {
    const std::lock_guard lock(_mutex);
    return _canRequestAds;
}

bool LocalConsentSdk::IsConsentFormAvailable() const {
    const std::lock_guard lock(_mutex);
    // An obtained consent still counts, so the form stays available after the player has answered
    // it.
    return _status == ConsentStatus::Required || _status == ConsentStatus::Obtained;
}

void LocalConsentSdk::Reset() {
    _standIn.Record("reset");
    SetState(ConsentStatus::Unknown, false);
}

void LocalConsentSdk::LoadAndShowConsentFormIfRequired(FormCallback dismissed) {
    // With no form due, the caller still gets its callback, without an error, and nothing is
    // recorded.
    if (GetConsentStatus() != ConsentStatus::Required) {
        _standIn.Answer([dismissed = std::move(dismissed)] { dismissed(std::nullopt); });
        return;
    }
    // Read afresh rather than kept from the update, so a test can update on FormObtained and then
    // set FormDismissed to have the same required form closed unanswered.
    const ConsentPath path = Path();
    _standIn.Record("showConsentForm", {{"path", PathName(path)}});
    _standIn.Answer([this, path, dismissed = std::move(dismissed)] {
        if (path == ConsentPath::FormError) {
            dismissed(FORM_ERROR);
            return;
        }
        if (path == ConsentPath::FormObtained) {
            // The one outcome that changes the state. After an error or a dismissal the status
            // stays Required, so the next call shows the form again.
            SetState(ConsentStatus::Obtained, true);
        }
        dismissed(std::nullopt);
    });
}

void LocalConsentSdk::LoadForm(FormCallback loaded) {
    const bool available = _standIn.Failure() == StandInFailure::None;
    _standIn.Record("loadForm", {{"loaded", available}});
    _standIn.Answer([available, loaded = std::move(loaded)] {
        loaded(available ? std::nullopt : std::optional<ConsentFormError>(FORM_ERROR));
    });
}

void LocalConsentSdk::ShowPrivacyOptionsForm(FormCallback dismissed) {
    _standIn.Record("showPrivacyOptionsForm");
    _standIn.Answer([dismissed = std::move(dismissed)] { dismissed(std::nullopt); });
}

void LocalConsentSdk::ResetForTests() {
    _standIn.ResetForTests();
    // The fields are written directly because SetState would lock the same non-recursive mutex a
    // second time.
    const std::lock_guard lock(_mutex);
    _path.reset();
    _status = ConsentStatus::Unknown;
    _canRequestAds = false;
}

IConsentSdk& ConsentSdk() {
    return LocalConsentSdk::Instance();
}

}  // namespace Plumwick::Ads
