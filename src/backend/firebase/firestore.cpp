#include "backend/firebase/firestore.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/firebase/firebase_auth.h"
#include "backend/firebase/firebase_request.h"
#include "backend/firebase/firestore_value.h"
#include "platform/core/json.h"

namespace Backend {
namespace {

using FirebaseRequest::Post;
using FirebaseRequest::ReadAnswer;

constexpr const char* Scheme = "Bearer";
constexpr int PageSize = 300;

bool IsValidId(const std::string& id) {
    return !id.empty() && id != "." && id != ".." && !Contains(id, "/");
}

FirestorePath ParentOf(FirestorePath path) {
    path.pop_back();
    return path;
}

}  // namespace

DocumentSnapshot::DocumentSnapshot(std::string id, Json fields)
    : id(std::move(id)), fields(std::make_shared<const Json>(std::move(fields))) {}

bool DocumentSnapshot::Exists() const {
    return Fields().is_object();
}

const Json& DocumentSnapshot::Fields() const {
    static const Json none;
    return fields ? *fields : none;
}

const Json* DocumentSnapshot::Field(std::string_view name) const {
    return FindField(Fields(), name);
}

Task<DocumentSnapshot> DocumentReference::Get() const {
    return store->Get(path);
}

Task<> DocumentReference::Set(Json fields) const {
    return store->Write(path, std::move(fields), Firestore::WriteMode::Replace);
}

Task<> DocumentReference::Merge(Json fields) const {
    return store->Write(path, std::move(fields), Firestore::WriteMode::Merge);
}

Task<> DocumentReference::Update(Json fields) const {
    return store->Write(path, std::move(fields), Firestore::WriteMode::Update);
}

DocumentReference CollectionReference::Document(std::string_view id) const {
    FirestorePath document = path;
    document.emplace_back(id);
    return {*store, std::move(document)};
}

Task<QuerySnapshot> CollectionReference::GetAll() const {
    return store->OrCached(store->FetchAll(path), path, "");
}

Task<QuerySnapshot> CollectionReference::GetWhereEqualTo(std::string field, Json value) const {
    return store->OrCached(store->FetchEqual(path, field, value), path, field + "=" + ToText(value));
}

Firestore::Firestore(const FirebaseProject& project, FirebaseAuth& auth)
    : address(project.firestoreAddress), root(FirestoreValue::DocumentRoot(project.projectId)), auth(auth) {}

CollectionReference Firestore::Collection(std::string_view path) {
    return {*this, Split(path, '/')};
}

DocumentReference Firestore::Resolve(const Json& reference) {
    const auto path = FirestoreValue::AsReference(reference);
    if (!path) throw FirebaseException(FirebaseErrorCode::InvalidArgument, "The value is no document reference");
    return {*this, Split(*path, '/')};
}

Task<DocumentSnapshot> Firestore::Get(FirestorePath path) {
    co_return (co_await OrCached(FetchDocument(path), path, "")).front();
}

Task<> Firestore::Write(FirestorePath path, Json fields, WriteMode mode) {
    co_await Admit(path, true);
    Json write = {
        {"update", {{"name", root + "/" + Join(path, "/")}, {"fields", FirestoreValue::EncodeFields(fields, root)}}}};
    if (mode != WriteMode::Replace) {
        Json& mask = write["updateMask"]["fieldPaths"] = Json::array();
        for (const auto& field : fields.items()) mask.push_back(FirestoreValue::FieldPath(field.key()));
    }
    if (mode == WriteMode::Update) write["currentDocument"]["exists"] = true;

    cache.erase(path);
    cache.erase(ParentOf(path));
    const auto request = Post(UrlOf({}) + ":commit", {{"writes", Json::array({write})}});
    ReadAnswer(co_await auth.SendAuthorized(request, Scheme),
               [](const Json& answer) { RequireField<Json>(answer, "writeResults"); });
}

Task<QuerySnapshot> Firestore::FetchDocument(FirestorePath path) {
    co_await Admit(path, true);
    DocumentSnapshot snapshot(path.back(), nullptr);
    try {
        ReadAnswer(co_await auth.SendAuthorized(FirebaseRequest::Get(UrlOf(path)), Scheme),
                   [&](const Json& document) { snapshot = SnapshotOf(document); });
    } catch (const FirebaseException& error) {
        if (error.code != FirebaseErrorCode::NotFound) throw;
    }
    co_return QuerySnapshot{snapshot};
}

Task<QuerySnapshot> Firestore::FetchAll(FirestorePath path) {
    co_await Admit(path, false);
    QuerySnapshot documents;
    std::string pageToken;
    do {
        const auto url = fmt::format("{}?pageSize={}&pageToken={}", UrlOf(path), PageSize, UrlEscape(pageToken));
        ReadAnswer(co_await auth.SendAuthorized(FirebaseRequest::Get(url), Scheme), [&](const Json& page) {
            for (const Json& document : FieldOr(page, "documents", Json::array()))
                documents.push_back(SnapshotOf(document));
            const std::string next = FieldOr(page, "nextPageToken", "");
            if (!next.empty() && next == pageToken) throw JsonError("the pages never end");
            pageToken = next;
        });
    } while (!pageToken.empty());
    co_return documents;
}

Task<QuerySnapshot> Firestore::FetchEqual(FirestorePath path, std::string field, Json value) {
    co_await Admit(path, false);
    Json query;
    query["from"][0]["collectionId"] = path.back();
    query["where"]["fieldFilter"] = {{"field", {{"fieldPath", FirestoreValue::FieldPath(field)}}},
                                     {"op", "EQUAL"},
                                     {"value", FirestoreValue::Encode(value, root)}};

    QuerySnapshot documents;
    const auto request = Post(UrlOf(ParentOf(path)) + ":runQuery", {{"structuredQuery", query}});
    ReadAnswer(co_await auth.SendAuthorized(request, Scheme), [&](const Json& results) {
        for (const Json& result : FromJson<std::vector<Json>>(results)) {
            if (const Json* document = FindField(result, "document")) documents.push_back(SnapshotOf(*document));
        }
    });
    co_return documents;
}

Task<QuerySnapshot> Firestore::OrCached(Task<QuerySnapshot> fetch, FirestorePath path, std::string query) {
    try {
        const QuerySnapshot documents = co_await fetch;
        co_return cache[path][query] = documents;
    } catch (const FirebaseException& error) {
        const bool unreachable =
            error.code == FirebaseErrorCode::Unavailable || error.code == FirebaseErrorCode::DeadlineExceeded;
        if (!unreachable || !cache[path].contains(query)) throw;
        co_return cache[path][query];
    }
}

/// Fails, a frame later like any request, for what must not be sent.
Task<> Firestore::Admit(FirestorePath path, bool isDocument) {
    const bool valid = std::ranges::all_of(path, IsValidId) && (path.size() % 2 == 0) == isDocument;
    if (valid && !terminated) co_return;
    co_await NextFrame();
    if (valid) throw FirebaseException(FirebaseErrorCode::FailedPrecondition, "The store has been terminated");
    throw FirebaseException(FirebaseErrorCode::InvalidArgument, fmt::format("Invalid path: {}", Join(path, "/")));
}

std::string Firestore::UrlOf(const FirestorePath& path) const {
    std::string url = address + "v1/" + root;
    for (const std::string& id : path) url += "/" + UrlEscape(id);
    return url;
}

DocumentSnapshot Firestore::SnapshotOf(const Json& document) const {
    const auto name = RequireField<std::string>(document, "name");
    return {name.substr(name.rfind('/') + 1),
            FirestoreValue::DecodeFields(FieldOr(document, "fields", Json::object()), root)};
}

}  // namespace Backend
