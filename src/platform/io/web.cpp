#include "platform/io/web.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/core/waits.h"
#include "platform/io/web_address.h"

inline namespace Platform {
namespace {

Static<std::shared_ptr<WebTransport>> currentTransport;

struct StopOnExit {
    const Task<WebResponse>& exchange;
    ~StopOnExit() { exchange.Stop(); }
};

/// Whether the method and headers can be written without starting a line, or a request, of their own.
bool HasSoundHead(const WebRequest& request) {
    const auto isToken = [](std::string_view text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~' && c != ':'; });
    };
    return isToken(request.method) && std::ranges::all_of(request.headers, [&](const auto& header) {
               return isToken(header.first) &&
                      header.second.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
           });
}

Task<WebResponse> Refuse(WebFailure failure, std::string text) {
    return Web::Answered(WebResponse::Failed(failure, std::move(text)));
}

Task<WebResponse> Start(const WebRequest& request) {
    if (!WebAddress::IsValid(request.url)) return Refuse(WebFailure::BadRequest, "Not an http or https address");
    if (!HasSoundHead(request)) return Refuse(WebFailure::BadRequest, "Malformed method or header");
    if (!*currentTransport) return Refuse(WebFailure::Connection, "Cannot connect to destination host");
    // A transport that answers at once may do so without a coroutine, and then throws where a coroutine would fail.
    try {
        return (*currentTransport)->Send(request);
    } catch (const std::exception& error) {
        return Refuse(WebFailure::Connection, error.what());
    }
}

WebResponse ResponseOf(const Task<WebResponse>& exchange) {
    if (exchange.IsRunning()) return WebResponse::Failed(WebFailure::Timeout, "Request timeout");
    if (exchange.IsCancelled()) return WebResponse::Failed(WebFailure::Connection, "Request aborted");
    try {
        return exchange.TakeResult();  // nobody else sees the exchange
    } catch (const std::exception& error) {
        return WebResponse::Failed(WebFailure::Connection, error.what());
    }
}

bool IsRedirect(const WebResponse& response) {
    constexpr std::array Statuses{301, 302, 303, 307, 308};
    return std::ranges::count(Statuses, response.status) > 0 && response.headers.contains("Location");
}

/// Waits until a later frame, and until the exchange has ended or the time is up. While the exchange runs it asks for
/// every frame, for a transport that is polled in them; an answer that has come asks for the next frame, unless the
/// request says that it is no news.
class ExchangeWait final : public Detail::Wait {
public:
    ExchangeWait(const Task<WebResponse>& exchange, double deadline, const WebRequest& request)
        : exchange(exchange), deadline(deadline), request(request) {}

    std::optional<double> Due() const override {
        if (exchange.IsRunning() || !request.isNews || !exchange.Succeeded()) return Time::Real();
        // The host asks whenever it looks for its next frame, and the answer stays as it came: it is judged once.
        if (!isNews) {
            const WebResponse answer = exchange.Result();
            isNews = IsRedirect(answer) || request.isNews(answer);
        }
        if (*isNews) return Time::Real();
        return std::nullopt;
    }

private:
    bool IsOver() override { return Time::Frame() > started && (!exchange.IsRunning() || Time::Real() >= deadline); }

    const Task<WebResponse>& exchange;
    double deadline;
    const WebRequest& request;
    mutable std::optional<bool> isNews;
    std::int64_t started = Time::Frame();
};

/// False if the redirect leads to no web address.
bool Follow(const WebResponse& redirect, WebRequest& request) {
    const auto target = WebAddress::Parse(redirect.headers.at("Location"), request.url);
    if (!target) return false;
    if (target->origin != WebAddress::Parse(request.url).value().origin) {
        // Any header may carry a key or a ticket.
        std::erase_if(request.headers,
                      [](const auto& header) { return !EqualsIgnoreCase(header.first, "Content-Type"); });
    }
    if (redirect.status == 303 ? request.method != "HEAD" : redirect.status < 303 && request.method == "POST") {
        request.method = "GET";
        request.body.clear();
        request.headers.erase("Content-Type");
    }
    request.url = target->url;
    return true;
}

}  // namespace

Task<WebResponse> Web::Send(WebRequest request) {
    const double deadline =
        request.timeout > 0 ? Time::Real() + request.timeout : std::numeric_limits<double>::infinity();
    for (int redirects = 0;; ++redirects) {
        const Task<WebResponse> exchange = Start(request);
        const StopOnExit abandon{exchange};
        exchange.Watch();
        co_await ExchangeWait(exchange, deadline, request);

        WebResponse response = ResponseOf(exchange);
        if (!IsRedirect(response)) co_return response;
        if (redirects >= request.redirectLimit)
            co_return WebResponse::Failed(WebFailure::TooManyRedirects, "Redirect limit exceeded");
        if (!Follow(response, request))
            co_return WebResponse::Failed(WebFailure::BadRequest, "Redirected to no http or https address");
    }
}

Task<WebResponse> Web::Answered(WebResponse response) {
    return Task<WebResponse>::FromResult(std::move(response));
}

void Web::SetTransport(std::shared_ptr<WebTransport> transport) {
    *currentTransport = std::move(transport);
}

}  // namespace Platform
