#pragma once

#include "gameplay/app/RcClient.h"

namespace qv {

/// The lobby client and the account. Every connection has a new one, so do not keep it beyond the frame.
inline Reseption::Rc& LobbyClient() {
    return RcClient::Instance().Rc();
}

} // namespace qv
