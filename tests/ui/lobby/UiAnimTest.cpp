/*
 * Plays the lobby's small animation components against a simulated clock and checks what is
 * displayed at chosen moments. Each test builds its controls on the fixture's screen, then moves
 * time on with Advance or Step, or works the pointer through the UI driver. Expected values follow
 * from elapsed time, so tolerances leave room for the length of a frame. Several tests also cut an
 * animation short, since how it settles then differs from component to component.
 */
#include "ui/lobby/common/UiAnim.h"

#include "content/screens/common/ScreenParts.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Theme.h"
#include "platform/audio/SoundSource.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"
#include "ui/lobby/common/AccountViews.h"
#include "ui/lobby/common/AnimatedControls.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/common/TextEffects.h"

namespace qv::content {
namespace {

using namespace Utils::UiAnim;

struct UiAnimTest : EngineTest {
    Ui<> screen = MakeScreen("Screen");
    UiDriver ui{*this};
    // Counts end events. GoogleTest builds a new fixture for each test, so it starts from zero
    // every time.
    int ends = 0;
};

TEST_F(UiAnimTest, AFadeTurnsRoundAtEachEndAndJumpsToItsEndWhenDisabled) {
    const auto group = screen.Fader("Group");
    auto& fade = group.Add<AnimFade>();
    fade.m_pinpong = true;
    fade.m_onEnd.Add([this] { ++ends; });
    fade.Play();
    Advance(0.5);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.03f);
    Advance(0.8);
    EXPECT_EQ(ends, 1);
    // 1.3 seconds in, the fade has reached 1 and come about 0.3 of the way back.
    EXPECT_NEAR(group->Alpha(), 0.72f, 0.05f);

    // The fade is on its way down, so its end is 0; being cut short also counts as an end.
    fade.SetEnabled(false);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(ends, 2);
    // Enabled but not played again, so disabling it must not raise a third end.
    fade.SetEnabled(true);
    fade.SetEnabled(false);
    EXPECT_EQ(ends, 2);
}

TEST_F(UiAnimTest, AFadeInCutShortShowsItsEndAndAnIdleOneRaisesNothing) {
    const auto group = screen.Fader("Group");
    auto& fade = group.Add<AnimFade>();
    fade.m_onEnd.Add([this] { ++ends; });
    fade.Play();
    Advance(0.3);
    EXPECT_NEAR(group->Alpha(), 0.3f, 0.03f);
    fade.SetEnabled(false);
    EXPECT_EQ(std::pair(group->Alpha(), ends), std::pair(1.0f, 1));

    fade.SetEnabled(true);
    // An idle fade still takes the end value of its current direction, here 0, but without an
    // event.
    fade.m_reverse = true;
    fade.SetEnabled(false);
    EXPECT_EQ(std::pair(group->Alpha(), ends), std::pair(0.0f, 1));
}

TEST_F(UiAnimTest, AMoveEndsOnItsTargetAndIsUndoneWhenCutShort) {
    const auto box = screen.Group("Box").At(Anchor::Centre, {-100, 0}, {50, 50});
    auto& move = box.Add<AnimPos>();
    move.m_target = screen.Group("Target").At(Anchor::Centre, {100, 0}, {50, 50});
    move.m_onEnd.Add([this] { ++ends; });
    const auto x = [&] { return box.Object().LocalPosition().x; };

    move.Play();
    Advance(0.5);
    // Halfway through the one-second run from -100 to 100.
    EXPECT_NEAR(x(), 0, 5);
    Advance(0.6);
    EXPECT_FLOAT_EQ(x(), 100);

    move.m_reverse = true;
    move.Play();
    // A quarter of the way back from 100 to -100 is 50. Cut short there, the move returns to where
    // this run began, unlike a fade, which jumps ahead to its end. The end event is raised all the
    // same.
    Advance(0.25);
    EXPECT_NEAR(x(), 50, 5);
    move.SetEnabled(false);
    EXPECT_FLOAT_EQ(x(), 100);
    EXPECT_EQ(ends, 2);

    // Idle, it stays put whichever way it would run.
    move.SetEnabled(true);
    move.m_reverse = false;
    move.SetEnabled(false);
    EXPECT_FLOAT_EQ(x(), 100);
    EXPECT_EQ(ends, 2);
}

TEST_F(UiAnimTest, AHighlightRestsSlidesAndStartsOver) {
    const auto streak = screen.Group("Streak").Size(10, 10);
    {
        const BuildScope scope;
        auto& blink = screen.Add<AnimBlink>();
        blink.m_blink = streak;
        blink.m_delay = 1;
        blink.m_speed = blink.m_dist = 100;
        blink.m_playOnStart = true;
    }
    // The waits add up: at 0.9 s the streak is still in its 1 s delay; at 1.5 s it has slid for
    // 0.5 s at 100 a second; at 2.2 s the slide is over and it rests at 0 again; at 3.5 s it is
    // about halfway through the second slide.
    for (const auto& [seconds, x] : {std::pair(0.9, 0.0f), {0.6, 50.0f}, {0.7, 0.0f}, {1.3, 45.0f}}) {
        Advance(seconds);
        EXPECT_NEAR(streak.Object().LocalPosition().x, x, 6);
    }
}

TEST_F(UiAnimTest, TextEffectsPlayOnlyWhenTheTextChanges) {
    const auto label = screen.Text("Hit", "10");
    auto& player = label.Add<TextEffectsPlayer>();
    player.m_effects = {std::make_shared<TextColorEffect>(kBlack, kTransparent, 0),
                        std::make_shared<TextSizeEffect>(60, 20, 1),
                        std::make_shared<TextRotateRandom>(Utils::RangedFloat{10, 20}),
                        std::make_shared<TextSoundEffect>(GetSoundTakes(SoundId::Pain), Utils::RangedFloat{0.5f, 0.5f},
                                                          Utils::RangedFloat{1, 1})};
    // The label already reads 10, so no effect may run, and no sound source is created.
    player.ChangeText("10");
    EXPECT_EQ(label->GetColor(), theme::kText);
    EXPECT_FALSE(label.Object().Get<SoundSource>());

    player.ChangeText("25");
    EXPECT_EQ(label->GetColor(), kBlack);
    EXPECT_EQ(label->FontSize(), 60);
    EXPECT_NEAR(label.Object().Euler().z, 15, 5);
    EXPECT_TRUE(label.Find<SoundSource>().IsPlaying());
    // The colour effect lasts 0 seconds, yet its first colour stays until the next step.
    Step();
    EXPECT_EQ(label->GetColor(), kTransparent);
    Advance(0.5);
    // From 60 to 20 in one second gives 40 at the half, less a little for the step already taken.
    EXPECT_NEAR(label->FontSize(), 39, 1);
    Advance(0.6);
    EXPECT_EQ(label->FontSize(), 20);
}

TEST_F(UiAnimTest, AButtonsContentSinksOnlyWhileThePressIsOverIt) {
    const auto button = screen.Button<UI::ButtonContentAnimator>("Button", "Go").Size(200, 80);
    Step();
    // The resting height is captured once, before any press, so a positive result means the
    // content is lower than at rest.
    const auto sunk = [&, rest = button.Inside().Object().LocalPosition().y] {
        return rest - button.Inside().Object().LocalPosition().y;
    };
    ui.Hold("Button");
    EXPECT_EQ(sunk(), 9);
    // Moves are relative: 300 takes the pointer off the 200 wide button, and -300 brings it back.
    ui.Move({300, 0});
    EXPECT_EQ(sunk(), 0);
    ui.Move({-300, 0});
    EXPECT_EQ(sunk(), 9);
    ui.Release();
    EXPECT_EQ(sunk(), 0);

    // Released outside, it is already up and does not rise again; the next press sinks it by the same depth.
    ui.Hold("Button");
    ui.Move({300, 0});
    ui.Release();
    EXPECT_EQ(sunk(), 0);
    ui.Hold("Button");
    EXPECT_EQ(sunk(), 9);
    ui.Release();
    EXPECT_EQ(sunk(), 0);

    // Hidden by its own press, as a ready toggle is, it comes back up.
    ui.Hold("Button");
    // The release comes while the button is inactive, so the content must recover without it.
    button.Object().SetActive(false);
    ui.Release();
    button.Object().SetActive(true);
    EXPECT_EQ(sunk(), 0);
}

TEST_F(UiAnimTest, AnImageBlinksEveryHalfSecondAndStartsAfreshWhenShownAgain) {
    const auto image = screen.Shape("Signal", theme::RoundedOutline(12, 1));
    const SpritePtr own = image->GetSprite();
    const SpritePtr lit = theme::RoundedOutline(12, 4);
    image.Add<UI::AnimateBtn>().m_animSprite = lit;
    // The sprite changes at 0.5, 1.0 and 1.5 s; the checks fall at 0.4, 0.6, 1.1 and 1.6 s.
    for (const auto& [seconds, shown] : {std::pair(0.4, own), {0.2, lit}, {0.5, own}, {0.5, lit}}) {
        Advance(seconds);
        EXPECT_EQ(image->ShownSprite(), shown);
    }
    // Hidden while lit, the image gets its own sprite back at once, and the half second is counted
    // anew when it is shown.
    image.Object().SetActive(false);
    EXPECT_EQ(image->ShownSprite(), own);
    image.Object().SetActive(true);
    Advance(0.4);
    EXPECT_EQ(image->ShownSprite(), own);
    Advance(0.2);
    EXPECT_EQ(image->ShownSprite(), lit);
}

TEST_F(UiAnimTest, VipOnlyAndOthersOnlyObjectsFollowTheAccountWithinASecond) {
    const auto forVip = screen.Group("ForVip");
    const auto forOthers = screen.Group("ForOthers");
    {
        const BuildScope scope;
        screen.Group("VipWatch").Add<UI::ShowIfVip>().m_object = forVip;
        auto& othersWatch = screen.Group("OthersWatch").Add<UI::ShowIfVip>();
        othersWatch.m_reverce = true;
        othersWatch.m_object = forOthers;
    }
    const auto shown = [&] { return std::pair(forVip.Object().IsActive(), forOthers.Object().IsActive()); };
    // No time has passed yet: the first state is applied without waiting for the periodic check.
    EXPECT_EQ(shown(), std::pair(false, true));

    LobbyClient().SetVipEndSecondsTime(600);
    Advance(1.05);
    EXPECT_EQ(shown(), std::pair(true, false));
    LobbyClient().SetVipEndSecondsTime(-1);
    Advance(1.05);
    EXPECT_EQ(shown(), std::pair(false, true));
}

TEST_F(UiAnimTest, ABalanceFlashesEachChangeForASecond) {
    LobbyClient().SetGolds(100);
    const auto plate = AddBalance(screen, Currency::Gold);
    const Label& change = *plate.Find<UI::GoldView>().m_addAnim;
    Step(2);
    EXPECT_EQ(ui.TextOf("Golds"), "100");

    LobbyClient().SetGolds(60);
    Advance(0.6);
    EXPECT_EQ(ui.TextOf("Golds"), "60 -40");
    // Alpha is left out of the comparison, so only the hue counts: red for a loss, green for a
    // gain.
    EXPECT_EQ(change.GetColor().WithAlpha(1), (Color{1, 0, 0, 1}));
    // This arrives during the first flash and replaces it: the text shows +40, not the sum of both
    // changes. It also gets a full second of its own, being still visible 1.2 s after the first
    // change.
    LobbyClient().SetGolds(100);
    Advance(0.6);
    EXPECT_EQ(ui.TextOf("Golds"), "100 +40");
    EXPECT_EQ(change.GetColor().WithAlpha(1), (Color{0, 1, 0, 1}));
    Advance(0.5);
    EXPECT_EQ(ui.TextOf("Golds"), "100");
}

} // namespace
} // namespace qv::content
