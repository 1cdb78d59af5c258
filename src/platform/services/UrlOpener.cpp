/*
 * Hands links to the desktop through SDL. UrlOpener::Open filters by scheme and control characters
 * before Launch, whereas OpenOnDesktop takes any link unchecked, so its callers answer for what
 * they pass.
 */
#include "platform/services/UrlOpener.h"

#include "platform/core/Log.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

bool HasScheme(std::string_view url, std::string_view scheme) {
    return std::ranges::equal(url.substr(0, scheme.size()), scheme,
                              [](unsigned char given, char wanted) { return std::tolower(given) == wanted; });
}

bool HasControlCharacter(std::string_view url) {
    // This includes the null character, at which the C string given to SDL would end early.
    return std::ranges::any_of(url, [](unsigned char character) { return character < ' '; });
}

} // namespace

bool UrlOpener::Open(std::string_view url) {
    if ((IsWebUrl(url) || HasScheme(url, "mailto:")) && !HasControlCharacter(url))
        return Launch(std::string(url));
    Log::Warning("Refused to open a link that is not http, https or mailto");
    return false;
}

bool UrlOpener::Launch(const std::string& url) {
    return OpenOnDesktop(url);
}

bool OpenOnDesktop(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::Warning(std::string("The desktop could not open the link: ") + SDL_GetError());
    return false;
}

bool IsWebUrl(std::string_view url) {
    return HasScheme(url, "http://") || HasScheme(url, "https://");
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
    constexpr std::string_view kUnreserved = "-._~";
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // The 0x80 limit keeps the locale from letting bytes of a multi-byte character through.
        // With "/" in `keep`, "a b/c" becomes "a%20b/c"; without it the slash becomes "%2F".
        const bool plain = (byte < 0x80 && std::isalnum(byte)) || kUnreserved.find(character) != kUnreserved.npos ||
                           keep.find(character) != keep.npos;
        encoded += plain ? std::string(1, character) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

} // namespace platform
