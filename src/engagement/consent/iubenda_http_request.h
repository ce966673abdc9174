#pragma once

#include <functional>

#include "engagement/consent/iubenda_records.h"
#include "foundation/online/web_request_utils.h"
#include "platform/core/json.h"
#include "platform/core/task.h"

namespace Norvik::Iubenda {

inline constexpr double TimeoutSeconds = 20;

/// Answers whether the service took the request and `read` could make sense of its answer. Failures are logged.
Task<bool> Send(RequestType type, GDPRCategory resource, WebRequestOptions options,
                std::function<void(const Json& answer)> read);

/// One call to the consent-records service, which answers with a `T`.
template <RequestType Type, GDPRCategory Resource, class Options, class T>
struct IubendaHTTPRequest {
    Task<bool> SendAsync() const {
        return Send(Type, Resource, options, [onComplete = RequestComplete](const Json& json) {
            const auto answer = FromJson<T>(json);
            if (onComplete) onComplete(answer);
        });
    }

    Options options;
    std::function<void(const T&)> RequestComplete{};
};

template <GDPRCategory Resource, class Options, class Item>
using IubendaHTTPRequestGet = IubendaHTTPRequest<RequestType::GET, Resource, Options, std::vector<Item>>;

template <GDPRCategory Resource, class Options, class T>
using IubendaHTTPRequestPost = IubendaHTTPRequest<RequestType::POST, Resource, Options, T>;

}  // namespace Norvik::Iubenda
