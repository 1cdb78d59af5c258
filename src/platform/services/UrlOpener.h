#pragma once

#include "platform/services/Service.h"

#include <string>
#include <string_view>

namespace platform {

/// Opens links in the user's browser or mail program.
class UrlOpener : public Service<UrlOpener> {
public:
    static std::unique_ptr<UrlOpener> CreateDefault() { return std::make_unique<UrlOpener>(); }

    /// Links also come from other players, so anything but http, https and mailto is refused with a warning.
    /// Answers whether the link was opened.
    bool Open(std::string_view url);

protected:
    virtual bool Launch(const std::string& url);
};

/// Hands any address to the desktop as one argument, without a shell and unchecked: for addresses of our own making.
bool OpenOnDesktop(const std::string& url);

/// Whether the address starts with "http://" or "https://", in any case.
bool IsWebUrl(std::string_view url);

/// Writes every byte as %XX but letters, digits, "-._~" and the characters of `keep`.
std::string PercentEncode(std::string_view text, std::string_view keep = {});

} // namespace platform
