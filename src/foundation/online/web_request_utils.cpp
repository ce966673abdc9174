#include "foundation/online/web_request_utils.h"

#include "foundation/logging/debug.h"

namespace Norvik {
namespace {

std::string Encode(const FormData& form) {
    return Join(form, "&", [](const auto& field) {
        const std::string value = std::visit([](const auto& held) { return FormatValue(held); }, field.second);
        return UrlEscape(field.first) + "=" + UrlEscape(value);
    });
}

}  // namespace

WebRequest WebRequestUtils::CreateRequest(RequestType type, std::string url, const WebRequestOptions& options) {
    WebRequest request{.method = NameOf(type), .url = AddUrlParameters(std::move(url), options.requestParameters)};
    if (!options.jsonData && !options.formData) return request;

    request.headers["Content-Type"] = options.jsonData ? "application/json" : "application/x-www-form-urlencoded";
    request.body = options.jsonData ? *options.jsonData : Encode(*options.formData);
    Debug::Log(request.body);
    return request;
}

std::string WebRequestUtils::AddUrlParameters(std::string url, const RequestParameters& requestParams) {
    if (requestParams.empty()) return url;
    return url + "?" +
           Join(requestParams, "&", [](const auto& entry) { return Concat(entry.first, '=', entry.second); });
}

}  // namespace Norvik
