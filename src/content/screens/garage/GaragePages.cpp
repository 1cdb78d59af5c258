/*
 * Assembles the garage's pages and holds the small builders that they share, such as the page
 * frame, the back button, menu entries, prices and the shine behind an item. AddGaragePages calls
 * one builder for each part of the garage, and its order is also the order in which their menu
 * entries are created. The helpers only build and wire widgets; what is shown later is up to the
 * screen and the views that receive them.
 */
#include "content/screens/garage/GaragePages.h"

#include "content/screens/garage/GarageParts.h"
#include "content/ui/Painter.h"
#include "platform/animation/Animator.h"

namespace qv::content {
namespace {

void PaintRays(Painter& p) {
    const vec2 centre{64, 64};
    for (int ray = 0; ray < 12; ++ray) {
        const float angle = float(ray) * 30;
        // Twelve rays, one every 30 degrees and each 14 wide, leave gaps of 16 between them.
        p.Polygon({centre, Painter::OnCircle(centre, 64, angle - 7), Painter::OnCircle(centre, 64, angle + 7)});
    }
    // The ring's radius of 80 lies beyond the rays' 64, so its soft edge wears away their outer
    // ends and they fade out.
    p.Erase().Feather(40).Ring(centre, 80, 72);
}

} // namespace

void AddGaragePages(const MainScreen& main) {
    AddOutfitPages(main);
    AddWeaponSetupPage(main);
    AddArsenalPage(main);
    AddCupGame(main);
    AddConsumablesPanel(main);
    AddRatePrompt(main);
    AddPromoBanners(main);
    AddGiftBox(main);
}

UiPage AddStagePage(const MainScreen& main, std::string name, std::string_view title) {
    const UiPage page = main.pages.Page(std::move(name), title, false);
    // A page starts hidden, so the caller has to hand its root to the screen, which can then show
    // it.
    page.root.Hidden();
    Translated(page.title);
    main.AddWallet(page.corner);
    return page;
}

void LeadBack(const MainScreen& main, const Ui<Button>& button) {
    // Added after the handlers that the button already has, so callers attach their own clean-up
    // first.
    button.OnClick(main.screen.Get(), &SelectCharacterScreen::OnPressBack);
}

Ui<Button> AddMenuEntry(const MainScreen& main, std::string name, Glyph glyph, std::string_view caption) {
    return Translated(main.MenuButton(std::move(name), glyph, caption));
}

Ui<Label> AddPrice(const UiNode& parent, Price price) {
    return parent.Price("Price", price.inMoney ? Currency::Money : Currency::Gold, std::to_string(price.amount));
}

BuyButton AddBuyButton(const UiNode& parent) {
    BuyButton buy;
    buy.button = parent.Button("Buy", "", Look::Positive);
    const auto row = buy.button.Row("Offer", 8).Align(Anchor::Centre);
    Translated(row.Text("Caption", "COMMON.BUY", TextStyle::Heading)).AutoWidth().Shadowed();
    // Both currency icons are made and the amount is empty; whoever takes the result must fill in
    // the amount and leave just the fitting icon visible.
    buy.goldsIcon = row.Icon("Golds", Glyph::Gold, 36);
    buy.moneyIcon = row.Icon("Money", Glyph::Money, 36);
    buy.amount = row.Text("Amount", {}, TextStyle::Heading).AutoWidth().Shadowed();
    return buy;
}

Ui<Image> AddChosenFrame(const UiNode& tile) {
    return tile.Shape("Chosen", theme::RoundedOutline(12, 4), theme::kAccent);
}

Ui<> AddRays(const UiNode& parent, float size, Color color) {
    const auto place = parent.Group("Shine").Size(size, size);
    place.Shape("Glow", theme::Glow(), color);
    place.Shape("Rays", Paint({128, 128}, PaintRays), color);
    auto turn = std::make_shared<AnimationClip>(24.0f);
    // The track finds the shape by its name, so the glow stays still. A full turn in 24 seconds is
    // 15 degrees a second, and it ends where it began, so repeating shows no jump.
    turn->Rotate("Rays", {{0, {0, 0, 0}}, {1, {0, 0, -360}}});
    auto graph = std::make_shared<AnimationGraph>();
    graph->layers = {{.states = {{"Turn", turn, AnimationState::Always}}}};
    place.Add<Animator>().SetGraph(graph);
    return place;
}

} // namespace qv::content
