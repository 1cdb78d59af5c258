#pragma once

#include "platform/core/EnumName.h"
#include "platform/services/Service.h"

#include <string>
#include <string_view>

namespace platform {

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class SystemLanguage {
    Unknown,
    Arabic,
    Belarusian,
    Bulgarian,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese
};

/// The language of a locale name such as "pl_PL.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// Describes the machine that the game runs on. `EnumName` spells its language and its reachability.
class Device : public Service<Device> {
public:
    static std::unique_ptr<Device> CreateDefault() { return std::make_unique<Device>(); }

    virtual std::string Model() const;
    virtual std::string OperatingSystem() const;
    virtual SystemLanguage Language() const;
    /// Whether a network interface is up. It does not prove that any server can be reached.
    virtual Reachability InternetReachability() const;
    virtual bool SupportsIpV6() const;
    /// Keeps the screen from dimming while the game runs.
    virtual void KeepScreenAwake();
};

} // namespace platform
