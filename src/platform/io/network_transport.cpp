#include "platform/io/network_transport.h"

#include <map>
#include <optional>

#include <curl/curl.h>
#include <dlfcn.h>

#include "platform/core/rounding.h"
#include "platform/core/time.h"

inline namespace Platform {
namespace {

/// A request without a time-out of its own still ends when its peer stays silent this long.
constexpr long SilenceLimitSeconds = 60;
constexpr std::size_t MaxHeaderBytes = 256 << 10;

/// The functions of libcurl that a transfer needs. The library, and the TLS, LDAP and Kerberos libraries that come
/// with it, is loaded only when a first request leaves the machine: with the embedded services none ever does, and
/// loading them would cost megabytes of memory and time at every start.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

/// Never unloaded: an abandoned name lookup may still run on a thread of the library's own.
CurlLibrary LoadCurl() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error(std::string("Cannot load the network library: ") + dlerror());
    CurlLibrary curl;
    const auto find = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        if (!function) throw std::runtime_error(std::string("The network library lacks ") + name);
    };
    find(curl.globalInit, "curl_global_init");
    find(curl.multiInit, "curl_multi_init");
    find(curl.multiCleanup, "curl_multi_cleanup");
    find(curl.multiAddHandle, "curl_multi_add_handle");
    find(curl.multiRemoveHandle, "curl_multi_remove_handle");
    find(curl.multiPoll, "curl_multi_poll");
    find(curl.multiPerform, "curl_multi_perform");
    find(curl.multiInfoRead, "curl_multi_info_read");
    find(curl.easyInit, "curl_easy_init");
    find(curl.easyCleanup, "curl_easy_cleanup");
    find(curl.easySetopt, "curl_easy_setopt");
    find(curl.easyGetinfo, "curl_easy_getinfo");
    find(curl.easyStrerror, "curl_easy_strerror");
    find(curl.slistAppend, "curl_slist_append");
    find(curl.slistFreeAll, "curl_slist_free_all");
    if (curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("The network library failed");
    return curl;
}

/// Holds only the addresses of functions, so it may outlive the running app.
const CurlLibrary& Curl() {
    static const CurlLibrary curl = LoadCurl();
    return curl;
}

template <auto Free>
struct Deleter {
    void operator()(auto* handle) const { (Curl().*Free)(handle); }
};

template <class T, auto Free>
using Handle = std::unique_ptr<T, Deleter<Free>>;

}  // namespace

/// The pool of connections that all transfers share.
class NetworkTransport::Connections {
public:
    explicit Connections(double waitPerFrame) : waitMilliseconds(CeilToInt(waitPerFrame * 1000)) {}

    void Add(CURL* transfer) {
        if (Curl().multiAddHandle(multi.get(), transfer) != CURLM_OK) results[transfer] = CURLE_FAILED_INIT;
    }

    void Remove(CURL* transfer) {
        Curl().multiRemoveHandle(multi.get(), transfer);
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
        if (waitMilliseconds > 0) Curl().multiPoll(multi.get(), nullptr, 0, waitMilliseconds, nullptr);
        int remaining = 0;
        Curl().multiPerform(multi.get(), &remaining);
        while (const CURLMsg* message = Curl().multiInfoRead(multi.get(), &remaining)) {
            if (message->msg == CURLMSG_DONE) results[message->easy_handle] = message->data.result;
        }
    }

    Handle<CURLM, &CurlLibrary::multiCleanup> multi{Curl().multiInit()};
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
        if (*result != CURLE_OK) return WebResponse::Failed(WebFailure::Connection, Curl().easyStrerror(*result));
        response.status = static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE));
        return std::move(response);
    }

private:
    void Set(CURLoption option, auto value) {
        if (const CURLcode error = Curl().easySetopt(easy.get(), option, value))
            throw std::runtime_error(Curl().easyStrerror(error));
    }

    template <class T>
    T Get(CURLINFO info) const {
        T value{};
        Curl().easyGetinfo(easy.get(), info, &value);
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
            curl_slist* const longer = Curl().slistAppend(headers.get(), line.c_str());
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
    Handle<curl_slist, &CurlLibrary::slistFreeAll> headers;
    Handle<CURL, &CurlLibrary::easyCleanup> easy{Curl().easyInit()};
    WebResponse response;
    std::size_t headerBytes = 0;
    std::size_t reportedBytes = 0;
    bool tooLarge = false;
};

NetworkTransport::NetworkTransport(double waitPerFrame) {
    Curl();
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
