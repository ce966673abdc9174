#pragma once

#include <memory>

#include "platform/io/web.h"

inline namespace Platform {

/// Sends requests over the real network, from the main thread, verifying certificates.
class NetworkTransport final : public WebTransport {
public:
    /// While requests are under way, each frame may wait that many seconds for the network. The app leaves it at 0;
    /// a run in virtual time passes its frame length, so that its time-outs do not outrun the server.
    explicit NetworkTransport(double waitPerFrame = 0);

    Task<WebResponse> Send(WebRequest request) override;

private:
    class Connections;
    class Transfer;

    std::shared_ptr<Connections> connections;
};

}  // namespace Platform
