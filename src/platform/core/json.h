#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/enum_names.h"
#include "platform/core/json_fwd.h"

inline namespace Platform {

/// Malformed JSON, or a value of the wrong kind. The message names the field: `items[2].price: expected a number`.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& problem) : JsonError({}, problem) {}

    /// `cause` as seen from one level further out; `step` is a key or "[index]".
    static JsonError Within(std::string_view step, const std::exception& cause);

private:
    JsonError(std::string path, std::string problem);

    std::string path;
    std::string problem;
};

/// Deeper documents are refused, since copying and writing them recurses.
inline constexpr int MaxJsonDepth = 256;

/// Throws JsonError.
Json ParseJson(std::string_view text);
std::optional<Json> TryParseJson(std::string_view text);

/// On one line, unless an indent is given. Bytes that are not UTF-8 become U+FFFD.
std::string ToText(const Json& json, int indent = -1);

std::string ToCbor(const Json& json);
/// Throws JsonError.
Json ParseCbor(std::string_view bytes);

/// The member of that name, or null if there is none or `json` is no object.
const Json* FindField(const Json& json, std::string_view name);

namespace JsonDetail {
[[noreturn]] void ThrowExpected(std::string_view kind, const Json& found);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
std::int64_t ReadEnum(const Json& json, const EnumTable& table);
/// Null for an absent member. Throws if `json` is neither an object nor null.
const Json* MemberOf(const Json& json, std::string_view name);
}  // namespace JsonDetail

/// Reads `json` into `value`, checking kinds and ranges. Enumerations are read from a name or a number, and records
/// through their `from_json`, which starts from the record's present values.
void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, double& value);
void ReadValue(const Json& json, std::string& value);
void ReadValue(const Json& json, Json& value);
template <class T>
void ReadValue(const Json& json, std::optional<T>& value);
template <class T>
void ReadValue(const Json& json, std::vector<T>& values);
template <class T, class Order>
void ReadValue(const Json& json, std::map<std::string, T, Order>& values);

template <class T>
void ReadValue(const Json& json, T& value) {
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(JsonDetail::ReadEnum(json, EnumTableOf<T>()));
    } else if constexpr (std::integral<T> && !(std::unsigned_integral<T> && sizeof(T) == 8)) {
        using Limits = std::numeric_limits<T>;
        value = static_cast<T>(JsonDetail::ReadInteger(json, Limits::min(), Limits::max()));
    } else {
        json.get_to(value);
    }
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadValue(json, value);
    return value;
}

template <class T>
void ReadValue(const Json& json, std::optional<T>& value) {
    if (json.is_null()) return value.reset();
    ReadValue(json, value ? *value : value.emplace());
}

template <class T>
void ReadValue(const Json& json, std::vector<T>& values) {
    if (!json.is_array()) JsonDetail::ThrowExpected("an array", json);
    std::vector<T> items;
    try {
        for (const Json& item : json) items.push_back(FromJson<T>(item));
    } catch (const std::exception& error) {
        throw JsonError::Within("[" + std::to_string(items.size()) + "]", error);
    }
    values = std::move(items);
}

template <class T, class Order>
void ReadValue(const Json& json, std::map<std::string, T, Order>& values) {
    if (!json.is_object()) JsonDetail::ThrowExpected("an object", json);
    std::map<std::string, T, Order> entries;
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        try {
            ReadValue(*entry, entries[entry.key()]);
        } catch (const std::exception& error) {
            throw JsonError::Within(entry.key(), error);
        }
    }
    values = std::move(entries);
}

/// Reads the member `name` into `field` and tells whether it had a value. An absent member leaves the field alone, and
/// so does null, except that it empties an optional. Throws a JsonError that names the field.
template <class T>
bool ReadField(const Json& json, std::string_view name, T& field) {
    const Json* member = JsonDetail::MemberOf(json, name);
    if (!member) return false;
    if (member->is_null()) {
        if constexpr (requires { field = std::nullopt, field.has_value(); }) field.reset();
        return false;
    }
    try {
        ReadValue(*member, field);
    } catch (const std::exception& error) {
        throw JsonError::Within(name, error);
    }
    return true;
}

template <class T>
T FieldOr(const Json& json, std::string_view name, T fallback) {
    ReadField(json, name, fallback);
    return fallback;
}

inline std::string FieldOr(const Json& json, std::string_view name, const char* fallback) {
    return FieldOr(json, name, std::string(fallback));
}

/// Like ReadField, but an absent or null member is an error.
template <class T>
T RequireField(const Json& json, std::string_view name) {
    T value{};
    if (!ReadField(json, name, value)) throw JsonError::Within(name, JsonError("a value is required"));
    return value;
}

}  // namespace Platform

/// Defines `to_json` and `from_json` for a record whose keys are the names of its fields. Put it in the record's source
/// file and namespace; declare the two functions in its header if other files convert the record too.
///
///     JSON_RECORD(OnlineConfig, OnlineTimeout, ConnectionRefreshTimer)
#define JSON_RECORD(Record, ...)                                        \
    [[maybe_unused]] void to_json(Json& json, const Record& record) {   \
        json = Json::object();                                          \
        NLOHMANN_JSON_PASTE(JSON_RECORD_WRITE, __VA_ARGS__)             \
    }                                                                   \
    [[maybe_unused]] void from_json(const Json& json, Record& record) { \
        NLOHMANN_JSON_PASTE(JSON_RECORD_READ, __VA_ARGS__)              \
    }
#define JSON_RECORD_WRITE(field) json[#field] = record.field;
#define JSON_RECORD_READ(field) ::Platform::ReadField(json, #field, record.field);

/// An empty optional is null.
template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(Json& json, const std::optional<T>& value) { json = value ? Json(*value) : Json(); }
    static void from_json(const Json& json, std::optional<T>& value) { ReadValue(json, value); }
};
