#include "backend/embedded/embedded_server.h"

#include <fmt/format.h>

#include "backend/embedded/content.h"
#include "backend/embedded/firestore_server.h"
#include "backend/service.h"
#include "platform/core/console.h"
#include "platform/core/json.h"
#include "platform/io/files.h"

namespace Backend {
namespace {

namespace fs = std::filesystem;

Database Seeded(Database database, const fs::path& contentFolder) {
    database.RunScript("PRAGMA synchronous = OFF");  // start-up need not wait for what the next start could redo
    database.Transaction([&] {
        CreateTables(database);
        try {
            SeedContent(database, contentFolder);
        } catch (const ContentError& error) {
            Console::Error(error.what());
        }
    });
    database.RunScript("PRAGMA synchronous = NORMAL");
    return database;
}

/// Failures are left for the next attempt to open the file to report.
void SetAside(const fs::path& file) {
    std::error_code ignored;
    fs::rename(file, file.string() + ".damaged", ignored);
    for (const char* companion : {"-wal", "-shm"}) fs::remove(file.string() + companion, ignored);
}

Database OpenFile(const fs::path& file, const fs::path& contentFolder) {
    try {
        return Seeded(Database(file), contentFolder);
    } catch (const DatabaseError& error) {
        if (!error.damaged) throw;
        Console::Warning(fmt::format("The embedded back end starts afresh. {}", error.what()));
        SetAside(file);
        return Seeded(Database(file), contentFolder);
    }
}

Database Open(const fs::path& file, const fs::path& contentFolder) {
    try {
        std::error_code reportedByOpening;
        fs::create_directories(file.parent_path(), reportedByOpening);
        return OpenFile(file, contentFolder);
    } catch (const DatabaseError& error) {
        Console::Warning(fmt::format("The embedded back end keeps its data in memory only. {}", error.what()));
        return Seeded(Database::InMemory(), contentFolder);
    }
}

}  // namespace

EmbeddedServer::EmbeddedServer(const fs::path& databaseFile, const fs::path& contentFolder)
    : database(Open(databaseFile, contentFolder)), files(contentFolder, auth) {}

WebResponse EmbeddedServer::Answer(const WebRequest& request) {
    Backend::Answer answer = Respond(request);
    if (!answer.bodyFile) return std::move(answer.response);
    try {
        answer.response.body = Files::Read(*answer.bodyFile);
        return std::move(answer.response);
    } catch (const FileError& error) {
        return ErrorResponse(503, error.what());
    }
}

Answer EmbeddedServer::Respond(const WebRequest& request) {
    try {
        Call call(request);
        return Route(call);
    } catch (const JsonError& error) {
        return ErrorResponse(400, error.what());
    } catch (const Json::exception& error) {
        return ErrorResponse(400, error.what());
    } catch (const std::exception& error) {
        return ErrorResponse(503, error.what());
    }
}

Answer EmbeddedServer::Route(Call& call) {
    const auto service = ServiceNamed(call.TakeSegment());
    if (!service) return ErrorResponse(404, "Not found");

    switch (*service) {
        case Service::PlayFab: return playFab.Answer(call);
        case Service::Auth: return auth.Answer(call);
        case Service::Firestore: return FirestoreServer::Answer(call, database, auth);
        case Service::RemoteConfig: return AnswerRemoteConfig(call);
        case Service::Storage: return files.AnswerStorage(call);
        case Service::Amplitude: return amplitude.Answer(call);
        case Service::Consent: return consent.Answer(call);
        case Service::Geolocation: return AnswerGeolocation(call);
        case Service::Probe: return WebResponse{.status = 200};
        case Service::Web: return files.AnswerWeb(call);
        default: return ErrorResponse(404, "Not found");
    }
}

WebResponse EmbeddedServer::AnswerRemoteConfig(Call& call) {
    const std::string project = call.Take({"v1", "projects"}) ? call.TakeSegment() : "";
    if (!call.IsPost() || call.verb != "fetch") return ErrorResponse(404, "Not found");
    if (AuthServer::ProjectOfKey(call) != project) return ErrorResponse(403, "API key not valid");

    Json entries = MergedContent(database, RemoteConfigFolder);
    database.ForEach("SELECT key, value FROM config_overrides",
                     [&](const Row& row) { entries[row.Text(0)] = row.Text(1); });
    return JsonResponse({{"entries", entries}, {"state", "UPDATE"}});
}

WebResponse EmbeddedServer::AnswerGeolocation(Call& call) {
    if (!call.IsGet() || !call.Take({"json"})) return ErrorResponse(404, "Not found");
    if (call.Parameter("key").empty()) return ErrorResponse(403, "The request lacks an API key");

    const auto dash = region.find('-');
    const std::string countryCode = ToUpper(region.substr(0, dash));
    const std::string regionCode = dash == std::string::npos ? "" : ToUpper(region.substr(dash + 1));
    const Json country = FieldOr(ContentFile(database, "geolocation/countries"), countryCode, Json());
    return JsonResponse({{"country_name", FieldOr(country, "name", countryCode)},
                         {"country_code", countryCode},
                         {"region", FieldOr(FieldOr(country, "regions", Json()), regionCode, regionCode)},
                         {"region_code", regionCode},
                         {"continent_code", FieldOr(country, "continent", "")}});
}

void EmbeddedServer::SetRemoteConfig(std::string_view key, std::string_view text) {
    database.Run("REPLACE INTO config_overrides VALUES (?, ?)", key, text);
}

Json EmbeddedServer::Document(std::string project, std::string_view path) {
    return FirestoreServer(database, std::move(project)).Read(path);
}

void EmbeddedServer::SetDocument(std::string project, std::string_view path, const Json& fields) {
    FirestoreServer(database, std::move(project)).Write(path, fields);
}

}  // namespace Backend
