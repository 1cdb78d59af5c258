/*
 * Turns a button click into opening a link, with three reserved words standing for addresses taken
 * from the settings.
 */
#include "framework/components/OpenUrlBtn.h"

#include "platform/core/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/widgets/Controls.h"

namespace qv::Utils {
namespace {

std::string LinkOf(const std::string& url) {
    const Settings& settings = Settings::Current();
    if (url == "rate")
        return settings.rateUrl;
    if (url == "qmx")
        return settings.developerUrl;
    if (url == "everyplay")
        return settings.videosUrl;
    // Matching is exact and case-sensitive; any other text, even an empty one, is passed on
    // unchanged.
    return url;
}

} // namespace

void OpenUrlBtn::OnPress() const {
    // Resolved at each press, so a later change of `url` takes effect.
    UrlOpener::Instance().Open(LinkOf(url));
}

void OpenUrlBtn::WhenStarted() {
    const Handle<Button> button = Object().Get<Button>();
    button->onClick.Add(this, &OpenUrlBtn::OnPress);
}

} // namespace qv::Utils
