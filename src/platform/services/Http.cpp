/*
 * Runs GET requests through libcurl's multi interface without blocking. Get makes an HttpRequest
 * for the caller and a Transfer that holds curl's handle and only a weak pointer to the request.
 * Poll, run by Get and in the input phase, lets curl advance the transfers, hands results to their
 * requests, then drops the transfers that are finished or whose request nobody holds. Because curl
 * keeps raw pointers to a Transfer, it must stay at one address until its handle is removed.
 */
#include "platform/services/Http.h"

#include "platform/scene/Engine.h"
#include "platform/services/UrlOpener.h"

#include <curl/curl.h>

#include <list>

namespace platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

/// One request's easy handle, attached to the client's multi handle for as long as it lives.
class Transfer {
public:
    // If a step throws, the destructor does not run, but m_easy is already built and still frees
    // the handle. Adding to the multi handle comes last, so a half-configured transfer is never
    // attached.
    Transfer(CURLM* multi, const std::shared_ptr<HttpRequest>& request) : m_multi(multi), m_request(request) {
        Set(CURLOPT_URL, request->Url().c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        // Applies to the redirects, so a web address cannot lead on to another scheme such as
        // file.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Without this, curl would report the error page of a 404 as a success.
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving a request up waits for its name look-up to end.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_ERRORBUFFER, m_detail);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_PRIVATE, this);
        if (const CURLMcode code = curl_multi_add_handle(m_multi, m_easy.get()); code != CURLM_OK)
            throw Failure(curl_multi_strerror(code));
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { curl_multi_remove_handle(m_multi, m_easy.get()); }

    static Transfer& Of(CURL* easy) {
        void* self = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
        return *static_cast<Transfer*>(self);
    }

    /// Finished, or wanted by nobody any more.
    bool IsOver() const { return m_request.expired(); }

    void Finish(CURLcode result) {
        // Emptying m_request makes IsOver true, so Poll removes the transfer even while the caller
        // still holds the request.
        const std::shared_ptr<HttpRequest> request = std::exchange(m_request, {}).lock();
        if (!request)
            return;
        if (result == CURLE_OK)
            request->Finish(std::move(m_body));
        else if (result == CURLE_WRITE_ERROR)
            request->Finish({}, "The response is too large");
        else
            request->Finish({}, m_detail[0] != '\0' ? m_detail : curl_easy_strerror(result));
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        // curl_easy_setopt is variadic and cannot convert its argument, so numbers must arrive
        // here as long.
        if (const CURLcode code = curl_easy_setopt(m_easy.get(), option, value); code != CURLE_OK)
            throw Failure(curl_easy_strerror(code));
    }

    static std::size_t Receive(char* data, std::size_t /*itemSize*/, std::size_t count, void* self) {
        std::string& body = static_cast<Transfer*>(self)->m_body;
        // The limit itself still fits: 4194304 bytes pass, and one more ends the transfer with
        // CURLE_WRITE_ERROR, which Finish words as too large.
        if (body.size() + count > Http::kMaxBodySize)
            return CURL_WRITEFUNC_ERROR;
        body.append(data, count);
        return count;
    }

    CURLM* m_multi;
    std::weak_ptr<HttpRequest> m_request;
    std::string m_body;
    char m_detail[CURL_ERROR_SIZE] = {};
    // Declared last, so it is destroyed first, while the error buffer that curl points to still
    // exists.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_easy{curl_easy_init(), curl_easy_cleanup};
};

class CurlHttp final : public Http, public Tracked {
public:
    CurlHttp() {
        // Never undone: an abandoned name look-up may still be running when the client goes.
        static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi.reset(kStarted == CURLE_OK ? curl_multi_init() : nullptr);
        if (!m_multi)
            throw Failure("The HTTP client cannot be started");
        Engine::On(Phase::Input).Add(this, &CurlHttp::Poll);
    }

    std::shared_ptr<HttpRequest> Get(const std::string& url) override {
        if (!IsWebUrl(url))
            throw Failure("Not an http or https address: " + url);
        auto request = std::make_shared<HttpRequest>(url);
        m_transfers.emplace_back(m_multi.get(), request);
        // Connecting at once takes a frame off every ping.
        Poll();
        return request;
    }

private:
    void Poll() {
        if (m_transfers.empty())
            return;
        int count = 0;
        curl_multi_perform(m_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &count))
            if (message->msg == CURLMSG_DONE)
                Transfer::Of(message->easy_handle).Finish(message->data.result);
        // Done only after the loop, because removing a handle invalidates the messages that curl
        // returned for it.
        m_transfers.remove_if([](const Transfer& transfer) { return transfer.IsOver(); });
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{nullptr, curl_multi_cleanup};
    // Declared after m_multi, so that the transfers detach themselves before the multi handle is
    // cleaned up.
    std::list<Transfer> m_transfers;
};

} // namespace

std::unique_ptr<Http> Http::CreateDefault() {
    return std::make_unique<CurlHttp>();
}

std::shared_ptr<HttpRequest> Http::GetOrFailed(const std::string& url) {
    try {
        return Get(url);
    } catch (const std::exception& error) {
        auto failed = std::make_shared<HttpRequest>(url);
        failed->Finish({}, error.what());
        return failed;
    }
}

} // namespace platform
