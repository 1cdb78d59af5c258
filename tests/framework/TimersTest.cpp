/*
 * Checks the clock, the timers built on it and a set of small helpers for streams, collections and
 * enums. The test clock starts at noon on 1 January 2024 and moves only with the frames that a
 * test plays, so dates and delays can be compared exactly. Timers write a mark when they fire,
 * which makes a missing or a doubled event visible in one string.
 */
#include "FrameworkTest.h"
#include "framework/core/GeneralExtensions.h"
#include "framework/timers/LongPeriodExpireTimer.h"
#include "framework/timers/PeriodTimer.h"
#include "framework/timers/TimerUtils.h"

#include <fstream>
#include <sstream>

namespace qv::Fenwix {
namespace {

using namespace GeneralExtensions;
using testing::ElementsAre;
using TimersTest = FrameworkTest;
using ExtensionsTest = FrameworkTest;

DateTime At(const CalendarDate& date) {
    return DateTime::From(date).value();
}

TEST_F(TimersTest, ClockIsTheFirstWallTimePlusGameTime) {
    const double start = TimerUtils::CurrentTime();
    // The added 0.4 ms must not show in the date.
    EXPECT_EQ(TimerUtils::SecondsToDateTime(start + 0.0004), At({2024, 1, 1, 12}));
    EXPECT_EQ(TimerUtils::GetDayBegin(), At({2024, 1, 1, 5}));
    Advance(2);
    Step(1, 100);
    // Game time takes at most the longest allowed frame from the single step of 100 s, so the
    // clock falls behind real time there.
    EXPECT_NEAR(TimerUtils::CurrentTime() - start, 2 + Time::kLongestFrame, 1e-3);
}

TEST_F(TimersTest, SpansReadBackAsWritten) {
    // 7384 s is 2 * 3600 + 3 * 60 + 4, and 93784 is one day more. Days are split off with a dot,
    // and a fraction has seven digits or is left out.
    const std::pair<double, const char*> cases[] = {{0, "00:00:00"},
                                                    {7384, "02:03:04"},
                                                    {7384.5, "02:03:04.5000000"},
                                                    {93784, "1.02.03.04"},
                                                    {93784.5, "1.02.03.04.5000000"},
                                                    {-93784.25, "-1.02.03.04.2500000"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimerUtils::TimeSpanToJson(TimeSpan::FromSeconds(seconds)), text);
        EXPECT_EQ(TimerUtils::TimeSpanFromJson(text), TimeSpan::FromSeconds(seconds)) << text;
    }
    // Rejected are an empty text, a word, an hour or minute past its range, a sign inside, a dot
    // without digits and more days than a span can hold.
    for (const char* bad : {"", "soon", "24:00:00", "02:60:00", "02:-3:04", "02:03:04.", "99999999999.00.00.00"})
        EXPECT_THROW(TimerUtils::TimeSpanFromJson(bad), Failure) << bad;
}

TEST_F(TimersTest, ExpireTimerRaisesOnceForItsLatestFutureMoment) {
    StartFramework();
    LongPeriodExpireTimer timer;
    timer.timerIntervalExpireEvent.Add(Note("x"));
    EXPECT_TRUE(timer.expired());
    // A moment long past raises nothing, neither now nor later.
    timer.SetExpireTime(1);

    timer.SetExpireTimeByInterval(TimeSpan::FromSeconds(1));
    Advance(0.5);
    // Set at 0.5 s, this moves the end from 1 s to 2.5 s, which prints as 12:00:02. At 2.4 s the
    // timer must still be silent, so the earlier end at 1 s no longer counts.
    timer.SetExpireTimeByInterval(TimeSpan::FromSeconds(2));
    EXPECT_EQ(timer.ToString(), "01/01/2024 12:00:02");
    Advance(1.9);
    EXPECT_FALSE(timer.expired());
    EXPECT_EQ(calls, "");
    Advance(5);
    EXPECT_TRUE(timer.expired());
    EXPECT_EQ(calls, "x");

    timer.RestartTimer(1);
    // A past moment does not replace the pending one: the event still comes after the second that
    // was just started.
    timer.SetExpireTime(1);
    Advance(1.1);
    EXPECT_EQ(calls, "xx");
}

TEST_F(TimersTest, DestroyedExpireTimerStaysSilent) {
    StartFramework();
    // Destroys the timer once before any frame has passed and once after two. Its 0.1 s then run
    // out without it, which must leave no trace in the log.
    for (const int frames : {0, 2}) {
        LongPeriodExpireTimer timer;
        timer.RestartTimer(0.1);
        Step(frames);
    }
    Advance(1);
    EXPECT_TRUE(log.Entries().empty());
}

// Two steps of 0.5 bring the timer to exactly 0, which does not fire; the 5 does. The overshoot of
// 4 is forgotten, since the next step of 1 ends at 0 again and stays silent.
TEST_F(TimersTest, PeriodTimerFiresBelowZeroAndDropsTheOvershoot) {
    PeriodTimer timer(1, Note("x"));
    const auto run = [&](std::initializer_list<float> deltas) {
        for (const float delta : deltas) {
            timer.Update(delta);
            calls += ".";
        }
    };
    run({0.5f, 0.5f, 5, 1});
    // The new length holds for one round only: 3 - 2.5 - 1 fires, and then 1.25 is enough again
    // for the period of 1.
    timer.Reset(3);
    run({2.5f, 1, 1.25f});
    EXPECT_EQ(calls, "..x...x.x.");
}

TEST_F(ExtensionsTest, DaysTurnAtFiveInTheMorning) {
    // Day 1 begins at 5:00 on 2 January 2015, so day 0 begins a day earlier. This moment lies 23
    // hours before that and still gives 0, as a fraction cut towards zero does.
    EXPECT_EQ(GetMultiplayerDayNumber(At({2014, 12, 31, 6})), 0);
    EXPECT_EQ(GetMultiplayerDayNumber(At({2015, 1, 2, 4, 59})), 0);
    EXPECT_EQ(GetMultiplayerDayNumber(At({2015, 1, 2, 5})), 1);
}

TEST_F(ExtensionsTest, StreamsGiveExactlyWhatIsAskedOrFail) {
    std::istringstream stream(std::string(5000, 'a') + "123456");
    EXPECT_EQ(ForcedReadBytes(&stream, 5000).size(), 5000u);
    // Six bytes are left after the first read. The call must fail with both numbers instead of
    // returning a short block.
    EXPECT_EQ(FailureOf([&] { ForcedReadBytes(&stream, 10); }),
              "Not enough data in stream to read. Required 10, available 6");
    EXPECT_EQ(FailureOf([] { ForcedReadBytes(nullptr, 3); }), "Null stream to read 3 bytes from");
    EXPECT_TRUE(ForcedReadBytes(nullptr, 0).empty());

    // Gives all 5006 bytes, counted from the start and not from where the earlier reads had
    // stopped.
    EXPECT_EQ(ReadFully(&stream).size(), 5006u);
    const std::ifstream file;
    EXPECT_THROW(ReadFully(&file), Failure);
}

TEST_F(ExtensionsTest, CollectionTools) {
    std::vector<int> list = {1, 2, 3};
    EXPECT_THAT(Map(list, [](int n) { return std::to_string(n); }), ElementsAre("1", "2", "3"));
    // The element comes first and the running value second: 1 - 10 = -9, 2 + 9 = 11, 3 - 11 = -8.
    // Swapped arguments would give another result.
    EXPECT_EQ(Reduce(list, 10, [](int element, int sum) { return element - sum; }), -8);
    EXPECT_TRUE(HasAny(list, [](int n) { return n == 2; }));
    EXPECT_EQ(FailureOf([&] { HasAny(list, std::function<bool(int)>()); }), "Missing argument: func");
    EXPECT_EQ(With(&list, &Last<int>), 3);
    EXPECT_EQ(With(std::optional<std::vector<int>>(), &Last<int>), 0);
    // The fourth call meets an empty list and gives the default value instead of failing.
    for (const int expected : {3, 2, 1, 0})
        EXPECT_EQ(PopLast(list), expected);
}

enum class Letter { None, A };

TEST_F(ExtensionsTest, EnumsParseByExactNameOnly) {
    log.Expect("Trying to parse enum to NOT a enum type int");
    EXPECT_EQ(TryParseEnum("A", Letter::None), Letter::A);
    // Wrong case, the number of a value and an empty text all fall back to the default.
    for (const char* other : {"a", "1", ""})
        EXPECT_EQ(TryParseEnum(other, Letter::None), Letter::None) << other;
    EXPECT_EQ(TryParseEnum("A", 5), 5);
    EXPECT_EQ(log.Errors(), "Trying to parse enum to NOT a enum type int\n");
}

} // namespace
} // namespace qv::Fenwix
