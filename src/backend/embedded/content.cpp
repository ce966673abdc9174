#include "backend/embedded/content.h"

#include <map>

#include <fmt/format.h>

#include "backend/embedded/database.h"
#include "platform/core/json.h"
#include "platform/io/files.h"

namespace Backend {
namespace {

namespace fs = std::filesystem;

/// The text of each file, by its relative path without the extension.
using Sources = std::map<std::string, std::string>;

constexpr std::string_view FirestoreFolder = "firestore/";

Sources ReadSources(const fs::path& folder) {
    Sources sources;
    std::error_code missingFolder;
    for (fs::recursive_directory_iterator entry(folder, missingFolder), end; entry != end; ++entry) {
        fs::path name = entry->path().lexically_relative(folder);
        if (name == "storage" || name == "web") entry.disable_recursion_pending();
        if (name.extension() == ".json") sources[name.replace_extension().string()] = Files::Read(entry->path());
    }
    return sources;
}

std::int64_t DigestOf(const Sources& sources) {
    std::string all;
    for (const auto& [path, text] : sources) all.append(path).append(text);
    return static_cast<std::int64_t>(std::hash<std::string>()(all));
}

const Json& ExpectObject(const Json&& json) = delete;  // the answer would dangle
const Json& ExpectObject(const Json& json) {
    if (!json.is_object()) throw JsonError("expected an object");
    return json;  // NOLINT(bugprone-return-const-ref-from-parameter): temporaries are refused above
}

void SeedMerged(Database& database, std::string_view folder, const Json& file) {
    for (const auto& [key, value] : ExpectObject(file).items()) {
        if (!database.Run("INSERT OR IGNORE INTO content VALUES (?, ?, ?)", folder, key, TextOfValue(value))) {
            throw JsonError(fmt::format("another file also sets {}", key));
        }
    }
}

/// `path` is the project's name, then the collection's path.
void SeedDocuments(Database& database, std::string_view path, const Json& file) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) throw JsonError("a collection belongs in the folder of its project");
    for (const auto& [id, fields] : ExpectObject(file).items()) {
        database.Run("INSERT OR IGNORE INTO documents VALUES (?, ?, ?, ?, TRUE)", path.substr(0, slash),
                     path.substr(slash + 1), id, ToText(ExpectObject(fields)));
    }
}

void SeedPlayers(Database& database, const Json& file) {
    for (const auto& [id, player] : ExpectObject(file).items()) {
        database.Run("INSERT OR IGNORE INTO players VALUES (?, NULL, ?)", id, FieldOr(player, "DisplayName", ""));
        for (const auto& [name, value] : FieldOr(player, "Statistics", std::map<std::string, int>())) {
            database.Run("INSERT OR IGNORE INTO statistics VALUES (?, ?, ?, NULL)", name, id, value);
        }
    }
}

void SeedFile(Database& database, std::string_view path, const Json& file) {
    const std::string_view folder = path.substr(0, path.rfind('/'));
    if (folder == RemoteConfigFolder || folder == TitleDataFolder) {
        SeedMerged(database, folder, file);
    } else if (folder == "playfab/players") {
        SeedPlayers(database, file);
    } else if (path.starts_with(FirestoreFolder)) {
        SeedDocuments(database, path.substr(FirestoreFolder.size()), file);
    } else {
        database.Run("INSERT INTO content VALUES ('', ?, ?)", path, ToText(file));
    }
}

}  // namespace

void CreateTables(Database& database) {
    // Seeded players have no custom id, and their statistics no time, so that those never reset.
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS content (folder, key, value, PRIMARY KEY (folder, key)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS content_digest (digest);
        CREATE TABLE IF NOT EXISTS config_overrides (key PRIMARY KEY, value) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS documents (project, collection, id, fields, seeded,
                                              PRIMARY KEY (project, collection, id)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS players (id PRIMARY KEY, custom_id, display_name) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS statistics (name, player, value, updated, PRIMARY KEY (name, player)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS balances (player, currency, amount, PRIMARY KEY (player, currency)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS user_data (player, key, value, PRIMARY KEY (player, key)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS consent_subjects (id PRIMARY KEY, subject) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS consent_records (id INTEGER PRIMARY KEY, subject_id, record);
        CREATE TABLE IF NOT EXISTS journal (id INTEGER PRIMARY KEY, service, kind, name, details);
        CREATE TABLE IF NOT EXISTS auth_users (refresh_digest PRIMARY KEY, project, user_id) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS amplitude_insert_ids (device, insert_id, time, PRIMARY KEY (device, insert_id))
            WITHOUT ROWID;
    )");
}

void SeedContent(Database& database, const fs::path& folder) {
    const Sources sources = ReadSources(folder);
    const std::int64_t digest = DigestOf(sources);
    if (database.Integer("SELECT digest FROM content_digest") == digest) return;

    database.Transaction([&] {
        database.RunScript(R"(
            DELETE FROM content;
            DELETE FROM content_digest;
            DELETE FROM documents WHERE seeded;
            DELETE FROM players WHERE custom_id IS NULL;
            DELETE FROM statistics WHERE updated IS NULL;
        )");
        for (const auto& [path, text] : sources) {
            try {
                SeedFile(database, path, ParseJson(text));
            } catch (const JsonError& error) {
                throw ContentError(fmt::format("Back-end content {}.json: {}", path, error.what()));
            }
        }
        database.Run("INSERT INTO content_digest VALUES (?)", digest);
    });
}

Json ContentFile(Database& database, std::string_view path) {
    const auto text = database.Text("SELECT value FROM content WHERE folder = '' AND key = ?", path);
    return text ? ParseJson(*text) : Json();
}

Json MergedContent(Database& database, std::string_view folder) {
    Json members = Json::object();
    database.ForEach(
        "SELECT key, value FROM content WHERE folder = ?", [&](const Row& row) { members[row.Text(0)] = row.Text(1); },
        folder);
    return members;
}

std::string TextOfValue(const Json& value) {
    return value.is_string() ? value.get<std::string>() : ToText(value);
}

}  // namespace Backend
