#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/firebase/firebase_error.h"
#include "platform/core/json_fwd.h"
#include "platform/io/web_request.h"

/// What the Firebase clients share.
namespace Backend::FirebaseRequest {

WebRequest Get(std::string url);
WebRequest Post(std::string url, const Json& body);
/// A body of `application/x-www-form-urlencoded` fields.
WebRequest PostForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields);

/// The key travels in a header, so that no address which might be logged holds it.
WebRequest WithKey(WebRequest request, const std::string& apiKey);
/// The key as the parameter `key` of the address, where the authentication reference puts it.
WebRequest WithKeyParameter(WebRequest request, const std::string& apiKey);

/// The body of a successful answer; otherwise throws the `FirebaseException` that stands for the failure.
std::string BodyOf(WebResponse response);

/// Hands the parsed body to `read`. Whatever is wrong with it becomes a `FirebaseException` that does not quote it.
void ReadAnswer(std::string_view body, const std::function<void(const Json&)>& read);

}  // namespace Backend::FirebaseRequest
