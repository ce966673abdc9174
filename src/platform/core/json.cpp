#include "platform/core/json.h"

#include <cmath>

#include <fmt/format.h>

inline namespace Platform {
namespace {

/// Builds a document from the parser's events, giving up before the nesting can exhaust the stack.
class DocumentBuilder final : public Json::json_sax_t {
public:
    explicit DocumentBuilder(Json& root) : next(&root) {}

    const std::string& Problem() const { return problem; }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        next = &(*open.back())[name];
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        std::string_view message = error.what();
        problem = message.substr(message.find("] ") + 2);
        return false;
    }

private:
    bool Add(Json value) {
        if (!open.empty() && open.back()->is_array()) next = &open.back()->emplace_back();
        *next = std::move(value);
        return true;
    }

    bool Open(Json container) {
        if (std::ssize(open) == MaxJsonDepth) {
            problem = fmt::format("nested more than {} levels deep", MaxJsonDepth);
            return false;
        }
        Add(std::move(container));
        open.push_back(next);
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    Json* next;
    std::vector<Json*> open;
    std::string problem;
};

Json Parse(std::string_view input, Json::input_format_t format) {
    Json document;
    DocumentBuilder builder(document);
    if (!Json::sax_parse(input.begin(), input.end(), &builder, format)) throw JsonError(builder.Problem());
    return document;
}

/// The CBOR reader recurses into chunked strings without telling the builder, so their depth cannot be limited there.
/// ToCbor writes none.
bool HasChunkedString(std::string_view bytes) {
    constexpr int ByteString = 2, TextString = 3, OneByteArgument = 24, EightByteArgument = 27, Chunked = 31;
    const auto takeByte = [&]() -> unsigned char {
        if (bytes.empty()) return 0;
        return std::exchange(bytes, bytes.substr(1)).front();
    };
    while (!bytes.empty()) {
        const int head = takeByte();
        const int type = head >> 5;
        const int info = head & 31;
        std::uint64_t argument = info;
        if (info >= OneByteArgument && info <= EightByteArgument) {
            argument = 0;
            for (int left = 1 << (info - OneByteArgument); left > 0; --left) argument = argument << 8 | takeByte();
        }
        if (type != ByteString && type != TextString) continue;
        if (info == Chunked) return true;
        bytes.remove_prefix(std::min<std::uint64_t>(argument, bytes.size()));
    }
    return false;
}

}  // namespace

JsonError::JsonError(std::string path, std::string problem)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem),
      path(std::move(path)),
      problem(std::move(problem)) {}

JsonError JsonError::Within(std::string_view step, const std::exception& cause) {
    const auto* inner = dynamic_cast<const JsonError*>(&cause);
    if (!inner || inner->path.empty()) return {std::string(step), cause.what()};
    return {fmt::format("{}{}{}", step, inner->path.starts_with('[') ? "" : ".", inner->path), inner->problem};
}

Json ParseJson(std::string_view text) {
    return Parse(text, Json::input_format_t::json);
}

std::optional<Json> TryParseJson(std::string_view text) {
    std::optional<Json> document(std::in_place);
    DocumentBuilder builder(*document);
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) document.reset();
    return document;
}

std::string ToText(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string ToCbor(const Json& json) {
    std::string bytes;
    Json::to_cbor(json, bytes);
    return bytes;
}

Json ParseCbor(std::string_view bytes) {
    if (HasChunkedString(bytes)) throw JsonError("chunked strings are not supported");
    return Parse(bytes, Json::input_format_t::cbor);
}

const Json* FindField(const Json& json, std::string_view name) {
    if (!json.is_object()) return nullptr;
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
        if (key == name) return &value;
    }
    return nullptr;
}

void ReadValue(const Json& json, bool& value) {
    if (!json.is_boolean()) JsonDetail::ThrowExpected("true or false", json);
    value = json.get<bool>();
}

void ReadValue(const Json& json, float& value) {
    const auto number = FromJson<double>(json);
    if (std::abs(number) > std::numeric_limits<float>::max()) JsonDetail::ThrowExpected("a smaller number", json);
    value = static_cast<float>(number);
}

void ReadValue(const Json& json, double& value) {
    if (!json.is_number()) JsonDetail::ThrowExpected("a number", json);
    value = json.get<double>();
}

void ReadValue(const Json& json, std::string& value) {
    if (!json.is_string()) JsonDetail::ThrowExpected("a text", json);
    value = json.get_ref<const std::string&>();
}

void ReadValue(const Json& json, Json& value) {
    value = json;
}

namespace JsonDetail {

void ThrowExpected(std::string_view kind, const Json& found) {
    throw JsonError(fmt::format("expected {}, found {}", kind, found.is_number() ? ToText(found) : found.type_name()));
}

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    std::optional<std::int64_t> value;
    if (json.is_number_float()) {
        const auto number = json.get<double>();
        if (number == std::trunc(number) && std::abs(number) < 0x1p63) value = static_cast<std::int64_t>(number);
    } else if (json.is_number_unsigned()) {
        if (std::in_range<std::int64_t>(json.get<std::uint64_t>())) value = json.get<std::int64_t>();
    } else if (json.is_number_integer()) {
        value = json.get<std::int64_t>();
    }
    if (!value) ThrowExpected("a whole number", json);
    if (*value < min || *value > max) ThrowExpected(fmt::format("a number from {} to {}", min, max), json);
    return *value;
}

std::int64_t ReadEnum(const Json& json, const EnumTable& table) {
    if (!json.is_string()) return FromJson<int>(json);
    const auto& name = json.get_ref<const std::string&>();
    if (auto value = table.Find(name, LetterCase::Ignore)) return *value;
    throw JsonError(fmt::format("unknown name \"{}\"", name));
}

const Json* MemberOf(const Json& json, std::string_view name) {
    if (!json.is_object() && !json.is_null()) ThrowExpected("an object", json);
    return FindField(json, name);
}

}  // namespace JsonDetail
}  // namespace Platform
