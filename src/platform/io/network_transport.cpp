#include "platform/io/network_transport.h"

#include <map>
#include <optional>

#include <curl/curl.h>

#include "platform/core/rounding.h"
#include "platform/core/time.h"

inline namespace Platform {
namespace {

/// A request without a time-out of its own still ends when its peer stays silent this long.
constexpr long SilenceLimitSeconds = 60;
constexpr std::size_t MaxHeaderBytes = 256 << 10;

template <auto Free>
struct Deleter {
    void operator()(auto* handle) const { Free(handle); }
};

template <class T, auto Free>
using Handle = std::unique_ptr<T, Deleter<Free>>;

}  // namespace

/// The pool of connections that all transfers share.
class NetworkTransport::Connections {
public:
    explicit Connections(double waitPerFrame) : waitMilliseconds(CeilToInt(waitPerFrame * 1000)) {}

    void Add(CURL* transfer) {
        if (curl_multi_add_handle(multi.get(), transfer) != CURLM_OK) results[transfer] = CURLE_FAILED_INIT;
    }

    void Remove(CURL* transfer) {
        curl_multi_remove_handle(multi.get(), transfer);
        results.erase(transfer);
    }

    /// Empty while the transfer runs. The first call of a frame moves all transfers on.
    std::optional<CURLcode> Poll(CURL* transfer) {
        if (std::exchange(polledFrame, Time::Frame()) != Time::Frame()) Perform();
        const auto result = results.find(transfer);
        return result != results.end() ? std::optional(result->second) : std::nullopt;
    }

private:
    void Perform() {
        if (waitMilliseconds > 0) curl_multi_poll(multi.get(), nullptr, 0, waitMilliseconds, nullptr);
        int remaining = 0;
        curl_multi_perform(multi.get(), &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
            if (message->msg == CURLMSG_DONE) results[message->easy_handle] = message->data.result;
        }
    }

    Handle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    std::map<CURL*, CURLcode> results;
    std::int64_t polledFrame = -1;
    int waitMilliseconds;
};

class NetworkTransport::Transfer {
public:
    Transfer(std::shared_ptr<Connections> pool, const WebRequest& request)
        : connections(std::move(pool)), request(request) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Or abandoning a request would block the frame until its name lookup has ended.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, SilenceLimitSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, SilenceLimitSeconds);
        Set(CURLOPT_USERAGENT, "gin-rummy");
        Set(CURLOPT_WRITEFUNCTION, &Receive<&Transfer::AddToBody>);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Receive<&Transfer::AddHeaderLine>);
        Set(CURLOPT_HEADERDATA, this);
        SetMethodAndBody();
        SetHeaders();
        connections->Add(easy.get());
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { connections->Remove(easy.get()); }

    /// The response, once there is one.
    std::optional<WebResponse> Poll() {
        const auto result = connections->Poll(easy.get());
        ReportProgress();
        if (!result) return std::nullopt;
        if (tooLarge) return WebResponse::Failed(WebFailure::TooLarge, "The response is too large");
        if (*result == CURLE_OPERATION_TIMEDOUT) return WebResponse::Failed(WebFailure::Timeout, "Request timeout");
        if (*result != CURLE_OK) return WebResponse::Failed(WebFailure::Connection, curl_easy_strerror(*result));
        response.status = static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE));
        return std::move(response);
    }

private:
    void Set(CURLoption option, auto value) {
        if (const CURLcode error = curl_easy_setopt(easy.get(), option, value))
            throw std::runtime_error(curl_easy_strerror(error));
    }

    template <class T>
    T Get(CURLINFO info) const {
        T value{};
        curl_easy_getinfo(easy.get(), info, &value);
        return value;
    }

    void SetMethodAndBody() {
        if (request.method == "HEAD") return Set(CURLOPT_NOBODY, 1L);
        if (request.method == "GET" && request.body.empty()) return;
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_POSTFIELDS, request.body.data());
    }

    void SetHeaders() {
        for (const auto& [name, value] : request.headers) {
            // To curl, "Name:" removes a header and "Name;" sends an empty one.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            curl_slist* const longer = curl_slist_append(headers.get(), line.c_str());
            if (!longer) throw std::bad_alloc();
            if (!headers) headers.reset(longer);
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    template <void (Transfer::*Add)(std::string_view)>
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) noexcept {
        auto& transfer = *static_cast<Transfer*>(self);
        (transfer.*Add)({data, size});
        return transfer.tooLarge ? CURL_WRITEFUNC_ERROR : size;
    }

    void AddToBody(std::string_view bytes) {
        response.body += bytes;
        tooLarge = response.body.size() > request.maxResponseBytes;
    }

    void AddHeaderLine(std::string_view line) {
        headerBytes += line.size();
        tooLarge = headerBytes > MaxHeaderBytes;
        // An interim answer, or a proxy's, may have come first.
        if (line.starts_with("HTTP/")) return response.headers.clear();
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) return;
        std::string& value = response.headers[Trim(line.substr(0, colon))];
        value += (value.empty() ? "" : ", ") + Trim(line.substr(colon + 1));
    }

    void ReportProgress() {
        if (!request.onProgress || std::exchange(reportedBytes, response.body.size()) == response.body.size()) return;
        WebProgress progress{.received = reportedBytes};
        if (const auto total = Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); total >= 0) progress.total = total;
        request.onProgress(progress);
    }

    std::shared_ptr<Connections> connections;
    const WebRequest& request;
    Handle<curl_slist, curl_slist_free_all> headers;
    Handle<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    WebResponse response;
    std::size_t headerBytes = 0;
    std::size_t reportedBytes = 0;
    bool tooLarge = false;
};

NetworkTransport::NetworkTransport(double waitPerFrame) {
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    connections = std::make_shared<Connections>(waitPerFrame);
}

Task<WebResponse> NetworkTransport::Send(WebRequest request) {
    Transfer transfer(connections, request);
    while (true) {
        co_await NextFrame();
        if (auto response = transfer.Poll()) co_return std::move(*response);
    }
}

}  // namespace Platform
