#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/endpoints.h"
#include "backend/firebase/firebase_error.h"
#include "platform/core/json_fwd.h"
#include "platform/core/task.h"

namespace Backend {

class FirebaseAuth;
class Firestore;

/// The ids of collections and documents in turn.
using FirestorePath = std::vector<std::string>;

/// A document as it was read. Its fields are plain JSON; see firestore_value.h for timestamps and references.
class DocumentSnapshot {
public:
    DocumentSnapshot() = default;
    DocumentSnapshot(std::string id, Json fields);

    const std::string& Id() const { return id; }
    bool Exists() const;

    /// An object; null when the document does not exist.
    const Json& Fields() const;

    /// Null when there is no such field.
    const Json* Field(std::string_view name) const;

    /// Nothing when the field is missing or does not read as a `T`.
    template <class T, class Value = Json>
    std::optional<T> TryGet(std::string_view name) const {
        const Value* value = Field(name);
        if (!value) return std::nullopt;
        try {
            return value->template get<T>();
        } catch (const typename Value::exception&) {
            return std::nullopt;
        }
    }

private:
    std::string id;
    std::shared_ptr<const Json> fields;
};

using QuerySnapshot = std::vector<DocumentSnapshot>;

class DocumentReference {
public:
    const std::string& Id() const { return path.back(); }

    /// A document that does not exist is no failure: its snapshot says so.
    Task<DocumentSnapshot> Get() const;

    /// Replaces the whole document.
    Task<> Set(Json fields) const;

    /// Writes these top-level fields and keeps the others; creates the document when it is missing.
    Task<> Merge(Json fields) const;

    /// As `Merge`, but fails with `NotFound` when the document is missing.
    Task<> Update(Json fields) const;

private:
    friend class CollectionReference;
    friend class Firestore;

    /// The ids of collections and documents in turn.
    using FirestorePath = std::vector<std::string>;
    DocumentReference(Firestore& store, FirestorePath path) : store(&store), path(std::move(path)) {}

    Firestore* store;
    FirestorePath path;
};

class CollectionReference {
public:
    DocumentReference Document(std::string_view id) const;

    /// Every document, in the order of their ids.
    Task<QuerySnapshot> GetAll() const;
    Task<QuerySnapshot> GetWhereEqualTo(std::string field, Json value) const;

private:
    friend class Firestore;

    /// The ids of collections and documents in turn.
    using FirestorePath = std::vector<std::string>;
    CollectionReference(Firestore& store, FirestorePath path) : store(&store), path(std::move(path)) {}

    Firestore* store;
    FirestorePath path;
};

/// The document store of one Firebase project. Its tasks fail with `FirebaseException`. While the store cannot be
/// reached, a read that succeeded earlier in this run is answered from a cache.
class Firestore : public Owner {
public:
    Firestore(const FirebaseProject& project, FirebaseAuth& auth);

    /// `path` is "collection" or "collection/document/collection".
    CollectionReference Collection(std::string_view path);

    /// The document that a reference field points to. Throws `FirebaseException` for any other value.
    DocumentReference Resolve(const Json& reference);

    /// Every later read or write fails.
    void Terminate() { terminated = true; }

    /// Empties the cache; the stored documents are not touched.
    void ClearPersistence() { cache.clear(); }

private:
    friend class CollectionReference;
    friend class DocumentReference;
    enum class WriteMode { Replace, Merge, Update };

    Task<DocumentSnapshot> Get(FirestorePath path);
    Task<> Write(FirestorePath path, Json fields, WriteMode mode);

    Task<QuerySnapshot> FetchDocument(FirestorePath path);
    Task<QuerySnapshot> FetchAll(FirestorePath path);
    Task<QuerySnapshot> FetchEqual(FirestorePath path, std::string field, Json value);
    Task<QuerySnapshot> OrCached(Task<QuerySnapshot> fetch, FirestorePath path, std::string query);

    Task<> Admit(FirestorePath path, bool isDocument);
    std::string UrlOf(const FirestorePath& path) const;
    DocumentSnapshot SnapshotOf(const Json& document) const;

    std::string address;
    std::string root;
    FirebaseAuth& auth;
    std::map<FirestorePath, std::map<std::string, QuerySnapshot>> cache;  ///< by path, then by query
    bool terminated = false;
};

}  // namespace Backend
