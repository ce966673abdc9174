#include "backend/firebase/firebase_request.h"

#include <fmt/format.h>

#include "platform/core/json.h"
#include "platform/core/strings.h"

namespace Backend::FirebaseRequest {
namespace {

constexpr double TimeoutSeconds = 10;

FirebaseErrorCode CodeOf(const WebResponse& response) {
    using enum FirebaseErrorCode;
    if (response.failure == WebFailure::Timeout) return DeadlineExceeded;
    if (response.failure == WebFailure::Connection) return Unavailable;
    switch (response.status) {
        case 400: return InvalidArgument;
        case 401: return Unauthenticated;
        case 403: return PermissionDenied;
        case 404: return NotFound;
        case 429: return ResourceExhausted;
        case 500: return Internal;
        case 503: return Unavailable;
        case 504: return DeadlineExceeded;
        default: return Unknown;
    }
}

std::string MessageOf(const WebResponse& response) {
    const Json answer = TryParseJson(response.body).value_or(Json());
    const Json* error = FindField(answer, "error");
    const Json* message = error ? FindField(*error, "message") : nullptr;
    if (!message || !message->is_string()) return response.Error();
    return fmt::format("{}: {}", response.Error(), message->get<std::string>());
}

}  // namespace

WebRequest Get(std::string url) {
    return {.url = std::move(url), .timeout = TimeoutSeconds};
}

WebRequest Post(std::string url, const Json& body) {
    return {.method = "POST",
            .url = std::move(url),
            .headers = {{"Content-Type", "application/json"}},
            .body = ToText(body),
            .timeout = TimeoutSeconds,
            .redirectLimit = 0};
}

WebRequest PostForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", UrlEscape(name), UrlEscape(value));
    }
    return {.method = "POST",
            .url = std::move(url),
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = std::move(body),
            .timeout = TimeoutSeconds,
            .redirectLimit = 0};
}

WebRequest WithKeyParameter(WebRequest request, const std::string& apiKey) {
    request.url += fmt::format("{}key={}", Contains(request.url, "?") ? "&" : "?", UrlEscape(apiKey));
    return request;
}

WebRequest WithKey(WebRequest request, const std::string& apiKey) {
    request.headers["X-Goog-Api-Key"] = apiKey;
    return request;
}

std::string BodyOf(WebResponse response) {
    if (!response.Succeeded()) throw FirebaseException(CodeOf(response), MessageOf(response));
    return std::move(response.body);
}

void ReadAnswer(std::string_view body, const std::function<void(const Json&)>& read) {
    const FirebaseException unreadable(FirebaseErrorCode::DataLoss, "The answer cannot be read");
    try {
        read(ParseJson(body));
    } catch (const JsonError&) {
        throw FirebaseException(unreadable);
    } catch (const Json::exception&) {
        throw FirebaseException(unreadable);
    }
}

}  // namespace Backend::FirebaseRequest
