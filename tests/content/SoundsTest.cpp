/*
 * Reads the samples of the game's sounds and measures them against fractions of the 16-bit range,
 * for loudness, clipping, matching ends and silent stretches.
 */
#include "content/sounds/Sounds.h"

#include "support/EngineTest.h"

#include <algorithm>

namespace qv::content {
namespace {

using SoundsTest = EngineTest;

TEST_F(SoundsTest, EverySoundIsAudibleUnclippedAndJoinsItsEndsWithoutAClick) {
    for (int id = 0; id < static_cast<int>(SoundId::Count); ++id) {
        for (const SoundClipPtr& take : GetSoundTakes(static_cast<SoundId>(id))) {
            SCOPED_TRACE(take->Name());
            const auto& samples = take->Samples();
            const auto [lowest, highest] = std::ranges::minmax(samples);
            // The signs promote both samples to int, so negating -32768 gives 32768 without
            // overflow, and std::max gets two arguments of one type.
            const int peak = std::max(-lowest, +highest);
            EXPECT_GT(peak, INT16_MAX / 5);
            EXPECT_LT(peak, INT16_MAX);
            EXPECT_LT(std::abs(samples.front() - samples.back()), peak / 10);
        }
    }
}

TEST_F(SoundsTest, LoopsHaveNoGap) {
    constexpr std::size_t kWindow = SoundClip::kSampleRate / 10;
    for (const SoundId id : {SoundId::MenuMusic, SoundId::Aircraft}) {
        const std::span samples = GetSound(id)->Samples();
        // Steps through whole tenths of a second; a shorter remainder at the end is not looked at.
        for (std::size_t at = 0; at + kWindow <= samples.size(); at += kWindow)
            ASSERT_GT(std::ranges::max(samples.subspan(at, kWindow)), INT16_MAX / 20) << GetSound(id)->Name() << at;
    }
}

} // namespace
} // namespace qv::content
