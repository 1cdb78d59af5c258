/*
 * Appends each event as one JSON line to a size-capped file, building the line first so that
 * MakeRoom can weigh its exact length and move a full file away before the write.
 */
#include "platform/services/Analytics.h"

#include "platform/core/Settings.h"
#include "platform/core/Time.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace platform {

std::unique_ptr<Analytics> Analytics::CreateDefault() {
    constexpr std::uintmax_t kMaxFileSize = 512 * 1024;
    return std::make_unique<AnalyticsFile>(Folders::Data() / "analytics.jsonl", kMaxFileSize);
}

bool AnalyticsFile::CustomEvent(std::string_view name, const AnalyticsParams& params) {
    using Json = nlohmann::ordered_json;
    Json event = {{"time", Time::UtcNow().Format("yyyy-MM-ddTHH:mm:ssZ")}, {"user", m_userId}, {"event", name}};
    Json& values = event["params"] = Json::object();
    for (const auto& param : params)
        std::visit([&](const auto& value) { values[param.first] = value; }, param.second);

    // With the replace handler, invalid UTF-8 in a value becomes a replacement character; the
    // default handler would throw.
    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (!MakeRoom(line.size()))
        return false;
    std::ofstream file(m_path, std::ios::app | std::ios::binary);
    return static_cast<bool>(file << line << std::flush);
}

bool AnalyticsFile::MakeRoom(std::uintmax_t size) const {
    if (size > m_maxSize)
        return false;
    std::error_code error;
    const std::uintmax_t used = std::filesystem::file_size(m_path, error);
    // A missing file is an error here and leaves room. With a limit of 524288, 524200 bytes used
    // and a line of 100 make 524300, so the file is moved.
    if (error || used + size <= m_maxSize)
        return true;
    std::filesystem::rename(m_path, m_path.string() + ".1", error);
    return !error;
}

} // namespace platform
