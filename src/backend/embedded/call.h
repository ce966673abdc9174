#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json_fwd.h"
#include "platform/io/web_request.h"

namespace Backend {

/// A web request as a server sees it, with its address taken apart.
class Call {
public:
    explicit Call(const WebRequest& request);

    bool IsGet() const { return request.method == "GET"; }
    bool IsPost() const { return request.method == "POST"; }

    /// Removes the path's first segment and returns it; empty when none is left.
    std::string TakeSegment();
    /// Removes these segments if the path begins with them.
    bool Take(std::initializer_list<std::string_view> segments);

    /// Both are empty for what is absent.
    std::string Header(const std::string& name) const;
    std::string Parameter(const std::string& name) const;

    /// Throws `JsonError` unless the body is a JSON object.
    Json Body() const;
    const std::string& RawBody() const { return request.body; }
    std::size_t BodySize() const { return request.body.size(); }

    std::vector<std::string> path;  ///< unescaped
    std::string verb;               ///< what follows a colon at the end of the path, as in "documents:commit"

private:
    const WebRequest& request;
    std::map<std::string, std::string> parameters;
};

/// An answer whose body may still lie in a file, so that whoever sends it can read the file as it goes.
struct Answer {
    Answer(WebResponse response) : response(std::move(response)) {}  // NOLINT(google-explicit-constructor)
    Answer(WebResponse head, std::filesystem::path bodyFile)
        : response(std::move(head)), bodyFile(std::move(bodyFile)) {}

    WebResponse response;
    std::optional<std::filesystem::path> bodyFile;
};

WebResponse JsonResponse(const Json& body, int status = 200);

/// A failure in the form that all of Firebase's APIs share, and that serves the simpler services too.
WebResponse ErrorResponse(int status, std::string_view message);

/// A ticket or token that cannot be guessed.
std::string NewSecret();

}  // namespace Backend
