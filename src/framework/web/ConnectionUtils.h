#pragma once

#include "platform/core/Signal.h"

namespace qv::Fenwix {

class ConnectionUtils {
public:
    /// Asks the framework's server for "/ping.txt". `onDone` is raised once, later and on the main thread: true when
    /// the server answered without an error within `timeout` seconds of real time.
    static void IsInternetAccessAvailable(Callback<bool> onDone, float timeout);
};

} // namespace qv::Fenwix
