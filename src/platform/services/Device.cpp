/*
 * Answers questions about the machine straight from Linux and the environment. Each answer is
 * worked out anew at the call and nothing is kept, so a changed network shows at the next call.
 * Where a source is missing, a plain answer takes its place, such as the architecture for the
 * model. LanguageOfLocale needs no Device: it looks a locale name up in a table, and Language
 * feeds it from the environment.
 */
#include "platform/services/Device.h"

#include <SDL2/SDL_video.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace platform {
namespace {

struct LanguageRow {
    SystemLanguage language;
    // Compared whole, with a locale's language and region or with its language alone.
    std::string_view localePrefix;
};

// The first row that fits a locale counts, so a region stands before its language.
using enum SystemLanguage;
// If "zh" stood ahead of "zh_TW", the language part of "zh_TW" would match it first and give
// simplified Chinese.
constexpr LanguageRow kLanguages[] = {{Arabic, "ar"},
                                      {Belarusian, "be"},
                                      {Bulgarian, "bg"},
                                      {ChineseTraditional, "zh_TW"},
                                      {ChineseTraditional, "zh_HK"},
                                      {ChineseSimplified, "zh"},
                                      {Czech, "cs"},
                                      {Danish, "da"},
                                      {Dutch, "nl"},
                                      {English, "en"},
                                      {English, "C"},
                                      {English, "POSIX"},
                                      {Estonian, "et"},
                                      {Finnish, "fi"},
                                      {French, "fr"},
                                      {German, "de"},
                                      {Greek, "el"},
                                      {Hebrew, "he"},
                                      {Hungarian, "hu"},
                                      {Indonesian, "id"},
                                      {Italian, "it"},
                                      {Japanese, "ja"},
                                      {Korean, "ko"},
                                      {Latvian, "lv"},
                                      {Lithuanian, "lt"},
                                      {Norwegian, "nb"},
                                      {Norwegian, "nn"},
                                      {Polish, "pl"},
                                      {Portuguese, "pt"},
                                      {Romanian, "ro"},
                                      {Russian, "ru"},
                                      {Slovak, "sk"},
                                      {Slovenian, "sl"},
                                      {Spanish, "es"},
                                      {Swedish, "sv"},
                                      {Thai, "th"},
                                      {Turkish, "tr"},
                                      {Ukrainian, "uk"},
                                      {Vietnamese, "vi"}};

utsname SystemNames() {
    // Zeroed first, so that the names are empty strings if uname fails.
    utsname names{};
    ::uname(&names);
    return names;
}

bool IsConnected(const ifaddrs& entry) {
    // getifaddrs may leave ifa_addr null for an interface, so that is tested before the family is
    // read.
    const bool hasAddress =
        entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
    // Loopback runs even on a machine without a network and would otherwise pass for a connection.
    return hasAddress && (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK);
}

} // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // "zh_TW.UTF-8" becomes "zh_TW" here and "zh" on the next line. Without a separator the find
    // gives npos, and substr keeps the whole text.
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view language = withRegion.substr(0, withRegion.find('_'));
    for (const LanguageRow& row : kLanguages)
        if (row.localePrefix == withRegion || row.localePrefix == language)
            return row.language;
    return SystemLanguage::Unknown;
}

std::string Device::Model() const {
    std::string product;
    // A file that cannot be opened leaves `product` empty, and the answer then reads like "PC
    // (x86_64)".
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), product);
    return product.empty() ? fmt::format("PC ({})", SystemNames().machine) : product;
}

std::string Device::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

SystemLanguage Device::Language() const {
    // LC_ALL overrides LC_MESSAGES, which overrides LANG, and an empty variable counts as unset.
    // The first one set decides, even when its language is not in the table and the answer is
    // Unknown.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return LanguageOfLocale(locale);
    return SystemLanguage::English;
}

Reachability Device::InternetReachability() const {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0)
        return Reachability::NotReachable;
    // Frees the list on the early return inside the loop too.
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> owner(first, ::freeifaddrs);

    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!IsConnected(*entry))
            continue;
        // Mobile modems are named wwan0, wwp0s20 and the like.
        if (!std::string_view(entry->ifa_name).starts_with("ww"))
            return Reachability::ReachableViaLocalAreaNetwork;
        // A modem is only remembered, because a later entry may be another kind of interface,
        // which wins at once.
        best = Reachability::ReachableViaCarrierDataNetwork;
    }
    return best;
}

void Device::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

bool Device::SupportsIpV6() const {
    // Creating the socket shows only that the kernel offers IPv6; nothing is sent and no route is
    // looked for.
    const int probe = ::socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    ::close(probe);
    return true;
}

} // namespace platform
