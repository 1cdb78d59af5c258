#pragma once

#include "platform/services/Service.h"

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

/// One GET, under way or done. It is given up when its last holder lets go of it.
class HttpRequest {
public:
    explicit HttpRequest(std::string url) : m_url(std::move(url)) {}

    const std::string& Url() const { return m_url; }
    bool IsDone() const { return m_done; }
    /// Empty unless the request failed; a status of 400 or above is a failure.
    const std::string& Error() const { return m_error; }
    /// The body of the response.
    const std::string& Text() const { return m_text; }

    /// For the client that carries the request.
    void Finish(std::string text, std::string error = {}) {
        m_text = std::move(text);
        m_error = std::move(error);
        m_done = true;
    }

private:
    std::string m_url;
    std::string m_text;
    std::string m_error;
    bool m_done = false;
};

/// The HTTP client. Requests advance once per frame and never block one; ask `IsDone()` each frame.
/// Certificates are checked, and a body above `kMaxBodySize` fails its request.
class Http : public Service<Http> {
public:
    static constexpr std::size_t kMaxBodySize = std::size_t{4} << 20;

    static std::unique_ptr<Http> CreateDefault();

    /// Starts the request. Throws when it cannot start, as for an address that is neither http nor https.
    virtual std::shared_ptr<HttpRequest> Get(const std::string& url) = 0;
    /// As `Get`, but a request that cannot start comes back done, with its error.
    std::shared_ptr<HttpRequest> GetOrFailed(const std::string& url);
};

} // namespace platform
