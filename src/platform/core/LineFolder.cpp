/*
 * Folds repeated lines into counts: Add first collects what Due has to report, then either counts
 * the line as hidden or shows it.
 */
#include "platform/core/LineFolder.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform {

namespace {

constexpr double kForgetAfter = 0.5;
constexpr double kCountEvery = 5;
constexpr std::size_t kMostRemembered = 16;

} // namespace

std::string LineFolder::Add(const std::string& line, const std::string& details, double now) {
    std::string output = Due(now);
    if (const auto recent = std::ranges::find(m_recent, line, &Recent::line); recent != m_recent.end()) {
        recent->lastSeen = now;
        ++recent->hidden;
        return output;
    }
    // With 16 lines remembered, a new one is still shown but not folded, so its repeats print in
    // full until a place comes free.
    if (m_recent.size() < kMostRemembered)
        m_recent.push_back({line, now, now});
    return output + line + "\n" + details;
}

std::string LineFolder::Due(double now) {
    const auto hasStopped = [now](const Recent& recent) { return now - recent.lastSeen > kForgetAfter; };
    std::string output;
    for (Recent& recent : m_recent) {
        // For a line that comes every 0.25 s from 0, this reports 19 repeats at 5, before Add
        // counts the twentieth.
        if (recent.hidden > 0 && (hasStopped(recent) || now - recent.lastShown >= kCountEvery)) {
            output += fmt::format("{} (repeated {} times)\n", recent.line, recent.hidden);
            recent.hidden = 0;
            recent.lastShown = now;
        }
    }
    // Erased only after the loop, which still has to report the last count of a line that has
    // stopped.
    std::erase_if(m_recent, hasStopped);
    return output;
}

} // namespace platform
