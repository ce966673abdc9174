/*
 * Waits for the service, creates the token on the first successful request and repeats it
 * afterwards.
 */
#include "backend/local/messaging.h"

#include "platform/io/cipher.h"

namespace Backend {

Task<std::string> LocalMessaging::GetToken() {
    co_await RoundTrip();
    Receive("token");
    if (token.empty()) token = Cipher::NewGuid();
    onTokenReceived.Raise(token);
    co_return token;
}

}  // namespace Backend
