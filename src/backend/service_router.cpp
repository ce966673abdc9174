#include "backend/service_router.h"

#include <fmt/format.h>

#include "backend/embedded/embedded_server.h"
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

}  // namespace

Task<WebResponse> ServiceRouter::Send(WebRequest request) {
    const Service service = endpoints.ServiceAt(request.url);
    if (faults.Of(service) == Fault::Slow) co_await RealSeconds(faults.slowSeconds);

    switch (faults.Of(service)) {
        case Fault::Down: co_return WebResponse::Failed(WebFailure::Connection, "Cannot connect to destination host");
        case Fault::Error: co_return Failure(service);
        case Fault::Garbage: co_return WebResponse{.status = 200, .body = std::string(Garbage)};
        case Fault::Up:
        case Fault::Slow: break;
    }

    if (service == Service::Web && !endpoints.liveWeb && !IsEmbedded(request.url)) {
        request.url = EmbeddedWebAddress(request.url);
    }
    if (IsEmbedded(request.url)) {
        WebResponse response = embedded.Answer(request);
        if (!request.onProgress || !response.Succeeded()) co_return response;
        const Scope untilAbandoned;
        co_return co_await Trickle(service, std::move(response), request.onProgress).OwnedBy(untilAbandoned);
    }

    if (!network) network = std::make_unique<NetworkTransport>(networkWaitPerFrame);
    const Scope untilAbandoned;
    co_return co_await network->Send(std::move(request)).OwnedBy(untilAbandoned);
}

Task<WebResponse> ServiceRouter::Trickle(Service service, WebResponse response,
                                         std::function<void(WebProgress)> onProgress) {
    const std::uint64_t size = response.body.size();
    const double started = Time::Real();
    for (std::uint64_t received = 0; received < size;) {
        co_await NextFrame();
        if (faults.Of(service) == Fault::Down)
            co_return WebResponse::Failed(WebFailure::Connection, "The connection was lost");
        received = std::min(size, static_cast<std::uint64_t>((Time::Real() - started) * BytesPerSecond));
        onProgress({received, size});
    }
    co_return response;
}

}  // namespace Backend
