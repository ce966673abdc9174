#include "platform/io/web_address.h"

#include <algorithm>
#include <cctype>

#include "platform/core/strings.h"

// Addresses are read by the rules of RFC 3986, here without the network library, which then need not be loaded
// unless a request leaves the machine.

inline namespace Platform {
namespace {

constexpr int LargestPort = 65535;

/// An address in its parts, as views of the text; the fragment is the reader's alone and is dropped.
struct Parts {
    std::optional<std::string_view> scheme;  ///< as written, in any case
    std::optional<std::string_view> authority;
    std::string_view path;
    std::optional<std::string_view> query;
};

bool IsSchemeCharacter(char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '+' || c == '-' || c == '.';
}

/// Space, control characters and NUL are refused, as they could end a request line early or hide a part.
bool HasOnlyVisibleCharacters(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7F'; });
}

Parts SplitParts(std::string_view text) {
    Parts parts;
    text = text.substr(0, text.find('#'));
    if (const auto colon = text.find(':'); colon != std::string_view::npos && colon > 0 && IsAsciiLetter(text[0]) &&
                                           std::all_of(text.begin(), text.begin() + colon, IsSchemeCharacter)) {
        parts.scheme = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    if (text.starts_with("//")) {
        const auto end = std::find_if(text.begin() + 2, text.end(), [](char c) { return c == '/' || c == '?'; });
        parts.authority = std::string_view(text.begin() + 2, end);
        text.remove_prefix(static_cast<std::size_t>(end - text.begin()));
    }
    const auto question = text.find('?');
    parts.path = text.substr(0, question);
    if (question != std::string_view::npos) parts.query = text.substr(question + 1);
    return parts;
}

/// RFC 3986, 5.2.4.
std::string WithoutDotSegments(std::string_view path) {
    std::string output;
    while (!path.empty()) {
        if (path.starts_with("../")) {
            path.remove_prefix(3);
        } else if (path.starts_with("./") || path.starts_with("/./")) {
            path.remove_prefix(2);
        } else if (path == "/.") {
            path = "/";
        } else if (path.starts_with("/../") || path == "/..") {
            path = path.size() == 3 ? "/" : path.substr(3);
            output.erase(std::min(output.size(), output.rfind('/')));
        } else if (path == "." || path == "..") {
            path = {};
        } else {
            const auto next = path.find('/', 1);
            output += path.substr(0, next);
            path.remove_prefix(std::min(next, path.size()));
        }
    }
    return output;
}

/// RFC 3986, 5.2.2, for a base with a scheme and an authority. A path merged from both is kept in `merged`.
Parts Resolved(Parts reference, const Parts& base, std::string& merged) {
    if (reference.scheme) return reference;
    reference.scheme = base.scheme;
    if (reference.authority) return reference;
    reference.authority = base.authority;
    if (reference.path.empty()) {
        reference.path = base.path;
        if (!reference.query) reference.query = base.query;
    } else if (!reference.path.starts_with('/')) {
        const auto slash = base.path.rfind('/');
        merged = slash == std::string_view::npos ? "/" : base.path.substr(0, slash + 1);
        merged += reference.path;
        reference.path = merged;
    }
    return reference;
}

/// Whether `authority` is `[user@]host[:port]`, and where its host ends.
std::optional<std::size_t> HostEnd(std::string_view authority) {
    // A second '@' or a backslash is read in more than one way, and could take a request to a host other than the
    // one whose origin was compared.
    const auto at = authority.find('@');
    if (authority.find('\\') != std::string_view::npos || authority.find('@', at + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t start = at == std::string_view::npos ? 0 : at + 1;
    std::size_t end = 0;
    if (authority.substr(start).starts_with('[')) {
        end = authority.find(']', start);
        if (end == std::string_view::npos) return std::nullopt;
        ++end;
        const auto isAddressCharacter = [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
        };
        if (end - start < 3 || !std::all_of(authority.begin() + static_cast<long>(start) + 1,
                                            authority.begin() + static_cast<long>(end) - 1, isAddressCharacter)) {
            return std::nullopt;
        }
    } else {
        end = std::min(authority.find(':', start), authority.size());
        const std::string_view host = authority.substr(start, end - start);
        const auto isNameCharacter = [](char c) {
            return c != '[' && c != ']' && c != '/' && c != '?' && c != '#' && c != '@';
        };
        if (host.empty() || !std::ranges::all_of(host, isNameCharacter)) return std::nullopt;
    }
    const std::string_view port = authority.substr(end);
    if (port.empty()) return end;
    const std::string_view digits = port.substr(1);
    if (!port.starts_with(':') || digits.size() > 5 || !std::ranges::all_of(digits, IsAsciiDigit)) return std::nullopt;
    if (!digits.empty() && ParseInt(digits) > LargestPort) return std::nullopt;
    return end;
}

bool IsWebScheme(const std::optional<std::string_view>& scheme) {
    return scheme && (EqualsIgnoreCase(*scheme, "http") || EqualsIgnoreCase(*scheme, "https"));
}

/// Where the host ends in the authority of `parts`, if they make a web address.
std::optional<std::size_t> WebHostEnd(const Parts& parts) {
    if (!IsWebScheme(parts.scheme) || !parts.authority) return std::nullopt;
    return HostEnd(*parts.authority);
}

}  // namespace

std::optional<WebAddress> WebAddress::Parse(const std::string& reference, const std::string& base) {
    if (!HasOnlyVisibleCharacters(reference) || !HasOnlyVisibleCharacters(base)) return std::nullopt;
    Parts parts = SplitParts(reference);
    std::string merged;
    if (!base.empty()) {
        const Parts from = SplitParts(base);
        if (!IsWebScheme(from.scheme) || !from.authority) return std::nullopt;
        parts = Resolved(parts, from, merged);
    }
    const auto hostEnd = WebHostEnd(parts);
    if (!hostEnd) return std::nullopt;

    const std::string scheme = ToLower(*parts.scheme);
    std::string authority(*parts.authority);
    if (authority.ends_with(':')) authority.pop_back();
    const std::string path = parts.path.empty() ? "/" : WithoutDotSegments(parts.path);
    const auto at = authority.rfind('@', *hostEnd);
    const std::size_t hostStart = at == std::string::npos ? 0 : at + 1;
    const std::string host = ToLower(std::string_view(authority).substr(hostStart, *hostEnd - hostStart));
    const std::string port = authority.size() > *hostEnd ? authority.substr(*hostEnd + 1)
                             : scheme == "https"         ? "443"
                                                         : "80";
    return WebAddress{
        scheme + "://" + authority + (path.empty() ? "/" : path) + (parts.query ? "?" + std::string(*parts.query) : ""),
        scheme + "://" + host + ":" + port};
}

bool WebAddress::IsValid(std::string_view url) {
    return HasOnlyVisibleCharacters(url) && WebHostEnd(SplitParts(url));
}

}  // namespace Platform
