#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "backend/embedded/amplitude_server.h"
#include "backend/embedded/auth_server.h"
#include "backend/embedded/consent_server.h"
#include "backend/embedded/database.h"
#include "backend/embedded/file_server.h"
#include "backend/embedded/journal.h"
#include "backend/embedded/playfab_server.h"

namespace Backend {

/// The back end that lives inside the app: it answers every web service from one SQLite file.
class EmbeddedServer {
public:
    /// A damaged file is set aside and started afresh. If no file can be had, the data lasts only for this run.
    EmbeddedServer(const std::filesystem::path& databaseFile, const std::filesystem::path& contentFolder);
    /// Leaves the file with an empty write-ahead log.
    ~EmbeddedServer() { database.Checkpoint(); }
    EmbeddedServer(const EmbeddedServer&) = delete;
    EmbeddedServer& operator=(const EmbeddedServer&) = delete;

    /// The first segment of the address's path names the service. Never throws: a failure is an HTTP status.
    WebResponse Answer(const WebRequest& request);
    /// The same, but a body that is a file is left in it.
    Backend::Answer Respond(const WebRequest& request);

    /// Sets a remote-config value over the content's, for this run and later ones.
    void SetRemoteConfig(std::string_view key, std::string_view text);

    /// A document of the project "game" or "norvik", by its path "collection/id"; null when there is none.
    Json Document(std::string project, std::string_view path);
    void SetDocument(std::string project, std::string_view path, const Json& fields);

    Database database;
    Journal journal{database};

    /// How many anonymous users a Firebase project has.
    int FirebaseUserCount(std::string_view project) { return auth.UserCount(project); }

    /// Where geolocation finds the device: "CC" or "CC-RR".
    std::string region = "US";

private:
    Backend::Answer Route(Call& call);
    WebResponse AnswerRemoteConfig(Call& call);
    WebResponse AnswerGeolocation(Call& call);

    PlayFabServer playFab{database, journal};
    ConsentServer consent{database, journal};
    AmplitudeServer amplitude{database, journal};
    AuthServer auth{database};
    FileServer files;
};

}  // namespace Backend
