/*
 * Stands in for four platform services, so that a test reads back what the game asked of them and
 * chooses what they answer. The recorders append to public containers in call order, and the
 * device and the ads answer from public fields that a test may change between frames. No ad ends
 * by itself: the test ends it by calling the callback that Show kept.
 */
#pragma once

#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/VideoAds.h"

#include <fmt/format.h>

#include <set>

/// Services that record what they are asked: `auto& urls = UrlOpener::Replace<test::RecordedUrls>();`
namespace qv::test {

class RecordedUrls final : public UrlOpener {
public:
    std::vector<std::string> opened;

private:
    bool Launch(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

class RecordedAnalytics : public Analytics {
public:
    void SetUserId(std::string_view id) override { userId = id; }

    bool CustomEvent(std::string_view name, const AnalyticsParams& params) override {
        // The reference stays valid through the loop because nothing else is added to `events`
        // meanwhile.
        std::string& event = events.emplace_back(name);
        for (const auto& [key, value] : params) {
            // Quotes mark strings alone, so golds='5' and golds=5 stay different events.
            const char* quote = std::holds_alternative<std::string>(value) ? "'" : "";
            const std::string text = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
            event += fmt::format(" {0}={1}{2}{1}", key, quote, text);
        }
        return true;
    }

    std::string userId;
    /// Each as in "BuyHat name='Cap' golds=5 vip=false".
    std::vector<std::string> events;
};

class FakeVideoAds final : public VideoAds {
public:
    // No placement is ready until a test inserts its name.
    bool IsReady(std::string_view placement) const override { return ready.contains(placement); }

    void Show(std::string_view placement, const ResultCallback& onResult) override {
        shown.emplace_back(placement);
        close = onResult;
    }

    // The transparent comparison lets `contains` take a string_view without building a string.
    std::set<std::string, std::less<>> ready;
    std::vector<std::string> shown;
    /// Ends the last ad with a result; empty when nobody asked for one.
    ResultCallback close;
};

class FakeDevice final : public Device {
public:
    std::string Model() const override { return "Test Phone"; }
    std::string OperatingSystem() const override { return "Test OS 1+"; }
    SystemLanguage Language() const override { return language; }
    Reachability InternetReachability() const override { return reachability; }

    SystemLanguage language = SystemLanguage::English;
    Reachability reachability = Reachability::ReachableViaLocalAreaNetwork;
};

} // namespace qv::test
