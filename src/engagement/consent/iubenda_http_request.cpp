#include "engagement/consent/iubenda_http_request.h"

#include "engagement/consent/iubenda_config.h"
#include "engagement/consent/iubenda_manager.h"
#include "foundation/logging/debug.h"
#include "platform/core/json.h"
#include "platform/io/web.h"

namespace Norvik {

Task<bool> IubendaHTTPRequest::SendAsync(IubendaHTTPRequest request) {
    constexpr auto Category = Debug::LogCategory::GDPR;
    WebRequest call =
        WebRequestUtils::CreateRequest(request.Type, IubendaManager::GetRequestURL(request.resource), request.options);
    call.headers["ApiKey"] = IubendaConfig::ApiKey();
    call.timeout = TimeoutSeconds;

    const double start = Time::Real();
    const WebResponse response = co_await Web::Send(std::move(call));
    const double elapsed = Time::Real() - start;

    if (!response.Succeeded()) {
        Debug::LogCustomWarning(Format("Iubenda request result: {0} in {1:0.00}", response.Error(), elapsed), Category,
                                &request);
        Debug::LogCustomError(response.Error(), Category);
        co_return false;
    }

    Debug::LogCustom(Format("Iubenda request result: success in {0:0.00}", elapsed), Category, &request);
    try {
        const Json answer = ParseJson(response.body);
        if (answer.is_null()) throw JsonError("the answer is empty");
        request.RequestComplete(answer);
        co_return true;
    } catch (const std::exception& error) {
        Debug::LogCustomError(error.what(), Category);
        co_return false;
    }
}

}  // namespace Norvik
