#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "backend/firebase/firebase_error.h"
#include "platform/core/json_fwd.h"
#include "platform/io/web_request.h"

/// What the Firebase clients share.
namespace Backend::FirebaseRequest {

WebRequest Get(std::string url);
WebRequest Post(std::string url, const Json& body);

/// The key travels in a header, so that no address which might be logged holds it.
WebRequest WithKey(WebRequest request, const std::string& apiKey);

/// The body of a successful answer; otherwise throws the `FirebaseException` that stands for the failure.
std::string BodyOf(WebResponse response);

/// Hands the parsed body to `read`. Whatever is wrong with it becomes a `FirebaseException` that does not quote it.
void ReadAnswer(std::string_view body, const std::function<void(const Json&)>& read);

}  // namespace Backend::FirebaseRequest
