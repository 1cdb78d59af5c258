/*
 * Handles both answers to the rating prompt: each hides it and puts it off, and five stars also
 * open the store page.
 */
#include "ui/lobby/shop/RateUsDlg.h"

#include "platform/core/Settings.h"
#include "platform/services/Preferences.h"
#include "platform/services/UrlOpener.h"

namespace qv {

void RateUsDlg::OnPressRate14() {
    PutOff(100);
}

void RateUsDlg::OnPressRate5() {
    UrlOpener::Instance().Open(Settings::Current().rateUrl);
    PutOff(1000);
}

void RateUsDlg::PutOff(int starts) {
    Object().SetActive(false);
    // Stored negated: 100 becomes -100.
    Preferences::Instance().SetInt(kStartsKey, -starts);
    Preferences::Instance().Save();
}

} // namespace qv
