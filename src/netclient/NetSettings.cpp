/*
 * Holds what belongs to no single instance: one offline flag for all callers, and a key looked up
 * in the current settings.
 */
#include "netclient/NetSettings.h"

#include "platform/core/RunLocal.h"
#include "platform/core/Settings.h"

namespace qv::MMO::Client {

namespace {
RunLocal<bool> s_isLocalGame;
}

bool NetSettings::IsLocalGame() {
    return *s_isLocalGame;
}

void NetSettings::SetIsLocalGame(bool local) {
    *s_isLocalGame = local;
}

const std::string& NetSettings::ConnectionKey() {
    return Settings::Current().connectionKey;
}

} // namespace qv::MMO::Client
