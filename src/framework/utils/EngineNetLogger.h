#pragma once

#include "platform/core/Log.h"
#include "protocol/transport/NetCore.h"

namespace qv::Utils {

/// Writes the transport's log into the engine's. Any thread.
class EngineNetLogger final : public MMO::Common::Utils::ILogger {
public:
    void Info(const std::string& message) override { Log::Info(message); }
    void Error(const std::string& message) override { Log::Error(message); }
    void Warn(const std::string& msg) override { Log::Warning(msg); }
};

} // namespace qv::Utils
