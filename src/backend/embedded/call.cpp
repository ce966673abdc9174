#include "backend/embedded/call.h"

#include <algorithm>

#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "platform/io/cipher.h"

namespace Backend {
namespace {

/// Cuts `text` at the first `separator`, and returns what followed it.
std::string_view CutAt(std::string_view& text, char separator) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

/// Calls `use` with each piece of `text` between separators that is not empty.
template <class Use>
void ForEachPiece(std::string_view text, char separator, Use use) {
    while (!text.empty()) {
        const auto end = std::min(text.find(separator), text.size());
        if (end > 0) use(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

template <class Map>
std::string ValueOrEmpty(const Map& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? std::string() : found->second;
}

}  // namespace

Call::Call(const WebRequest& request) : request(request) {
    std::string_view address = request.url;
    if (const auto scheme = address.find("://"); scheme != std::string_view::npos) address.remove_prefix(scheme + 3);
    const std::string_view query = CutAt(address, '?');
    std::string_view resource = CutAt(address, '/');
    verb = CutAt(resource, ':');

    ForEachPiece(resource, '/', [&](std::string_view segment) { path.push_back(UrlUnescape(segment)); });
    ForEachPiece(query, '&', [&](std::string_view name) {
        const std::string_view value = CutAt(name, '=');
        parameters[UrlUnescape(name)] = UrlUnescape(value);
    });
}

std::string Call::TakeSegment() {
    if (path.empty()) return {};
    std::string segment = std::move(path.front());
    path.erase(path.begin());
    return segment;
}

bool Call::Take(std::initializer_list<std::string_view> segments) {
    if (path.size() < segments.size() || !std::equal(segments.begin(), segments.end(), path.begin())) return false;
    path.erase(path.begin(), path.begin() + std::ssize(segments));
    return true;
}

std::string Call::Header(const std::string& name) const {
    return ValueOrEmpty(request.headers, name);
}

std::string Call::Parameter(const std::string& name) const {
    return ValueOrEmpty(parameters, name);
}

Json Call::Body() const {
    Json body = ParseJson(request.body);
    if (!body.is_object()) throw JsonError("expected an object");
    return body;
}

WebResponse JsonResponse(const Json& body, int status) {
    return {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = ToText(body)};
}

WebResponse ErrorResponse(int status, std::string_view message) {
    return JsonResponse({{"error", {{"code", status}, {"message", message}}}}, status);
}

std::string NewSecret() {
    return ToHex(Cipher::RandomBytes(24));
}

}  // namespace Backend
