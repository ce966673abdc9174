#pragma once

#include "backend/embedded/call.h"
#include "backend/endpoints.h"
#include "backend/faults.h"
#include "platform/io/web.h"

namespace Backend {

class EmbeddedServer;

/// The road of every web request: applies the fault switches, then hands it to the embedded back end or the network.
class ServiceRouter final : public WebTransport {
public:
    ServiceRouter(const Endpoints& endpoints, const Faults& faults, EmbeddedServer& embedded,
                  double networkWaitPerFrame)
        : endpoints(endpoints), faults(faults), embedded(embedded), networkWaitPerFrame(networkWaitPerFrame) {}

    /// An answer that the embedded back end or a fault gives at once comes in a task that has already ended.
    Task<WebResponse> Send(WebRequest request) override;

private:
    /// The same after the delay of a slow service.
    Task<WebResponse> SendLate(Service service, WebRequest request);
    /// Applies the fault switches and hands the request on.
    Task<WebResponse> Pass(Service service, WebRequest request);
    /// Delivers an embedded answer whose body is a file, or is watched as it arrives. The file is read on a thread of
    /// its own. A watched body comes at the pace of a modest line, so that a download has a progress and can be cut
    /// off.
    Task<WebResponse> Deliver(Service service, Answer answer, std::size_t maxBytes,
                              std::function<void(WebProgress)> onProgress);

    const Endpoints& endpoints;
    const Faults& faults;
    EmbeddedServer& embedded;
    double networkWaitPerFrame;
    std::unique_ptr<WebTransport> network;  ///< made when first needed, which by default is never
};

}  // namespace Backend
