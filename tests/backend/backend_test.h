#pragma once

#include <gmock/gmock.h>

#include "platform/core/json.h"
#include "platform/io/package.h"
#include "platform/io/web.h"
#include "support/services_test.h"

namespace Backend {

/// The services on a small content of the tests' own.
class BackendTest : public ServicesTest {
protected:
    BackendTest() {
        Package::SetRoot(folder / "package");
        Content("playfab/title.json", R"({"PrimaryCatalog": "Main", "Currencies": ["GE"], "ApiFeatures": {
            "AllowClientToAddVirtualCurrency": true, "AllowClientToSubtractVirtualCurrency": true,
            "AllowClientToPostPlayerStatistics": true}})");
    }

    /// Takes effect at the next `Restart`.
    void Content(const std::string& path, std::string_view text) {
        Files::Write(folder / "package/backend" / path, text);
    }
    static void Restart() { Services::Start(); }

    static PlayFabClient& PlayFab() { return Services().playFab; }
    static Firestore& Store() { return Services().game.firestore; }

    LoginResult Login(std::string id = "player") {
        return Await(PlayFab().LoginWithCustomID({.CustomId = std::move(id), .CreateAccount = true}));
    }

    template <class T>
    PlayFabError PlayFabFailure(const Task<T>& task) {
        return Failure<PlayFabException>(task).error;
    }

    template <class T>
    FirebaseErrorCode FirebaseFailure(const Task<T>& task) {
        return Failure<FirebaseException>(task).code;
    }

private:
    template <class Exception, class T>
    Exception Failure(const Task<T>& task) {
        EXPECT_TRUE(task.IsRunning()) << "It ended inside the call";
        try {
            Await(task);
        } catch (const Exception& exception) {
            return exception;
        }
        throw std::logic_error("The task did not fail");
    }
};

}  // namespace Backend
