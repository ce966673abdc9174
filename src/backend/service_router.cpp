#include "backend/service_router.h"

#include <fmt/format.h>

#include "backend/embedded/embedded_server.h"
#include "platform/core/json.h"
#include "platform/io/background_read.h"
#include "platform/io/files.h"
#include "platform/io/network_transport.h"

namespace Backend {
namespace {

/// What a captive portal or a broken proxy might send.
constexpr std::string_view Garbage = "<html>\xff\xfe{\"data\":[nul";

constexpr double BytesPerSecond = 1 << 20;

bool IsEmbedded(std::string_view url) {
    return url.starts_with(EmbeddedRoot);
}

/// The same path among the embedded web images.
std::string EmbeddedWebAddress(std::string_view url) {
    const auto path = url.find('/', url.find("//") + 2);
    return fmt::format("{}{}{}", EmbeddedRoot, ServiceName(Service::Web), url.substr(std::min(path, url.size())));
}

WebResponse Failure(Service service) {
    constexpr const char* Message = "Injected failure";
    if (service != Service::PlayFab) return ErrorResponse(500, Message);
    return PlayFabServer::Refusal(
        {.error = PlayFabErrorCode::InternalServerError, .errorMessage = Message, .httpCode = 500});
}

/// A refusal to a client that sends too often, in the service's own form.
WebResponse Throttled(Service service) {
    constexpr const char* Message = "Too many requests";
    if (service == Service::Amplitude) return AmplitudeServer::Throttled();
    if (service != Service::PlayFab) return ErrorResponse(429, Message);
    return JsonResponse({{"code", 429},
                         {"status", "TooManyRequests"},
                         {"error", "APIClientRequestRateLimitExceeded"},
                         {"errorCode", 1199},
                         {"errorMessage", Message}},
                        429);
}

}  // namespace

Task<WebResponse> ServiceRouter::Send(WebRequest request) {
    const Service service = endpoints.ServiceAt(request.url);
    if (faults.Of(service) == Fault::Slow) return SendLate(service, std::move(request));
    return Pass(service, std::move(request));
}

Task<WebResponse> ServiceRouter::SendLate(Service service, WebRequest request) {
    co_await RealSeconds(faults.slowSeconds);
    const Scope untilAbandoned;
    co_return co_await Pass(service, std::move(request)).OwnedBy(untilAbandoned).Taken();
}

Task<WebResponse> ServiceRouter::Pass(Service service, WebRequest request) {
    switch (faults.Of(service)) {
        case Fault::Down:
            return Web::Answered(WebResponse::Failed(WebFailure::Connection, "Cannot connect to destination host"));
        case Fault::Error: return Web::Answered(Failure(service));
        case Fault::Garbage: return Web::Answered({.status = 200, .body = std::string(Garbage)});
        case Fault::Throttled: return Web::Answered(Throttled(service));
        case Fault::Up:
        case Fault::Slow: break;
    }

    if (service == Service::Web && !endpoints.liveWeb && !IsEmbedded(request.url)) {
        request.url = EmbeddedWebAddress(request.url);
    }
    if (IsEmbedded(request.url)) {
        Answer answer = embedded.Respond(request);
        if (!answer.bodyFile && (!request.onProgress || !answer.response.Succeeded()))
            return Web::Answered(std::move(answer.response));
        return Deliver(service, std::move(answer), request.maxResponseBytes, request.onProgress);
    }

    if (!network) network = std::make_unique<NetworkTransport>(networkWaitPerFrame);
    return network->Send(std::move(request));
}

Task<WebResponse> ServiceRouter::Deliver(Service service, Answer answer, std::size_t maxBytes,
                                         std::function<void(WebProgress)> onProgress) {
    std::optional<BackgroundRead> reading;
    try {
        if (answer.bodyFile) reading.emplace(*answer.bodyFile, maxBytes);
    } catch (const FileError& error) {
        co_return ErrorResponse(503, error.what());
    }
    const std::uint64_t size = reading ? reading->Size() : answer.response.body.size();

    // The pace alone says how far a watched body has come, so that a run in virtual time replays. The reading is far
    // ahead of it, and waited for in the rare case that it is not.
    const double started = Time::Real();
    while (true) {
        co_await NextFrame();
        if (faults.Of(service) == Fault::Down)
            co_return WebResponse::Failed(WebFailure::Connection, "The connection was lost");
        if (!onProgress) break;
        const auto paced = std::min(size, static_cast<std::uint64_t>((Time::Real() - started) * BytesPerSecond));
        if (paced >= size) break;
        if (reading) reading->WaitFor(paced);
        if (reading && reading->BytesRead() < paced) break;  // it failed, as taking it will tell
        onProgress({paced, size});
    }

    if (reading) {
        try {
            answer.response.body = reading->Take();
        } catch (const FileError& error) {
            co_return ErrorResponse(503, error.what());
        }
    }
    if (onProgress) onProgress({size, size});
    co_return std::move(answer.response);
}

}  // namespace Backend
