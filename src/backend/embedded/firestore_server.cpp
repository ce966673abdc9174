#include "backend/embedded/firestore_server.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/embedded/auth_server.h"
#include "backend/embedded/database.h"
#include "backend/firebase/firestore_value.h"
#include "platform/core/json.h"

namespace Backend {
namespace {

constexpr int MaxPageSize = 300;

struct DocumentKey {
    explicit DocumentKey(std::string_view path)
        : collection(path.substr(0, path.rfind('/'))), id(path.substr(path.rfind('/') + 1)) {}

    std::string_view collection;
    std::string_view id;
};

}  // namespace

FirestoreServer::FirestoreServer(Database& database, std::string project)
    : database(database), project(std::move(project)), root(FirestoreValue::DocumentRoot(this->project)) {}

WebResponse FirestoreServer::Answer(Call& call, Database& database, const AuthServer& auth) {
    const std::string project = call.Take({"v1", "projects"}) ? call.TakeSegment() : "";
    if (!call.Take({"databases", "(default)", "documents"})) return ErrorResponse(404, "Not found");
    if (!auth.IsSignedIn(call, project)) return ErrorResponse(401, "The request lacks a valid token");

    FirestoreServer store(database, project);
    const std::string path = Join(call.path, "/");
    if (call.IsGet()) return call.path.size() % 2 == 0 ? store.Get(path) : store.List(path, call);
    if (call.IsPost() && call.verb == "runQuery") return store.RunQuery(path, call.Body());
    if (call.IsPost() && call.verb == "commit") return store.Commit(call.Body());
    return ErrorResponse(404, "Not found");
}

Json FirestoreServer::Read(std::string_view path) const {
    const DocumentKey key(path);
    const auto fields = database.Text("SELECT fields FROM documents WHERE project = ? AND collection = ? AND id = ?",
                                      project, key.collection, key.id);
    return fields ? ParseJson(*fields) : Json();
}

void FirestoreServer::Write(std::string_view path, const Json& fields) {
    const DocumentKey key(path);
    database.Run("REPLACE INTO documents VALUES (?, ?, ?, ?, FALSE)", project, key.collection, key.id, ToText(fields));
}

Json FirestoreServer::Describe(std::string_view path, const Json& fields) const {
    return {{"name", fmt::format("{}/{}", root, path)}, {"fields", FirestoreValue::EncodeFields(fields, root)}};
}

WebResponse FirestoreServer::Get(const std::string& path) const {
    const Json fields = Read(path);
    return fields.is_null() ? ErrorResponse(404, "No such document") : JsonResponse(Describe(path, fields));
}

WebResponse FirestoreServer::List(const std::string& collection, const Call& call) const {
    const int pageSize = std::clamp(ParseInt(call.Parameter("pageSize")).value_or(MaxPageSize), 1, MaxPageSize);
    Json documents = Json::array();
    std::string lastId;
    database.ForEach(
        "SELECT id, fields FROM documents WHERE project = ? AND collection = ? AND id > ? ORDER BY id LIMIT ?",
        [&](const Row& row) {
            lastId = row.Text(0);
            documents.push_back(Describe(collection + "/" + lastId, ParseJson(row.Text(1))));
        },
        project, collection, call.Parameter("pageToken"), pageSize);

    Json page = Json::object();
    if (std::ssize(documents) == pageSize) page["nextPageToken"] = lastId;
    page["documents"] = std::move(documents);
    return JsonResponse(page);
}

WebResponse FirestoreServer::RunQuery(const std::string& parent, const Json& request) const {
    const Json& query = request.at("structuredQuery");
    const Json& filter = query.at("where").at("fieldFilter");
    if (filter.at("op") != "EQUAL") return ErrorResponse(400, "Only the operator EQUAL is supported");

    const auto name = RequireField<std::string>(query.at("from").at(0), "collectionId");
    const std::string collection = parent.empty() ? name : parent + "/" + name;
    const std::string field = FirestoreValue::FieldName(RequireField<std::string>(filter.at("field"), "fieldPath"));
    const Json wanted = FirestoreValue::Decode(filter.at("value"), root);

    Json results = Json::array();
    database.ForEach(
        "SELECT id, fields FROM documents WHERE project = ? AND collection = ? ORDER BY id",
        [&](const Row& row) {
            const Json fields = ParseJson(row.Text(1));
            if (const Json* value = FindField(fields, field); value && *value == wanted) {
                results.push_back({{"document", Describe(collection + "/" + row.Text(0), fields)}});
            }
        },
        project, collection);
    return JsonResponse(results);
}

WebResponse FirestoreServer::Commit(const Json& request) {
    if (request.at("writes").size() != 1) return ErrorResponse(400, "A commit must hold exactly one write");
    const Json& write = request.at("writes").at(0);
    const auto name = RequireField<std::string>(write.at("update"), "name");
    if (!name.starts_with(root + "/")) return ErrorResponse(403, "The document belongs to another project");

    const std::string path = name.substr(root.size() + 1);
    Json stored = Read(path);
    if (stored.is_null() && FieldOr(FieldOr(write, "currentDocument", Json()), "exists", false)) {
        return ErrorResponse(404, "No document to update");
    }

    Json fields = FirestoreValue::DecodeFields(FieldOr(write.at("update"), "fields", Json::object()), root);
    if (const Json* mask = FindField(write, "updateMask")) {
        if (stored.is_null()) stored = Json::object();
        for (const auto& fieldPath : FieldOr(*mask, "fieldPaths", std::vector<std::string>())) {
            const std::string field = FirestoreValue::FieldName(fieldPath);
            if (fields.contains(field)) {
                stored[field] = fields[field];
            } else {
                stored.erase(field);
            }
        }
        fields = std::move(stored);
    }
    Write(path, fields);
    return JsonResponse({{"writeResults", Json::array({Json::object()})}});
}

}  // namespace Backend
