#include "platform/io/web_address.h"

#include <memory>

#include <curl/curl.h>

#include "platform/core/strings.h"

inline namespace Platform {

std::optional<WebAddress> WebAddress::Parse(const std::string& reference, const std::string& base) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    const auto apply = [&](const std::string& text) {
        return text.find('\0') == std::string::npos &&
               curl_url_set(parts.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    };
    const auto get = [&](CURLUPart part, unsigned flags = 0) -> std::string {
        char* text = nullptr;
        if (curl_url_get(parts.get(), part, &text, flags) != CURLUE_OK) return {};
        return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
    };

    if ((!base.empty() && !apply(base)) || !apply(reference)) return std::nullopt;
    const std::string scheme = ToLower(get(CURLUPART_SCHEME));
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return WebAddress{get(CURLUPART_URL),
                      scheme + "://" + ToLower(get(CURLUPART_HOST)) + ":" + get(CURLUPART_PORT, CURLU_DEFAULT_PORT)};
}

}  // namespace Platform
