/*
 * Waits until the ad manager is ready and its ShowInStart returns true.
 */
#include "ui/lobby/common/StartAd.h"

#include "framework/ads/AdsManager.h"

namespace qv {

Routine OfferStartAd() {
    while (!AdsManager::Instance().IsReady() || !AdsManager::Instance().ShowInStart())
        co_await Wait::Seconds(0.1);
}

} // namespace qv
