#include "backend/endpoints.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "platform/io/files.h"

namespace Backend {
namespace {

constexpr const char* EmbeddedKey = "embedded";

/// One object of a services file. Its complaints name the field and never quote a value, which might be a key.
class Section {
public:
    Section(const Json& json, std::string name) : json(json), name(std::move(name)) {
        if (!json.is_object()) throw ServicesFileError(this->name + "expected an object");
    }

    /// Hands the member `key`, if present, to `read`, which must ask for everything in it.
    template <class Read>
    void Nested(const std::string& key, Read read) {
        const Json* member = Find(key);
        if (!member) return;
        Section section(*member, name + key + ": ");
        read(section);
        section.RefuseUnread();
    }

    /// Required, unless there is a fallback.
    std::string Text(const std::string& key, std::optional<std::string> fallback = {}) {
        const Json* member = Find(key);
        if (member && !member->is_string()) Fail(key, "expected a text");
        if (member && !member->get<std::string>().empty()) return member->get<std::string>();
        if (!fallback) Fail(key, "a value is required");
        return *fallback;
    }

    std::string Url(const std::string& key, std::optional<std::string> fallback = {}) {
        std::string url = Text(key, std::move(fallback));
        const bool isLoopback =
            (url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:")) && !Contains(url, "@");
        if (!url.starts_with("https://") && !isLoopback) Fail(key, "expected an https:// address");
        return url;
    }

    std::string Address(const std::string& key, std::optional<std::string> fallback = {}) {
        const std::string url = Url(key, std::move(fallback));
        return url.ends_with('/') ? url : url + "/";
    }

    bool Flag(const std::string& key) {
        const Json* member = Find(key);
        if (member && !member->is_boolean()) Fail(key, "expected true or false");
        return member && member->get<bool>();
    }

    void RefuseUnread() const {
        for (const auto& member : json.items()) {
            if (!asked.contains(member.key())) Fail(member.key(), "unknown name; expected one of " + Join(asked, ", "));
        }
    }

private:
    const Json* Find(const std::string& key) {
        asked.insert(key);
        return FindField(json, key);
    }

    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const {
        throw ServicesFileError(fmt::format("{}{}: {}", name, key, problem));
    }

    const Json& json;
    std::string name;
    std::set<std::string> asked;
};

FirebaseProject ReadProject(Section& section) {
    const std::string id = section.Text("projectId");
    return {
        .projectId = id,
        .apiKey = section.Text("apiKey"),
        .appId = section.Text("appId"),
        .storageBucket = section.Text("storageBucket", id + ".appspot.com"),
        .authAddress = section.Address("authAddress", "https://identitytoolkit.googleapis.com/"),
        .tokenAddress = section.Address("tokenAddress", "https://securetoken.googleapis.com/"),
        .firestoreAddress = section.Address("firestoreAddress", "https://firestore.googleapis.com/"),
        .remoteConfigAddress = section.Address("remoteConfigAddress", "https://firebaseremoteconfig.googleapis.com/"),
        .storageAddress = section.Address("storageAddress", "https://firebasestorage.googleapis.com/")};
}

Json ParseFile(const Path& file, const std::string& name) {
    try {
        return Json::parse(Files::ReadText(file), nullptr, true, /*ignore_comments=*/true);
    } catch (const FileError& error) {
        throw ServicesFileError(name + error.what());
    } catch (const Json::parse_error& error) {
        throw ServicesFileError(fmt::format("{}malformed JSON at byte {}", name, error.byte));
    } catch (const Json::exception&) {
        throw ServicesFileError(name + "malformed JSON");
    }
}

}  // namespace

Endpoints Endpoints::Embedded(std::string_view root) {
    const auto at = [&](Service service) { return fmt::format("{}{}/", root, ServiceName(service)); };
    const auto project = [&](const std::string& id) {
        return FirebaseProject{.projectId = id,
                               .apiKey = std::string(EmbeddedKeyPrefix) + id,
                               .appId = id,
                               .storageBucket = id,
                               .authAddress = at(Service::Auth),
                               .tokenAddress = at(Service::Auth),
                               .firestoreAddress = at(Service::Firestore),
                               .remoteConfigAddress = at(Service::RemoteConfig),
                               .storageAddress = at(Service::Storage)};
    };
    return {.playFab = {at(Service::PlayFab), EmbeddedKey},
            .game = project("game"),
            .norvik = project("norvik"),
            .amplitude = {at(Service::Amplitude), EmbeddedKey},
            .consent = {at(Service::Consent), EmbeddedKey},
            .geolocation = {at(Service::Geolocation), EmbeddedKey},
            .probe = at(Service::Probe)};
}

Endpoints Endpoints::Load(const Path& file) {
    const std::string name = fmt::format("Services file {}: ", file.string());
    const Json json = ParseFile(file, name);
    Section services(json, name);

    Endpoints endpoints = Embedded();
    services.Nested("playfab", [&](Section& section) {
        const std::string titleId = section.Text("titleId");
        endpoints.playFab = {section.Address("address", fmt::format("https://{}.playfabapi.com/", UrlEscape(titleId))),
                             titleId};
    });
    services.Nested("firebase", [&](Section& firebase) {
        firebase.Nested("game", [&](Section& section) { endpoints.game = ReadProject(section); });
        firebase.Nested("norvik", [&](Section& section) { endpoints.norvik = ReadProject(section); });
    });
    services.Nested("amplitude", [&](Section& section) {
        endpoints.amplitude = {section.Address("address", "https://api2.amplitude.com/"), section.Text("apiKey", "")};
    });
    services.Nested(
        "consent", [&](Section& section) { endpoints.consent = {section.Address("address"), section.Text("apiKey")}; });
    services.Nested("geolocation", [&](Section& section) {
        endpoints.geolocation = {section.Address("address"), section.Text("apiKey")};
    });
    services.Nested("probe", [&](Section& section) { endpoints.probe = section.Url("address"); });
    services.Nested("web", [&](Section& section) { endpoints.liveWeb = section.Flag("live"); });
    services.RefuseUnread();
    return endpoints;
}

Service Endpoints::ServiceAt(std::string_view url) const {
    if (url == probe) return Service::Probe;
    if (url.starts_with(playFab.address)) return Service::PlayFab;
    for (const FirebaseProject* project : {&game, &norvik}) {
        if (url.starts_with(project->authAddress) || url.starts_with(project->tokenAddress)) return Service::Auth;
        if (url.starts_with(project->firestoreAddress)) return Service::Firestore;
        if (url.starts_with(project->remoteConfigAddress)) return Service::RemoteConfig;
        if (url.starts_with(project->storageAddress)) return Service::Storage;
    }
    if (url.starts_with(amplitude.address)) return Service::Amplitude;
    if (url.starts_with(consent.address)) return Service::Consent;
    if (url.starts_with(geolocation.address)) return Service::Geolocation;
    return Service::Web;
}

}  // namespace Backend
