/*
 * Builds a page that shows the controls side by side, with texts in several scripts, and draws it
 * for a person to look at. The saved pictures are backed by checks a machine can make: nothing
 * overflows its place, a dialog darkens what lies behind it, a held button changes its edge, and
 * each glyph has a sensible amount of ink. The page is put together by three builder functions,
 * one for each panel, from the same controls the game's screens use.
 */
#include "content/ui/Ui.h"
#include "platform/core/Screen.h"
#include "support/GraphicsTest.h"
#include "support/UiDriver.h"

#include <algorithm>

namespace qv::content {
namespace {

void AddButtons(const UiNode& parent) {
    const auto column = parent.Column("Buttons", 10).Fill(16);
    column.Button("Battle", Glyph::Play, "TO BATTLE", Look::Primary).Height(80).FontSize(32);
    column.Button("Friends", Glyph::Friends, "Пригласить друзей в группу").Badge("News");
    column.Button("Buy", "", Look::Positive).Price("Cost", Currency::Gold, "1 250").Fill();
    const auto pair = column.Row("Pair").Height(56);
    pair.Button("Cancel", "Anuluj", Look::Quiet).Flex();
    pair.Button("Leave", "Opuść grę", Look::Danger).Flex();
    column.Button("Locked", Glyph::Lock, "Unavailable", Look::Primary)->SetInteractable(false);
    const auto icons = column.Row("Icons").Height(84);
    icons.IconButton("Options", Glyph::Gear);
    icons.IconButton("Chat", Glyph::Chat, Look::Secondary);
    icons.IconButton("Jump", Glyph::Jump, Look::Glass).Size(84, 84);
    icons.IconButton("Reload", Glyph::Reload, Look::Glass);
    icons.Spinner("Waiting");
    // Mixes size and colour tags, Polish letters, an emoji and a symbol in one line, so that one
    // label exercises the markup and several kinds of character together.
    column.Text("Feed", {}).Height(50)->SetMarkup("<size=40>You</size> <color=red> kills Żółć</color> 😀 ★");
    column.Text("Note", "Съешь же ещё этих мягких булок. Zażółć gęślą jaźń.", TextStyle::Caption).AutoHeight();
}

void AddInputs(const UiNode& parent) {
    const auto column = parent.Column("Inputs", 10).Fill(16);
    column.Text("Heading", "Options", TextStyle::Heading);
    column.Divider();
    column.Toggle("Private", "Private game")->SetOn(true);
    column.Toggle("Auto", "Auto attack");
    column.Slider("Sense")->SetValue(0.6f);
    column.Field("Name", "Enter your name");
    column.Field("Clan")->SetText("Night Owls");
    column.Dropdown("Quality", {"Best", "Good", "Fastest"});
    column.Bar("Health", theme::kGood)->SetFillAmount(0.7f);
    column.Bar("Experience", theme::kBlue).Height(24)->SetFillAmount(0.3f);
}

void AddRanking(const UiNode& parent) {
    const auto tabs = parent.Row("Tabs", 8).Top(52, 16);
    // One tab is disabled and the other is not, so both states can be compared in the picture.
    tabs.Tab("Week", "This week").Flex()->SetInteractable(false);
    tabs.Tab("Ever", "All time").Flex();
    const auto list = parent.List("Ranking").Fill({16, 80, 4, 16});
    for (int place = 1; place <= 20; ++place) {
        const auto row = list.Card("Row").Height(60).Row("Cells").Padding({14, 0});
        row.Icon("Rank", place == 1 ? Glyph::Crown : Glyph::Person).Tint(place == 1 ? theme::kGold : theme::kMutedText);
        row.Text("Name", fmt::format("Player {}", place), TextStyle::Strong).Flex();
        // Whole-number division gives prizes of differing length, 900 for the first place and 45
        // for the twentieth. FitContent lets each take the width it needs, and the flexible name
        // fills the rest.
        row.Price("Prize", Currency::Money, std::to_string(900 / place)).FitContent();
    }
}

struct GalleryTest : GraphicsTest {
    void BuildPage() {
        const UiPage page = screen.Page("Gallery", "Gallery");
        page.corner.Price("Golds", Currency::Gold, "12 400");
        page.corner.Price("Money", Currency::Money, "85");
        page.corner.IconButton("More", Glyph::Plus, Look::Positive);
        const auto panels = page.body.Row("Panels", 16);
        panels->stretchesAcross = true;
        // The builders share one signature, so the loop can treat them as values and give each a
        // panel of its own.
        for (const auto fill : {AddButtons, AddInputs, AddRanking})
            fill(panels.Panel("Panel").Flex());
    }

    Ui<> screen = MakeScreen("Screen");
    UiDriver ui{*this};
};

TEST_F(GalleryTest, EveryControlFitsFromFourThirdsToUltraWide) {
    BuildPage();
    // These are 16:9, 4:3 and 7:3. The page is built once before the loop, so it has to lay itself
    // out afresh for each new window.
    for (const ivec2& size : {ivec2(1280, 720), ivec2(1024, 768), ivec2(2100, 900)}) {
        OpenWindow(size);
        Shot(fmt::format("gallery-{}x{}", size.x, size.y));
        EXPECT_EQ(ui.Overflows(), "");
    }
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(GalleryTest, ADialogDimsThePageAndAPressedButtonSinks) {
    BuildPage();
    // Taken before the dialog exists, as the measure for the same pixel later. A brightness of 120
    // would have to fall below 60.
    const int undimmed = Brightness(DrawFrame().At(640, 630));
    const UiDialog dialog = screen.Dialog("Create", "Create a game", {600, 420});
    const auto form = dialog.body.Column("Form");
    form.Text("Help", "Choose a map, and a password if only friends may join.").AutoHeight().Align(Anchor::Centre);
    form.Dropdown("Map", {"Harbour", "Canyon", "Old town"});
    form.Field("Password", "Password");
    dialog.buttons.Button("No", "Cancel", Look::Quiet).Height(64);
    const auto create = dialog.buttons.Button("Yes", "Create", Look::Primary).Height(64);
    ui.Type("Password", "secret");
    const Bitmap raised = Shot("gallery-dialog");
    EXPECT_LT(Brightness(raised.At(640, 630)), undimmed / 2);

    // A point 30 in from the button's right side and 2 below its top, since y grows upwards. It is
    // fixed before the press, so both pictures are read at the same pixel even if the button
    // moves.
    const ivec2 topEdge(create.Area().ScreenRect().max - vec2(30, 2));
    // Hold leaves the button down while the frame is drawn; it has to be released before the
    // driver can press anything else.
    ui.Hold("Yes");
    EXPECT_LT(Brightness(DrawFrame().At(topEdge.x, topEdge.y)), Brightness(raised.At(topEdge.x, topEdge.y)) / 2);
    ui.Release();
    ui.Press("Map");
    Shot("gallery-dropdown");
}

TEST_F(GalleryTest, EveryGlyphIsNeitherBlankNorSolid) {
    const auto grid = screen.Backdrop("Glyphs").Grid("Grid", {96, 96}, 0, 10).Padding(8);
    for (int index = 0; index < int(Glyph::Count); ++index) {
        grid.Group("Cell").Icon("Glyph", Glyph(index), 72);
        const Bitmap bitmap = GlyphSprite(Glyph(index))->Rasterise({20, 20});
        // Of the 400 pixels, 31 to 319 must be more than half opaque, roughly 8 to 80 percent. An
        // empty glyph falls below that and a filled square goes above it.
        const auto inked = std::ranges::count_if(bitmap.Pixels(), [](Color32 pixel) { return pixel.a > 127; });
        EXPECT_TRUE(inked > 30 && inked < 320) << index;
    }
    // Comes after the loop, when the grid holds all the glyphs, and puts them into one picture.
    Shot("gallery-glyphs");
}

} // namespace
} // namespace qv::content
