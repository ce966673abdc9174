#pragma once

#include <variant>
#include <vector>

#include "platform/core/format.h"
#include "platform/io/web_request.h"

namespace Norvik {

enum class RequestType { GET, POST };

using RequestParameters = std::vector<std::pair<std::string, FormatArg>>;
using FormData = std::vector<std::pair<std::string, std::variant<int, std::string>>>;

struct WebRequestOptions {
    RequestParameters requestParameters;
    /// Sent in place of the form, even when empty.
    std::optional<std::string> jsonData;
    std::optional<FormData> formData;
};

class WebRequestUtils {
public:
    /// The request, unsent. Its body is logged.
    static WebRequest CreateRequest(RequestType type, std::string url, const WebRequestOptions& options = {});
    /// Nothing is escaped: pass only identifiers, numbers and language codes.
    static std::string AddUrlParameters(std::string url, const RequestParameters& requestParams);
};

}  // namespace Norvik
