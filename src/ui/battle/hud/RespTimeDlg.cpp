/*
 * Shows each number for a second, from the count down to 1; a count of zero still shows once
 * before hiding.
 */
#include "ui/battle/hud/RespTimeDlg.h"

namespace qv::UI {

void RespTimeDlg::ShowTimer(int count) {
    Object().SetActive(true);
    StopRoutines();
    StartRoutine(CountDown(count));
}

Routine RespTimeDlg::CountDown(int count) {
    do {
        m_text->SetText(std::to_string(count));
        co_await Wait::Seconds(1);
    } while (--count > 0);
    Object().SetActive(false);
}

} // namespace qv::UI
