#pragma once

#include "platform/services/Service.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using AnalyticsValue = std::variant<std::string, int, bool>;
/// The parameters of an event, in the order in which they are reported.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

/// Takes named events: `Analytics::Instance().CustomEvent("BuyGold", {{"count", 5}})`.
class Analytics : public Service<Analytics> {
public:
    static std::unique_ptr<Analytics> CreateDefault();

    virtual void SetUserId(std::string_view userId) = 0;
    /// Answers whether the event was taken.
    virtual bool CustomEvent(std::string_view name, const AnalyticsParams& params = {}) = 0;
};

/// The default: one JSON line per event in a local file; nothing leaves the machine. A file that would grow beyond
/// `maxSize` bytes replaces its predecessor, which has ".1" added to the name.
class AnalyticsFile final : public Analytics {
public:
    AnalyticsFile(std::filesystem::path path, std::uintmax_t maxSize) : m_path(std::move(path)), m_maxSize(maxSize) {}

    void SetUserId(std::string_view userId) override { m_userId = userId; }
    bool CustomEvent(std::string_view name, const AnalyticsParams& params = {}) override;

private:
    bool MakeRoom(std::uintmax_t size) const;

    std::filesystem::path m_path;
    std::uintmax_t m_maxSize;
    std::string m_userId;
};

} // namespace platform
