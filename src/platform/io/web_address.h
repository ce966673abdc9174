#pragma once

#include <optional>
#include <string>

inline namespace Platform {

/// A well-formed http or https address.
struct WebAddress {
    std::string url;
    /// "scheme://host:port"
    std::string origin;

    /// `reference` may be relative to `base`, if there is one.
    static std::optional<WebAddress> Parse(const std::string& reference, const std::string& base = {});
};

}  // namespace Platform
