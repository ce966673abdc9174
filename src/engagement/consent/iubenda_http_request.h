#pragma once

#include <functional>

#include "foundation/online/web_request_utils.h"
#include "platform/core/json_fwd.h"
#include "platform/core/task.h"

namespace Norvik {

/// The resources of the consent-records service.
enum class GDPRCategory { CONSENT, SUBJECTS, LEGAL_NOTICES };

/// One call to the consent-records service.
struct IubendaHTTPRequest {
    static constexpr double TimeoutSeconds = 20;

    /// Answers whether the service took the request and `RequestComplete` could read its answer. Failures are logged.
    static Task<bool> SendAsync(IubendaHTTPRequest request);

    RequestType Type = RequestType::GET;
    GDPRCategory resource = GDPRCategory::CONSENT;
    WebRequestOptions options;
    std::function<void(const Json& answer)> RequestComplete;
};

}  // namespace Norvik
