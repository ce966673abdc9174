#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/core/strings.h"

inline namespace Platform {

using WebHeaders = std::map<std::string, std::string, LessIgnoreCase>;

struct WebProgress {
    std::uint64_t received = 0;
    std::optional<std::uint64_t> total;

    /// From 0 to 1; 0 while the total is unknown.
    float Fraction() const { return total.value_or(0) ? static_cast<float>(received) / static_cast<float>(*total) : 0; }
};

struct WebResponse;

struct WebRequest {
    std::string method = "GET";
    std::string url;
    WebHeaders headers;
    std::string body;
    /// Seconds of real time for the whole exchange; 0 for no limit.
    double timeout = 0;
    int redirectLimit = 32;
    std::size_t maxResponseBytes = 256 << 20;
    /// Called on the main thread as the body arrives. It may outlive the sender, so it should capture a Ref or a copy.
    std::function<void(WebProgress)> onProgress;
    /// Whether an answer that has come needs a frame at once. By default each does; a regular check may say that an
    /// answer that changes nothing can wait for the next frame that comes anyway, so that a sleeping app sleeps on.
    /// It may outlive the sender, as `onProgress` may.
    std::function<bool(const WebResponse&)> isNews;
};

/// Why no answer arrived.
enum class WebFailure { None, Connection, Timeout, BadRequest, TooManyRedirects, TooLarge };

struct WebResponse {
    /// The HTTP status; 0 when no answer arrived.
    int status = 0;
    WebHeaders headers;
    std::string body;
    WebFailure failure = WebFailure::None;
    std::string failureText;

    static WebResponse Failed(WebFailure failure, std::string text) {
        return {.failure = failure, .failureText = std::move(text)};
    }

    /// An answer arrived, whatever its status.
    bool Answered() const { return failure == WebFailure::None; }
    /// An answer arrived, with a status below 400.
    bool Succeeded() const { return Answered() && status < 400; }
    /// What went wrong, such as "Request timeout" or "HTTP 404"; empty on success.
    std::string Error() const {
        if (!Answered()) return failureText;
        return Succeeded() ? "" : "HTTP " + std::to_string(status);
    }
};

}  // namespace Platform
