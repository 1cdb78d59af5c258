/*
 * Builds the scene shown while a match is being sought: a flight backdrop, a search panel with a
 * timer, a briefing to leaf through, a hint and the social bar. BuildMatchmakingScene first adds
 * the Lobby component to the canvas, because AddSearchStatus stores the timer's label in it. The
 * briefing is driven by data: kBriefing lists the slides, and AddBriefing makes one hidden group
 * for each and gives them to a pager. The social bar and the dialog layer must be set before
 * AddSocialPages receives the struct.
 */
#include "content/screens/matchmaking/MatchmakingScreen.h"

#include "content/screens/common/Backdrops.h"
#include "content/screens/common/Localized.h"
#include "content/screens/common/Options.h"
#include "content/screens/social/SocialPages.h"
#include "ui/lobby/common/AnimatedControls.h"

namespace qv::content {
namespace {

struct BriefingTip {
    Glyph glyph;
    const char* key;
};

struct BriefingSlide {
    const char* titleKey;
    // All four entries are drawn, so each needs a key; one left out of the table would have a null
    // key.
    std::array<BriefingTip, 4> tips;
};

// clang-format off
constexpr BriefingSlide kBriefing[] = {
    {"OPTIONS.CONTROLS",
     {{{Glyph::Gamepad, "TUTORIAL.SLIDE01_01"}, {Glyph::Eye, "TUTORIAL.SLIDE01_02"},
       {Glyph::Crosshair, "TUTORIAL.SLIDE01_03"}, {Glyph::Swap, "TUTORIAL.SLIDE01_04"}}}},
    {"TUTORIAL.SLIDE03.HEADER3",
     {{{Glyph::Scope, "TUTORIAL.SLIDE02_01"}, {Glyph::Reload, "TUTORIAL.SLIDE02_02"},
       {Glyph::Friends, "TUTORIAL.SLIDE02_03"}, {Glyph::Flag, "TUTORIAL.SLIDE02_04"}}}},
    {"TUTORIAL.SLIDE03.HEADER2",
     {{{Glyph::Medkit, "TUTORIAL.SLIDE03_11"}, {Glyph::Vest, "TUTORIAL.SLIDE03_12"},
       {Glyph::Helmet, "TUTORIAL.SLIDE03_13"}, {Glyph::Parachute, "TUTORIAL.SLIDE03_14"}}}}};
// clang-format on

Ui<> AddBriefingSlide(const UiNode& panel, const BriefingSlide& content) {
    const auto slide = panel.Group("Slide").Fill(16);
    // The side insets of 64 keep the title clear of the Previous and Next buttons in the panel's
    // top corners.
    Localized(slide.Text("Title", content.titleKey, TextStyle::Heading)).Top(56, {64, 0}).Align(Anchor::Centre);
    const auto tips = slide.Column("Tips", 8).Fill({0, 68, 0, 0});
    for (const BriefingTip& tip : content.tips) {
        // The flexible cards share the height below the title evenly, whatever the length of their
        // text.
        const auto card = tips.Card("Tip", theme::kCard.WithAlpha(0.75f)).Flex();
        card.Icon("Icon", tip.glyph, 40).At(Anchor::Left, {18, 0}).Tint(theme::kAccent);
        Localized(card.Text("Text", tip.key)).Fill({76, 4, 10, 4}).Wrapped();
    }
    return slide;
}

void AddBriefing(const UiNode& screen) {
    const auto panel = screen.Panel("Briefing").At(Anchor::Right, {theme::kMargin, 10}, {440, 460});
    auto& pager = panel.Add<UI::BrifingScreen>();
    for (const BriefingSlide& slide : kBriefing)
        pager.m_arSlides.push_back(AddBriefingSlide(panel, slide).Hidden());
    // Every slide is created hidden, so the first has to be switched on by hand. This relies on
    // the table having at least one slide.
    pager.m_arSlides.front()->SetActive(true);
    panel.IconButton("Previous", Glyph::Back)
        .At(Anchor::TopLeft, vec2(16))
        .OnClick(&pager, &UI::BrifingScreen::OnPressPrev);
    panel.IconButton("Next", Glyph::Next)
        .At(Anchor::TopRight, vec2(16))
        .OnClick(&pager, &UI::BrifingScreen::OnPressNext);
}

void AddSearchStatus(const UiNode& screen, Lobby& lobby) {
    const auto panel = screen.Panel("Search").At(Anchor::TopLeft, vec2(theme::kMargin), {440, 128});
    panel.Spinner("Spinner", 72).At(Anchor::Left, {24, 0}).Tint(theme::kAccent);
    Localized(panel.Text("Searching", "LOBBY.FIND_GAME", TextStyle::Heading))
        .Top(36, {120, 14, 16, 0})
        .Tint(theme::kMutedText);
    // Shows 00:00 until the lobby changes it through this handle.
    lobby.m_findGameTimer = panel.Text("Timer", "00:00", TextStyle::Display).Bottom(72, {120, 0, 16, 10});
}

} // namespace

void BuildMatchmakingScene() {
    AddFlightBackdrop({-13, -2});
    const Ui<> screen = MakeScreen("MatchmakingScreen");
    MatchmakingScreen search;
    search.lobby = screen.Add<Lobby>();
    AddSearchStatus(screen, *search.lobby);
    AddBriefing(screen);

    // Shares the bottom edge and the height of 72 with the social bar. Its left inset of 360 must
    // stay larger than the margin plus the bar's 324.
    const auto hint = screen.Panel("Hint").Bottom(72, {360, 0, theme::kMargin, theme::kMargin});
    hint.Icon("Icon", Glyph::Info).At(Anchor::Left, {20, 0}).Tint(theme::kBlue);
    Localized(hint.Text("Text", "HINT01")).Fill({68, 4, 16, 4}).Wrapped();
    screen.IconButton("Options", Glyph::Gear).At(Anchor::TopRight, vec2(theme::kMargin)).Add<OptionsBtn>().m_options =
        OptionsTemplate();

    search.socialBar = screen.Row("SocialBar").At(Anchor::BottomLeft, vec2(theme::kMargin), {324, 72});
    // Created after the other controls, so that dialogs open on top of them.
    search.dialogs = screen.Group("Dialogs");
    AddSocialPages(search);
}

} // namespace qv::content
