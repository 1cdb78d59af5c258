/*
 * Races a request for a file against a timer; a flag shared by both lets the first result through
 * and discards the second.
 */
#include "framework/web/ConnectionUtils.h"

#include "framework/core/Core.h"
#include "framework/core/TimeController.h"
#include "platform/services/Http.h"

namespace qv::Fenwix {
namespace {

Routine CheckInternet(Callback<bool> onDone, float timeout) {
    // Shared because the timer's callback can run after the routine has ended.
    const auto answered = std::make_shared<bool>(false);
    const auto answerOnce = [answered, onDone](bool available) {
        if (!std::exchange(*answered, true))
            onDone(available);
    };
    TimeController::AddCallback(timeout, [answerOnce] { answerOnce(false); });

    const std::string address = Core::Instance().Url() + "/ping.txt";
    Core::Instance().Debug("Check Internet: " + address);
    const std::shared_ptr<HttpRequest> request = Http::Instance().GetOrFailed(address);
    while (!request->IsDone() && !*answered)
        co_await Wait::NextFrame();
    // Without effect after a timeout, since the timer has then answered and ended the loop.
    answerOnce(request->Error().empty());
}

} // namespace

void ConnectionUtils::IsInternetAccessAvailable(Callback<bool> onDone, float timeout) {
    TimeController::RunCoroutine(CheckInternet(std::move(onDone), timeout));
}

} // namespace qv::Fenwix
