#pragma once

#include <optional>
#include <string>
#include <string_view>

inline namespace Platform {

/// A well-formed http or https address.
struct WebAddress {
    std::string url;
    /// "scheme://host:port"
    std::string origin;

    /// `reference` may be relative to `base`, if there is one.
    static std::optional<WebAddress> Parse(const std::string& reference, const std::string& base = {});
    /// Whether `Parse` would take this absolute address, found without building it.
    static bool IsValid(std::string_view url);
};

}  // namespace Platform
