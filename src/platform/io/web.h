#pragma once

#include <memory>

#include "platform/core/task.h"
#include "platform/io/web_request.h"

inline namespace Platform {

/// Whatever answers web requests: the network, the embedded back end, a test.
class WebTransport : public Owner {
public:
    /// One exchange, which may take any time or none. Web::Send follows redirects, and stops this task when the time is
    /// up or nobody waits for it any more.
    virtual Task<WebResponse> Send(WebRequest request) = 0;
};

namespace Web {

/// Ends on a later frame and never throws: failures are in the response. Stopping the task abandons the request.
/// Only http and https addresses are sent, and a redirect to another origin goes without the request's own headers.
Task<WebResponse> Send(WebRequest request);

/// A task that has already ended with this response, for a transport that answers at once: it costs no coroutine.
Task<WebResponse> Answered(WebResponse response);

/// Holds until the app ends. Without a transport nothing leaves the process, and every request fails to connect.
void SetTransport(std::shared_ptr<WebTransport> transport);

}  // namespace Web
}  // namespace Platform
