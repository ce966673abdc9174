/*
 * Runs real requests through NetworkTransport against a server played by the test itself. Client
 * and server mostly share one thread: the fixture steps the app frame by frame and polls
 * non-blocking sockets in between, so neither side may block. A test sends a request, calls
 * ReceiveUpTo to accept the connection and read it, then Reply, and at last Await for the
 * response. The TLS test hands the listener to a server with its own thread, because a handshake
 * needs both sides at once.
 */
#include "platform/io/network_transport.h"

#include <thread>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/socket.h>

#include "platform/io/file_descriptor.h"
#include "support/runtime_test.h"

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// The test plays the server, on a loopback socket.
class NetworkTransportTest : public RuntimeTest {
protected:
    void SetUp() override {
        // The port is left at zero, so the system picks a free one, and getsockname fetches it for
        // the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(listener.Number(), generic, size), 0);
        ASSERT_EQ(listen(listener.Number(), 4), 0);
        ASSERT_EQ(getsockname(listener.Number(), generic, &size), 0);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/path";
        // Keeps proxy settings in the environment from sending the requests elsewhere.
        setenv("no_proxy", "127.0.0.1", true);
        Web::SetTransport(std::make_shared<NetworkTransport>(FrameSeconds));
    }

    void StepUntil(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            // Gives up after 600 frames instead of hanging. The assertion only leaves this method,
            // so the caller carries on after the failure.
            ASSERT_LT(frame, 600);
            Step();
        }
    }

    std::string ReceiveUpTo(std::string_view ending) {
        // accept returns at once with -1 while no client is there, so the app gets a frame between
        // the attempts.
        StepUntil([&] { return (peer = FileDescriptor(accept(listener.Number(), nullptr, nullptr))).IsOpen(); });
        std::string received;
        StepUntil([&] {
            // Takes what has arrived and stops when there is no more for now. The ending must be
            // the last thing received, so it has to match the true end of the request.
            for (char byte = 0; recv(peer.Number(), &byte, 1, MSG_DONTWAIT) == 1;) received += byte;
            return received.ends_with(ending);
        });
        return received;
    }

    // Without MSG_NOSIGNAL, sending to a connection the client has closed would raise SIGPIPE and
    // end the whole test program.
    void Reply(std::string_view bytes) { send(peer.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    WebResponse Await(const Task<WebResponse>& task) {
        StepUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    FileDescriptor listener{socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
    FileDescriptor peer;
    std::string url;
};

TEST_F(NetworkTransportTest, ExchangesHeadersAndBodiesAndReportsProgress) {
    float fraction = 0;
    const auto task = Web::Send({.method = "PATCH",
                                 .url = url,
                                 .headers = {{"X-Key", "k"}},
                                 .body = "{}",
                                 .onProgress = [&](WebProgress progress) { fraction = progress.Fraction(); }});
    EXPECT_THAT(ReceiveUpTo("{}"),
                AllOf(StartsWith("PATCH /path "), HasSubstr("\r\nX-Key: k\r\n"), EndsWith("\r\n\r\n{}")));

    Reply("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nETag: seven\r\n\r\nno");
    // Two of four bytes have been sent, so progress must reach one half while the response is
    // still open. Sending the rest earlier could skip that value.
    StepUntil([&] { return fraction == 0.5f; });
    Reply("pe");
    const WebResponse response = Await(task);
    EXPECT_EQ(response.Error(), "HTTP 404");
    EXPECT_EQ(response.body, "nope");
    // The server wrote "ETag"; the lookup works with the name in lower case.
    EXPECT_EQ(response.headers.at("etag"), "seven");
    EXPECT_EQ(fraction, 1);
}

TEST_F(NetworkTransportTest, CutOversizedAndRefusedExchangesFail) {
    // Both rounds get the same reply, 4 of 9 announced bytes and then a closed connection. With a
    // limit of 100 that is a cut connection, with a limit of 3 the size is the reason.
    for (const auto& [limit, failure] :
         {std::pair(100u, WebFailure::Connection), std::pair(3u, WebFailure::TooLarge)}) {
        const auto task = Web::Send({.url = url, .maxResponseBytes = limit});
        ReceiveUpTo("\r\n\r\n");
        Reply("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
        peer = FileDescriptor();
        EXPECT_EQ(Await(task).failure, failure);
    }
    // With the listener closed, nothing accepts on that port and the connection is refused.
    listener = FileDescriptor();
    EXPECT_EQ(Await(Web::Send({.url = url})).failure, WebFailure::Connection);
}

TEST_F(NetworkTransportTest, TheAppCanEndUnderARequest) {
    const auto task = Web::Send({.url = url});
    ReceiveUpTo("\r\n\r\n");
    // The test ends here with the request still open, so the teardown has to cope with it.
    EXPECT_TRUE(task.IsRunning());
}

/// A TLS server that shows a certificate which it signed itself, for one connection.
class SelfSignedServer {
public:
    explicit SelfSignedServer(int listener) : listener(listener) {
        // This is the certificate's own name object, so the entry added below changes the
        // certificate directly. Using it as issuer too is what makes the certificate self-signed.
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
        // Valid from a minute ago for an hour from now, and named after the host in the URL, so
        // that trust is the one thing missing.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        // The signature covers the fields set above, so it has to come after them.
        X509_sign(certificate.get(), key.get(), EVP_sha256());
        SSL_CTX_use_certificate(context.get(), certificate.get());
        SSL_CTX_use_PrivateKey(context.get(), key.get());
        // Started last, when the context that the thread uses is complete.
        serving = std::jthread([this] { Serve(); });
    }

    /// Whether the handshake went through.
    bool Accepted() {
        // Joining first makes the thread's write to the flag visible here without a lock. A second
        // call would throw, as the thread can be joined only once.
        serving.join();
        return accepted;
    }

private:
    void Serve() {
        FileDescriptor peer;
        // The listener does not block, so this polls every millisecond, for about five seconds at
        // most.
        for (int attempt = 0; attempt < 5000 && !peer.IsOpen(); ++attempt) {
            peer = FileDescriptor(accept(listener, nullptr, nullptr));
            if (!peer.IsOpen()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const std::unique_ptr<SSL, decltype(&SSL_free)> session(SSL_new(context.get()), SSL_free);
        SSL_set_fd(session.get(), peer.Number());
        // On Linux an accepted socket does not inherit the non-blocking flag, so this call waits
        // for the client's side of the handshake.
        accepted = SSL_accept(session.get()) == 1;
    }

    int listener;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_RSA_gen(2048), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    bool accepted = false;
    // Declared last and therefore destroyed first: its destructor joins the thread before the key,
    // certificate and context are freed.
    std::jthread serving;
};

TEST_F(NetworkTransportTest, AnUntrustedCertificateIsRefused) {
    SelfSignedServer server(listener.Number());
    std::string https = url;
    https.replace(0, 4, "https");
    const WebResponse response = Await(Web::Send({.url = https}));
    EXPECT_FALSE(server.Accepted());
    EXPECT_EQ(response.failure, WebFailure::Connection);
    EXPECT_THAT(response.failureText, HasSubstr("certificate"));
}

}  // namespace
