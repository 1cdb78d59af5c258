/*
 * Checks the engine's basic tools: rotations, handles and signals, text, stored functions, block
 * memory, dates, names, logging and settings. The tests are independent of one another and mostly
 * aim at the edges, such as owners that die during a call, captures too large to be stored in
 * place, or malformed input. Where ownership matters, the use count of a shared_ptr shows how many
 * copies of a capture are alive.
 */
#include "platform/core/BlockPool.h"
#include "platform/core/EnumName.h"
#include "platform/core/LineFolder.h"
#include "platform/core/Math.h"
#include "platform/core/Members.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/core/SmallFunction.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Rotation, FollowsTheAxisConventions) {
    // Each row says that the rotation takes `from` to `to`. In {90, 0, 90}, roll first takes right
    // to up, then pitch takes up to forward; the other order would leave right pointing up.
    const struct {
        vec3 euler, from, to;
    } cases[] = {
        {{0, 90, 0}, kForward, kRight}, {{90, 0, 0}, kForward, -kUp},
        {{0, 0, 90}, kRight, kUp},      {{90, 0, 90}, kRight, kForward}, // roll comes before pitch
        {{90, 90, 0}, kUp, kRight},                                      // and pitch before yaw
    };
    for (const auto& [euler, from, to] : cases)
        EXPECT_LT(glm::distance(FromEuler(euler) * from, to), 1e-5f) << euler.x << " " << euler.y << " " << euler.z;
    // ToEuler answers within a full turn from 0, so -10 comes back as 350.
    EXPECT_LT(glm::distance(ToEuler(FromEuler(-10, -20, -30)), vec3(350, 340, 330)), 1e-3f);
}

TEST(Rotation, EulerAnglesAndFacingRoundTripEvenAtThePoles) {
    Random random(1);
    for (int i = 0; i < 300; ++i) {
        // The first 20 rounds pitch by exactly 90 degrees up or down, where yaw and roll turn
        // about the same axis. Many angles then describe one rotation, so the rotations are
        // compared and not the angles.
        const float pitch = i < 20 ? (i % 2 ? 90.0f : -90.0f) : random.Range(-180.0f, 180.0f);
        const quat rotation = FromEuler(pitch, random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f));
        EXPECT_LT(AngleBetween(FromEuler(ToEuler(rotation)), rotation), 0.05f);
        EXPECT_LT(AngleBetween(Facing(rotation * kForward, rotation * kUp), rotation), 0.05f);
    }
    // Looking straight up leaves no sideways direction to derive from the up axis, yet the result
    // must still face that way. A zero direction gives no rotation instead of NaN.
    EXPECT_LT(glm::distance(Facing(kUp) * kForward, kUp), 1e-5f);
    EXPECT_EQ(Facing({}), kNoRotation);
    EXPECT_EQ(Normalized(vec3()), vec3());
}

// Being Tracked lets handles and signals notice when an Owner is gone.
struct Owner : Tracked {
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST(Handle, StaysEmptyWhenItsSlotIsReused) {
    std::optional<Owner> owner(std::in_place);
    const Handle<Owner> handle = *owner;
    EXPECT_EQ(handle.Get(), &*owner);
    // The new Owner is built at the very address of the old one, so a handle that compared
    // addresses alone would take it for the first.
    owner.emplace();
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Hear(1), Failure);
}

TEST(Swallow, HandsTheReportWhatWasThrownAndLetsItPassItOn) {
    const auto reported = [](const std::function<void()>& action) {
        std::string seen = "nothing";
        // The reporter gets null for anything that is not a std::exception.
        Swallow(action, [&](const std::exception* error) {
            seen = error ? error->what() : "unknown";
            // A bare throw passes on the exception being handled, so it works only because the
            // reporter runs while Swallow is still handling it. That is how the int 7 gets out.
            if (seen == "unknown")
                throw;
        });
        return seen;
    };
    EXPECT_EQ(reported([] {}), "nothing");
    EXPECT_EQ(reported([] { throw Failure("boom"); }), "boom");
    EXPECT_EQ(reported([] { throw std::out_of_range("index"); }), "index");
    EXPECT_THROW(reported([] { throw 7; }), int);

    // Only a Failure knows where it was thrown.
    const auto traced = [](const std::function<void()>& action) {
        bool found = false;
        Swallow(action, [&](const std::exception* error) { found = !ThrowSiteOf(*error).empty(); });
        return found;
    };
    EXPECT_TRUE(traced([] { throw Failure("here"); }));
    EXPECT_FALSE(traced([] { throw std::runtime_error("here"); }));
}

TEST(Signal, MayChangeWhileItIsRaised) {
    auto signal = std::make_unique<Signal<int>>();
    Owner first, removed, added;
    std::optional<Owner> dying(std::in_place);
    // This listener removes itself while it runs, removes one that is still to come, adds another
    // and ends the owner of a third. Neither the removed nor the ownerless one may be called
    // afterwards, and the added one has to wait for the next raise, which is why no 1 is heard.
    signal->Add(&first, [&](int) {
        signal->Remove(&first);
        signal->Remove(&removed);
        signal->Add(&added, &Owner::Hear);
        dying.reset();
    });
    signal->Add(&removed, &Owner::Hear);
    signal->Add(&*dying, [](int) { ADD_FAILURE() << "its owner is gone"; });
    signal->Raise(1);
    // The signal is destroyed in the middle of its own raise, yet the listener behind this one is
    // still called. That accounts for the second 2 in added.
    signal->Add([&](int) { signal.reset(); });
    signal->Add(&added, &Owner::Hear);
    signal->Raise(2);
    EXPECT_THAT(removed.heard, ElementsAre());
    EXPECT_THAT(added.heard, ElementsAre(2, 2));
}

TEST(Signal, ReusesTheStorageOfRemovedListenersWithoutMixingThemUp) {
    std::vector<int> heard;
    for (int round = 0; round < 3; ++round) {
        Signal<int> signal;
        const auto id = signal.Add([&](int value) { heard.push_back(value); });
        // The array makes this capture much larger than its neighbours', so storage of different
        // sizes is in play.
        const std::array<int, 12> large{100};
        signal.Add([&, large](int value) { heard.push_back(value + large[0]); });
        signal.Remove(id);
        signal.Add([&](int value) {
            heard.push_back(-value);
            // A listener added during the raise stays silent in it, or an extra 0 would follow in
            // each round. Round 1 gives just 1 + 100 = 101 and then -1, in the order of adding.
            signal.Add([&](int) { heard.push_back(0); });
        });
        signal.Raise(round);
    }
    EXPECT_THAT(heard, ElementsAre(100, 0, 101, -1, 102, -2));
}

TEST(Text, CountsAndCutsIn16BitUnitsAndMendsBadBytes) {
    EXPECT_EQ(text::Length16("aż😀"), 4u);
    // The emoji takes the third and fourth unit, so a cut at 3 falls inside it and moves back to 2
    // units.
    EXPECT_EQ(text::Prefix16("aż😀b", 3), "aż");
    EXPECT_EQ(text::Upper("żółć ёж"), "ŻÓŁĆ ЁЖ");
    EXPECT_EQ(text::Lower("ŻÓŁĆ ЁЖ"), "żółć ёж");
    // The bytes C0 AF can start nothing valid and give one mark each, the encoded surrogate ED A0
    // 80 gives three, and the cut-off sequence E2 82 at the end gives a single one.
    EXPECT_EQ(text::Sanitized("€😀\xC0\xAF|\xED\xA0\x80|\xE2\x82"), "€😀��|���|�");
    EXPECT_EQ(text::ParseInt(" +12 "), 12);
    EXPECT_EQ(text::ParseInt("12x"), std::nullopt);
}

TEST(SmallFunction, WithoutArgumentsOwnsItsCaptureInPlaceOrPooledThroughMoves) {
    const auto held = std::make_shared<int>(0);
    // With 64 bytes of numbers the capture is too large to be kept in place, unlike the lone
    // pointer.
    const std::array<int, 16> large{1};
    {
        SmallFunction<> small = [held] { ++*held; };
        SmallFunction<> big = [held, large] { *held += 10 * large[0]; };
        SmallFunction<> moved = std::move(small);
        EXPECT_FALSE(small);
        moved();
        big();
        EXPECT_EQ(*held, 11);
        // One count is the local pointer, the others belong to moved and big. The emptied small
        // must hold none.
        EXPECT_EQ(held.use_count(), 3);
        // Assigning releases big's old capture first and takes over the one of moved, so the count
        // falls from 3 to 2.
        big = std::move(moved);
        EXPECT_EQ(held.use_count(), 2);
        big();
        EXPECT_EQ(*held, 12);
        SmallFunction<> onHeap = [held, large] { *held += large[0]; };
        SmallFunction<> movedFromHeap = std::move(onHeap);
        movedFromHeap();
        EXPECT_EQ(*held, 13);
        EXPECT_EQ(held.use_count(), 3);
    }
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_THROW(SmallFunction<>()(), std::bad_function_call);
}

TEST(SmallFunction, CopiesMovesAndEndsItsCaptureInPlaceOrPooled) {
    const auto held = std::make_shared<int>(0);
    const std::array<int, 16> large{1};
    {
        SmallFunction<int&, int> small = [held](int& sum, int add) { sum += add + *held; };
        SmallFunction<int&, int> big = [held, large](int& sum, int add) { sum += add * large[0] * 10; };
        SmallFunction<int&, int> smallCopy = small;
        SmallFunction<int&, int> bigCopy = big;
        // The local pointer, two functions and their two copies make five.
        EXPECT_EQ(held.use_count(), 5);
        big = nullptr;
        // Clearing big left four. The assignment frees small's old capture and takes the copy's
        // without adding one, so three remain.
        small = std::move(bigCopy);
        EXPECT_FALSE(bigCopy);
        EXPECT_EQ(held.use_count(), 3);
        int sum = 0;
        smallCopy(sum, 1);
        small(sum, 2);
        // The small copy adds 1 + 0, then the large capture adds 2 * 1 * 10, which makes 21.
        EXPECT_EQ(sum, 21);
        bigCopy = small;
        const auto& same = bigCopy;
        // Assigning a function to itself must not free the capture before copying it; the call
        // below still adds 10.
        bigCopy = same;
        bigCopy(sum, 1);
        EXPECT_EQ(sum, 31);
    }
    EXPECT_EQ(held.use_count(), 1);
    // An empty std::function and a null function pointer both give an empty SmallFunction, not a
    // full one that fails when called.
    EXPECT_FALSE((SmallFunction<int&, int>(std::function<void(int&, int)>())));
    EXPECT_FALSE((SmallFunction<int&, int>(static_cast<void (*)(int&, int)>(nullptr))));
    EXPECT_THROW(SmallFunction<>()(), std::bad_function_call);
}

TEST(BlockPool, HandsBackAGivenBlockOnlyForItsOwnSize) {
    void* small = BlockPool::Take(24);
    void* other = BlockPool::Take(100);
    BlockPool::Give(small, 24);
    BlockPool::Give(other, 100);
    EXPECT_EQ(BlockPool::Take(20), small); // the same 32-byte class
    // The freed 100-byte block would be big enough for 40 bytes, but it belongs to another class
    // and has to stay where it is until 97 bytes are asked for.
    void* larger = BlockPool::Take(40);
    EXPECT_NE(larger, other);
    EXPECT_EQ(BlockPool::Take(97), other);
    // Above the fine steps the classes are powers of two.
    void* big = BlockPool::Take(1500);
    BlockPool::Give(big, 1500);
    EXPECT_EQ(BlockPool::Take(2048), big);
    // One byte above 2048 moves the request into the 4096 class, so all 4096 bytes must be
    // writable.
    void* bigger = BlockPool::Take(2049);
    EXPECT_NE(bigger, big);
    std::memset(bigger, 1, 4096);
    void* huge = BlockPool::Take(BlockPool::kLargest + 1);
    std::memset(huge, 1, BlockPool::kLargest + 1);
    // A block goes back with a size of the class it was taken from, not necessarily the same
    // number: `other` was last taken with 97 and returns with 100.
    const std::pair<void*, std::size_t> taken[] = {{small, 24}, {other, 100},   {larger, 40},
                                                   {big, 2048}, {bigger, 2049}, {huge, BlockPool::kLargest + 1}};
    for (const auto& [block, bytes] : taken)
        BlockPool::Give(block, bytes);
}

TEST(BlockPool, BlocksTakenFromOneRunNeitherOverlapNorLoseTheirAlignment) {
    for (const std::size_t bytes : {std::size_t(8), std::size_t(48), std::size_t(500), std::size_t(3000)}) {
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < 300; ++i) {
            blocks.push_back(static_cast<unsigned char*>(BlockPool::Take(bytes)));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks.back()) % BlockPool::kStep, 0U) << bytes;
            // The block's number is its fill, and the contents are checked only after all blocks
            // are written, so an overlap with a neighbour would spoil a count. Numbers repeat
            // after 256 blocks.
            std::memset(blocks.back(), i & 0xff, bytes);
        }
        for (std::size_t i = 0; i < blocks.size(); ++i)
            EXPECT_EQ(std::count(blocks[i], blocks[i] + bytes, static_cast<unsigned char>(i & 0xff)),
                      std::ptrdiff_t(bytes))
                << bytes << " bytes, block " << i;
        for (unsigned char* block : blocks)
            BlockPool::Give(block, bytes);
    }
}

TEST(DateTime, FormatsParsesAndSaturates) {
    constexpr std::string_view kPattern = "yyyy-MM-dd HH:mm:ss.ffff";
    EXPECT_EQ(DateTime::From({1970, 1, 1})->ticks, DateTime::kUnixEpochTicks);
    const DateTime leapDay = *DateTime::Parse("2024-02-29 23:59:59.7500", kPattern);
    // Half a second after 23:59:59.75 is 00:00:00.25 on the next day, and 2024 is a leap year, so
    // that day is 1 March.
    EXPECT_EQ((leapDay + TimeSpan::FromSeconds(0.5)).Format(kPattern), "2024-03-01 00:00:00.2500");
    EXPECT_FALSE(DateTime::Parse("2023-02-29 00:00:00.0000", kPattern));
    EXPECT_FALSE(DateTime::Parse("2023-02-1x 00:00:00.0000", kPattern));
    // So many seconds do not fit into the ticks, and the sum stops at the last moment that can be
    // shown instead of wrapping around.
    EXPECT_EQ((leapDay + TimeSpan::FromSeconds(1e300)).Format(kPattern), "9999-12-31 23:59:59.9999");
}

struct Seat {
    int m_id = 4;
    QV_MEMBERS(m_id)
};
struct WindowSeat : Seat {
    int m_view = 1;
    int m_sun = 2;
    QV_MEMBERS_WITH_BASE(Seat, m_view, m_sun)
};
// The gap leaves the value 1 without a name, so EnumName falls back to the number. "Right", "1"
// and "200" join to "Right1200".
enum class Side : std::uint8_t { Left, Right = 2 };

TEST(Names, ComeFromMemberListsAndEnumerations) {
    const WindowSeat seat;
    std::string listed;
    // A class's own members come before those of its base, hence m_id at the end.
    ForEachMember(seat, [&](std::string_view name, const int& value) { listed += fmt::format("{}={} ", name, value); });
    EXPECT_EQ(listed, "m_view=1 m_sun=2 m_id=4 ");
    EXPECT_EQ(EnumName(Side::Right) + EnumName(Side(1)) + EnumName(Side(200)), "Right1200");
}

TEST(Log, FoldsLinesThatComeEveryFrame) {
    LineFolder folder;
    std::string shown;
    // The ten frames span 0.18 seconds. Each line is shown the first time and the nine repeats are
    // only counted; the call at 10 seconds brings out both counts before showing its own line.
    for (int frame = 0; frame < 10; ++frame) {
        shown += folder.Add("a", "trace\n", frame * 0.02);
        shown += folder.Add("b", "", frame * 0.02);
    }
    shown += folder.Add("a", "", 10);
    EXPECT_EQ(shown, "a\ntrace\nb\na (repeated 9 times)\nb (repeated 9 times)\na\n");
}

TEST(Log, HandsOtherThreadsEntriesToTheMainThread) {
    std::vector<std::thread::id> threads;
    Log::Written().Add([&](const LogEntry&) { threads.push_back(std::this_thread::get_id()); });
    std::thread([] { Log::Info("from afar"); }).join();
    // The other thread has ended by now, but its entry reaches the listeners only when the main
    // thread flushes.
    Log::Flush();
    EXPECT_THAT(threads, ElementsAre(std::this_thread::get_id()));
}

TEST(Settings, TakesDefaultsAndNamesWhatIsWrong) {
    const TemporaryFolder folder;
    const auto load = [&](std::string_view json) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before it is loaded.
        std::ofstream(folder.Path() / "s.json") << json;
        return Settings::Load(folder.Path() / "s.json");
    };
    const Settings settings = load(R"({"window": {"width": 800}, "remoteSettings": {"a": 2, "b": "x"}})");
    EXPECT_EQ(settings.windowWidth, 800);
    EXPECT_EQ(settings.windowHeight, 720);
    EXPECT_EQ(settings.remoteSettings, (SettingValues{{"a", std::int64_t(2)}, {"b", "x"}}));

    // The second text must appear in the error: the file's name when the JSON cannot be read,
    // otherwise the dotted path of the setting.
    const std::pair<const char*, const char*> refused[] = {
        {"{", "s.json"},
        {R"({"lobbyAddress": 1})", "lobbyAddress"},
        {R"({"connectionKey": "abc"})", "connectionKey"},
        {R"({"window": {"height": -1}})", "window.height"},
        {R"({"remoteSettings": {"k": []}})", "remoteSettings.k"},
    };
    for (const auto& entry : refused)
        EXPECT_THAT([&] { load(entry.first); }, testing::ThrowsMessage<SettingsError>(HasSubstr(entry.second)));
    // The tail of the pattern allows no opening bracket, so the message may not carry bracketed
    // details of the parser behind the position.
    EXPECT_THAT([&] { load("{x"); }, testing::ThrowsMessage<SettingsError>(
                                         testing::MatchesRegex(".*s.json: parse error at line 1, column 2: [^[]*")));
}

} // namespace
} // namespace qv
