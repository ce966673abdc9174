#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date_time.h"
#include "platform/core/json_fwd.h"

/// A document's fields are plain JSON. The two kinds of value that JSON lacks are tagged objects:
/// {"$timestamp": "2024-05-01T12:00:00Z"} and {"$ref": "collection/document"}.
namespace Backend::FirestoreValue {

Json Timestamp(DateTime time);
std::optional<DateTime> AsTimestamp(const Json& value);

Json Reference(std::string_view documentPath);
std::optional<std::string> AsReference(const Json& value);

/// The resource name under which a project's documents lie.
std::string DocumentRoot(std::string_view projectId);

/// Between plain values and the typed form that they have on the wire. `root` is the project's `DocumentRoot`.
Json Encode(const Json& value, std::string_view root);
Json Decode(const Json& typed, std::string_view root);
Json EncodeFields(const Json& fields, std::string_view root);
Json DecodeFields(const Json& typed, std::string_view root);

/// Between a field's name and its path, which quotes any name that is not a plain identifier.
std::string FieldPath(std::string_view name);
std::string FieldName(std::string_view path);

}  // namespace Backend::FirestoreValue
