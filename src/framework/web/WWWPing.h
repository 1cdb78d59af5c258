#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Routine.h"

#include <any>
#include <string>

namespace qv {

/// Measures how long a game server takes to answer "/ping.txt". Run the routine on a component of your own and watch
/// `IsDone`:
///
///     StartRoutine(probe.StartPing(address, 2));
class WWWPing : public Tracked {
public:
    static constexpr int kUnreachable = 9999;

    /// Gives up after `maxTime` seconds of game time. The routine ends quietly if the probe is destroyed first.
    Routine StartPing(std::string adress, float maxTime) { return Probe(this, std::move(adress), maxTime); }

    bool IsDone = false;
    /// Milliseconds of game time; `kUnreachable` until the server has answered without an error.
    int Ping = 0;
    std::any UserData;

private:
    static Routine Probe(Handle<WWWPing> probe, std::string address, float maxTime);
};

} // namespace qv
