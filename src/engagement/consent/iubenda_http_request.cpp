#include "engagement/consent/iubenda_http_request.h"

#include "engagement/consent/iubenda_config.h"
#include "engagement/consent/iubenda_manager.h"
#include "foundation/logging/debug.h"
#include "platform/io/web.h"

namespace Norvik::Iubenda {
namespace {

constexpr auto Category = Debug::LogCategory::GDPR;

void AddRequestHeaders(WebRequest& request) {
    request.headers["ApiKey"] = IubendaConfig::ApiKey();
}

}  // namespace

Task<bool> Send(RequestType type, GDPRCategory resource, WebRequestOptions options,
                std::function<void(const Json&)> read) {
    WebRequest request = WebRequestUtils::CreateRequest(type, IubendaManager::GetRequestURL(resource), options);
    AddRequestHeaders(request);
    request.timeout = TimeoutSeconds;

    const double start = Time::Real();
    const WebResponse response = co_await Web::Send(std::move(request));
    const double elapsed = Time::Real() - start;

    const LogContext context = typeid(IubendaManager);
    if (!response.Succeeded()) {
        Debug::LogCustomWarning(Format("Iubenda request result: {0} in {1:0.00}", response.Error(), elapsed), Category,
                                context);
        Debug::LogCustomError(response.Error(), Category);
        co_return false;
    }
    Debug::LogCustom(Format("Iubenda request result: success in {0:0.00}", elapsed), Category, context);

    try {
        const Json answer = ParseJson(response.body);
        if (answer.is_null()) throw JsonError("the answer is empty");
        read(answer);
        co_return true;
    } catch (const std::exception& error) {
        Debug::LogCustomError(error.what(), Category);
        co_return false;
    }
}

}  // namespace Norvik::Iubenda
