/*
 * Supplies the fade, text clean-up, row striping and date formats that the social screens use. A
 * fade runs as a routine, and both FadeIn and Hide stop the running one first, so that one routine
 * at most changes the alpha.
 */
#include "ui/lobby/social/SocialCommon.h"

#include "platform/core/Time.h"
#include "platform/services/Device.h"
#include "platform/widgets/Image.h"

namespace qv {

void SteppedFade::FadeIn() {
    StopRoutines();
    StartRoutine(Fade());
}

void SteppedFade::Hide() {
    StopRoutines();
    m_canvasGroup->SetAlpha(0);
    SetUsable(false);
}

void SteppedFade::SetUsable(bool usable) {
    m_canvasGroup->SetInteractable(usable);
    if (m_switchesPointers)
        m_canvasGroup->SetBlocksPointers(usable);
}

Routine SteppedFade::Fade() {
    constexpr float kFullyShown = 0.99f;
    // From 0 with the default step of 0.05 this takes 20 waits of 0.05 seconds, about one second.
    // The limit lies below 1 because the added floats may fall just short of it. The step must be
    // positive, or the loop would not end.
    do {
        co_await Wait::Seconds(m_step);
        m_canvasGroup->SetAlpha(m_canvasGroup->Alpha() + m_step);
    } while (m_canvasGroup->Alpha() < kFullyShown);
    m_canvasGroup->SetAlpha(1);
    SetUsable(true);
}

std::string OneLine(std::string_view foreign) {
    std::string line;
    line.reserve(foreign.size());
    bool inBreak = false;
    for (const char code : foreign) {
        // The cast keeps the bytes of non-ASCII UTF-8 letters, which would be negative and count
        // as control codes where char is signed. "a\r\n\tb" becomes "a b".
        const bool control = static_cast<unsigned char>(code) < ' ' || code == '\x7f';
        if (!control)
            line += code;
        else if (!inBreak)
            line += ' ';
        inBreak = control;
    }
    return line;
}

void StripeRow(SceneObject& row, int count) {
    Handle<Image>(row.Get<Image>())->SetAlpha(count % 2 == 1 ? 0.7f : 0.4f);
}

std::string ShortDate(DateTime local) {
    return local.Format(Device::Instance().Language() == SystemLanguage::English ? "MM/dd/yyyy" : "dd.MM.yyyy");
}

std::string LocalDateAndTime(DateTime utc) {
    // The two clocks are read a moment apart.
    const double zoneMinutes = std::round((Time::LocalNow() - Time::UtcNow()).TotalMinutes());
    const DateTime local = utc + TimeSpan::FromMinutes(zoneMinutes);
    return ShortDate(local) + local.Format(" HH:mm:ss");
}

} // namespace qv
