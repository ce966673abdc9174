/*
 * Drives Web through a fake transport and a simulated clock, so that redirects, failures and time
 * limits can be checked without a network. The fixture installs the transport, the tests script
 * its answers by address, and Fetch sends a request and waits for its response. The transport also
 * logs what reached it, which shows how Web rewrote a request between hops.
 */
#include "platform/io/web.h"

#include "support/runtime_test.h"

namespace {

/// Answers the addresses it knows at once, and keeps all other requests waiting.
struct ScriptedTransport final : WebTransport {
    Task<WebResponse> Send(WebRequest request) override {
        seen.push_back(request);
        if (request.url.ends_with("/throw")) throw std::runtime_error("broken");
        // The copy lives in the coroutine's frame, so it goes when the exchange ends or is
        // abandoned. Waiting() counts these copies, less the member's own reference.
        const auto held = inFlight;
        co_await Until([&] { return answers.contains(request.url); });
        co_return answers.at(request.url);
    }

    long Waiting() const { return inFlight.use_count() - 1; }

    std::map<std::string, WebResponse> answers;
    std::vector<WebRequest> seen;
    std::shared_ptr<int> inFlight = std::make_shared<int>();
};

class WebTest : public RuntimeTest {
protected:
    WebTest() { Web::SetTransport(transport); }

    WebResponse Fetch(WebRequest request) {
        const auto task = Web::Send(std::move(request));
        // Web must not finish within the call itself, even when the transport answers at once.
        EXPECT_TRUE(task.IsRunning()) << "it must end on a later frame";
        Wait(1);
        return task.Result();
    }

    void Redirect(const std::string& url, int status, const std::string& location) {
        transport->answers[url] = {.status = status, .headers = {{"location", location}}};
    }

    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
};

TEST_F(WebTest, RedirectsKeepSecretsWithinTheirOrigin) {
    // "../two" is resolved against /x/one and gives /two on the same host. A 307 repeats the
    // method and body; the 302 after it turns the POST into a GET without a body, and the change
    // of host drops the headers.
    Redirect("https://a.test/x/one", 307, "../two");
    Redirect("https://a.test/two", 302, "https://b.test/three");
    transport->answers["https://b.test/three"] = {.status = 200, .body = "done"};

    EXPECT_EQ(Fetch({.method = "POST", .url = "https://a.test/x/one", .headers = {{"ApiKey", "k"}}, .body = "b"}).body,
              "done");
    ASSERT_EQ(transport->seen.size(), 3u);
    const WebRequest& sameOrigin = transport->seen[1];
    EXPECT_EQ(sameOrigin.method + sameOrigin.body + sameOrigin.headers.at("apikey"), "POSTbk");
    const WebRequest& otherOrigin = transport->seen[2];
    EXPECT_EQ(otherOrigin.method + otherOrigin.body, "GET");
    EXPECT_TRUE(otherOrigin.headers.empty());
}

TEST_F(WebTest, EveryFailureIsAResponse) {
    // The address leads back to itself, so only a limit on redirects can end the chain.
    Redirect("https://a.test/loop", 301, "/loop");
    Redirect("https://a.test/local", 302, "file:///etc/passwd");
    // No answer is scripted for the address with the line break in its header, so its BadRequest
    // cannot come from the transport.
    const std::pair<WebRequest, WebFailure> cases[] = {
        {{.url = "file:///etc/passwd"}, WebFailure::BadRequest},
        {{.url = "a.test"}, WebFailure::BadRequest},
        {{.url = "https://a.test/local"}, WebFailure::BadRequest},
        {{.url = "https://a.test/", .headers = {{"A", "1\r\nB: 2"}}}, WebFailure::BadRequest},
        {{.url = "https://a.test/loop"}, WebFailure::TooManyRedirects},
        {{.url = "https://a.test/throw"}, WebFailure::Connection},
    };
    for (const auto& [request, failure] : cases) EXPECT_EQ(Fetch(request).failure, failure) << request.url;

    // A transport that answers at once needs no coroutine, and then throws where a coroutine would have failed.
    struct Throwing final : WebTransport {
        Task<WebResponse> Send(WebRequest) override { throw std::runtime_error("broken"); }
    };
    Web::SetTransport(std::make_shared<Throwing>());
    EXPECT_EQ(Fetch({.url = "https://a.test/"}).Error(), "broken");

    Web::SetTransport(nullptr);
    EXPECT_EQ(Fetch({.url = "https://a.test/"}).failure, WebFailure::Connection);
}

TEST_F(WebTest, ATimeOutOrAStopAbandonsTheExchange) {
    const auto timed = Web::Send({.url = "https://a.test/slow", .timeout = 5});
    const auto stopped = Web::Send({.url = "https://a.test/slow"});
    Wait(4.9);
    EXPECT_EQ(transport->Waiting(), 2);
    // At 5.1 the limit of 5 has passed for the first request alone. Its coroutine must be gone
    // too, not just its result settled.
    Wait(0.2);
    EXPECT_EQ(timed.Result().failure, WebFailure::Timeout);
    EXPECT_EQ(transport->Waiting(), 1);
    stopped.Stop();
    Step();
    EXPECT_EQ(transport->Waiting(), 0);
}

}  // namespace
