#include "backend/firebase/firestore_value.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/json.h"
#include "platform/core/strings.h"

namespace Backend::FirestoreValue {
namespace {

constexpr const char* TimestampTag = "$timestamp";
constexpr const char* ReferenceTag = "$ref";

std::optional<std::string> Tagged(const Json& value, std::string_view tag) {
    const Json* text = FindField(value, tag);
    if (!text || !text->is_string() || value.size() != 1) return std::nullopt;
    return text->get<std::string>();
}

Json EncodeReal(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    return number;
}

double DecodeReal(const Json& content) {
    using Limits = std::numeric_limits<double>;
    if (content == "NaN") return Limits::quiet_NaN();
    if (content == "Infinity") return Limits::infinity();
    if (content == "-Infinity") return -Limits::infinity();
    return FromJson<double>(content);
}

/// Integers travel as texts.
std::int64_t DecodeInteger(const Json& content) {
    if (!content.is_string()) return FromJson<std::int64_t>(content);
    if (const auto number = ParseInt64(content.get<std::string>())) return *number;
    throw JsonError("expected an integer");
}

}  // namespace

Json Timestamp(DateTime time) {
    return {{TimestampTag, time.ToUtc().ToIso()}};
}

std::optional<DateTime> AsTimestamp(const Json& value) {
    const auto text = Tagged(value, TimestampTag);
    return text ? DateTime::ParseIso(*text) : std::nullopt;
}

Json Reference(std::string_view documentPath) {
    return {{ReferenceTag, documentPath}};
}

std::optional<std::string> AsReference(const Json& value) {
    return Tagged(value, ReferenceTag);
}

std::string DocumentRoot(std::string_view projectId) {
    return fmt::format("projects/{}/databases/(default)/documents", UrlEscape(projectId));
}

Json Encode(const Json& value, std::string_view root) {
    if (value.is_boolean()) return {{"booleanValue", value}};
    if (value.is_number_integer()) return {{"integerValue", ToText(value)}};
    if (value.is_number()) return {{"doubleValue", EncodeReal(value)}};
    if (value.is_string()) return {{"stringValue", value}};
    if (const auto time = Tagged(value, TimestampTag)) return {{"timestampValue", *time}};
    if (const auto path = AsReference(value)) return {{"referenceValue", fmt::format("{}/{}", root, *path)}};
    if (value.is_object()) return {{"mapValue", {{"fields", EncodeFields(value, root)}}}};
    if (!value.is_array()) return {{"nullValue", nullptr}};

    Json items = Json::array();
    for (const Json& item : value) items.push_back(Encode(item, root));
    return {{"arrayValue", {{"values", std::move(items)}}}};
}

Json Decode(const Json& typed, std::string_view root) {
    if (!typed.is_object() || typed.size() != 1) throw JsonError("expected a typed value");
    const std::string& type = typed.begin().key();
    const Json& content = typed.front();

    if (type == "nullValue") return nullptr;
    if (type == "integerValue") return DecodeInteger(content);
    if (type == "doubleValue") return DecodeReal(content);
    if (type == "timestampValue") return {{TimestampTag, FromJson<std::string>(content)}};
    if (type == "mapValue") return DecodeFields(FieldOr(content, "fields", Json::object()), root);
    if (type == "referenceValue") {
        const auto name = FromJson<std::string>(content);
        return Reference(name.starts_with(fmt::format("{}/", root)) ? name.substr(root.size() + 1) : name);
    }
    if (type != "arrayValue") return content;

    Json items = Json::array();
    for (const Json& item : FieldOr(content, "values", std::vector<Json>())) items.push_back(Decode(item, root));
    return items;
}

Json EncodeFields(const Json& fields, std::string_view root) {
    Json typed = Json::object();
    for (const auto& [name, value] : fields.items()) typed[name] = Encode(value, root);
    return typed;
}

Json DecodeFields(const Json& typed, std::string_view root) {
    Json fields = Json::object();
    for (const auto& [name, value] : typed.items()) fields[name] = Decode(value, root);
    return fields;
}

std::string FieldPath(std::string_view name) {
    const auto isPlain = [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; };
    if (!name.empty() && !IsAsciiDigit(name.front()) && std::ranges::all_of(name, isPlain)) return std::string(name);
    return fmt::format("`{}`", ReplaceAll(ReplaceAll(name, "\\", "\\\\"), "`", "\\`"));
}

std::string FieldName(std::string_view path) {
    if (path.size() < 2 || !path.starts_with('`')) return std::string(path);
    std::string name;
    for (std::size_t at = 1; at + 1 < path.size(); ++at) {
        if (path[at] == '\\') ++at;
        name += path[at];
    }
    return name;
}

}  // namespace Backend::FirestoreValue
