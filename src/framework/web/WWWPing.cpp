/*
 * Times one HTTP request by polling it each frame, so the result includes the wait until the next
 * frame; 0.25 seconds gives a `Ping` of 250.
 */
#include "framework/web/WWWPing.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/services/Http.h"

#include <fmt/format.h>

namespace qv {

Routine WWWPing::Probe(Handle<WWWPing> probe, std::string address, float maxTime) {
    probe->IsDone = false;
    probe->Ping = kUnreachable;
    const double start = Time::Precise();

    const std::string url = fmt::format("http://{}/ping.txt?{}", address, Random::Shared().Range(0, 1'000'000));
    const std::shared_ptr<HttpRequest> request = Http::Instance().GetOrFailed(url);
    while (!request->IsDone() && Time::Precise() - start <= maxTime)
        co_await Wait::NextFrame();

    // The probe may have been destroyed during a wait; the handle shows this, and nothing may be
    // written to it then.
    if (!probe)
        co_return;
    if (request->IsDone() && request->Error().empty())
        probe->Ping = static_cast<int>((Time::Precise() - start) * 1000);
    probe->IsDone = true;
}

} // namespace qv
