/*
 * Builds the widgets that sell or give something in the lobby: the consumables in the tray, the
 * promotional banners, the rating prompt and the gift dialog. The builders lay out widgets and
 * attach the components that run them, wired up through the handles and click callbacks set here.
 * Names and prices come from the goods tables and are read once, while the widgets are built. A
 * consumable or vehicle that cannot be priced loses its tile or banner, and the rest of the screen
 * is still built.
 */
#include "content/models/Icons.h"
#include "content/screens/garage/GarageParts.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Painter.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "ui/lobby/shop/EquipToBattle.h"
#include "ui/lobby/shop/PromoBanners.h"
#include "ui/lobby/shop/RateUsDlg.h"
#include "ui/lobby/shop/RewardDlg.h"

namespace qv::content {
namespace {

/// Returns the tile.
Ui<Button> AddConsumableTile(const UiNode& row, std::string name, Glyph glyph, EquipToBattle::Consumable& consumable) {
    // The icon and price handles are filled before the cost is looked up, so they are set even for
    // a tile that ends up hidden. Callers can therefore bind a click or add a count to whatever
    // comes back.
    const auto tile = row.Button(std::move(name), "", Look::Card).Height(58).Flex().Tint(theme::kSlate.Shaded(1.15f));
    consumable.icon = tile.Icon("Icon", glyph).At(Anchor::Left, {-12, 0}, {76, 40});
    // Seen once the price no longer covers it.
    const auto held = tile.Group("Held").Right(70, 4);
    // Takes the same rectangle as the held group. The later sibling is drawn on top, so these two
    // must stay in this order.
    const auto price = tile.Card("Offer", theme::kGood.Shaded(0.75f), 9).Right(70, 4);
    consumable.price = price;
    held.Icon("Check", Glyph::Check, 22).At(Anchor::Right, {6, 0}).Tint(theme::kGood);
    // The lobby may have sent a weapon table without this row, or with a row that has no price: then there is nothing
    // to sell, and the tile is left out.
    const std::optional<Price> cost = Goods::Weapon(consumable.weaponId).Cost();
    if (!cost)
        return tile.Hidden();
    const auto amount = AddPrice(price, *cost).FontSize(18).Fill();
    // AddPrice makes the icon and the layout itself, so they are looked up on its label and
    // tightened to fit the 70-wide card.
    amount.Find<Image>().Area().SetSize({22, 22});
    amount.Find<StackLayout>().spacing = 3;
    return tile;
}

// Starts empty and spans 36 to 74 from the tile's right edge, inside the strip of the offer (4 to
// 74). It is added after the offer and so is not covered by it: text set while the offer is up
// would show over the price.
Ui<Label> AddHeldCount(const UiNode& tile) {
    return tile.Text("Count", {}, TextStyle::Heading).Right(38, {36, 0}).Align(Anchor::Right);
}

struct Campaign {
    // Used both as the name of the banner's widget and as its m_enableKey, so a rename changes
    // both.
    const char* key;
    int vehicleId;
    Color color;
};

constexpr Campaign kCampaigns[] = {{"Promo_Ninja", 18, Color::Hex(0xD9483B)},
                                   {"Promo_Knight", 38, Color::Hex(0x7C4DC4)},
                                   {"Promo_Pirate", 42, Color::Hex(0x1E9AA8)}};

/// What a banner shows of its vehicle.
struct Advert {
    std::string name;
    Price price;
};

/// Nothing when the vehicle has no row, or its row lacks the name or a price: then there is no banner.
std::optional<Advert> AdvertOf(const Campaign& campaign) {
    const Goods goods = Goods::Vehicle(campaign.vehicleId);
    std::string name = goods.Name();
    const std::optional<Price> price = goods.Cost();
    if (name.empty() || !price)
        return std::nullopt;
    return Advert{std::move(name), *price};
}

PromoBanner& AddBanner(const UiNode& parent, const Campaign& campaign, const Advert& advert) {
    // The whole card is the button. The "Open" face further down is only a painted shape inside
    // it.
    const auto card = parent.Button(campaign.key, "", Look::Card).Size(820, 420).Tint(campaign.color).Hidden();
    auto& banner = card.Add<PromoBanner>();
    banner.m_enableKey = campaign.key;
    banner.m_tankId = campaign.vehicleId;
    banner.m_maxShowCount = 2;
    banner.m_maxShowDelay = 3;

    // The rays are 560 across in a window that is 412 high, so this clip is what keeps them inside
    // the card.
    const auto art = card.Clip("Window").Fill(4).Group("Art").Left(420);
    AddRays(art, 560, kWhite.WithAlpha(0.4f));
    art.Icon("Outfit", OutfitIcon(campaign.vehicleId)).At(Anchor::Bottom, {}, {380, 380});
    card.Shape("Rim", theme::RoundedOutline(12, 4), theme::kGold);
    card.IconButton("Close", Glyph::Close, Look::Bare).At(Anchor::TopRight, {8, 8});

    const auto texts = card.Column("Texts", 10).Fill({430, 60, 36, 36}).Align(Anchor::Centre);
    Localized(texts.Text("OnlyNow", "SALEROOM.ONLY_NOW", TextStyle::Title))
        .Align(Anchor::Centre)
        .Tint(theme::kGold)
        .Shadowed();
    texts.Text("Name", advert.name, TextStyle::Display).Align(Anchor::Centre).Shadowed();
    AddPrice(texts, advert.price).FontSize(34).Height(64);
    Localized(texts.Shape("Open", theme::ButtonFace(false), theme::kAccent)
                  .Height(72)
                  .Text("Label", "BUTTON.OPEN", TextStyle::Title))
        .Fill({12, 0, 12, theme::kButtonLip})
        .Align(Anchor::Centre)
        .Shadowed();
    return banner;
}

constexpr Color kWrapping = Color::Hex(0xE03E36);

// Must match the 160 by 124 picture size given in AddGiftBox. The ribbon runs from 64 to 96,
// centred on 80, and the dark band along the top reads as the lid's shadow.
void PaintGiftBody(Painter& p) {
    p.Ink(kWrapping, kWrapping.Shaded(0.75f)).Box({0, 0}, {160, 124}, 10);
    p.Ink(theme::kGold, theme::kAccent).Box({64, 0}, {96, 124}).Ink(kBlack.WithAlpha(0.2f)).Box({0, 0}, {160, 16});
}

// Drawn on 184 by 92 with y pointing down: the bow is at the top and the lid's face reaches from
// 50 to the lower edge. The loops sit 24 to either side of the centre at 92.
void PaintGiftLid(Painter& p) {
    p.Ink(theme::kGold).Ring({68, 30}, 20, 12).Ring({116, 30}, 20, 12);
    p.Ink(Color::Hex(0xFF5A4F)).Box({0, 50}, {184, 92}, 9).Ink(theme::kGold).Box({74, 38}, {110, 92}, 4);
}

// The clips address widgets by the names "Parcel" and "Lid", which must match those in AddGiftBox.
// "Open" has a trigger, while the condition on "Wait" keeps the idle rocking from coming back once
// the box is opening.
std::shared_ptr<const AnimationGraph> GiftAnimations() {
    auto wait = std::make_shared<AnimationClip>(1.6f);
    wait->Rotate("Parcel", {{0, {0, 0, -3}}, {0.5f, {0, 0, 3}}});
    auto open = std::make_shared<AnimationClip>(1.1f, AnimationClip::Hold);
    AnimationClip::Curve shake;
    // Swings to alternating sides, wider each time: i = 1 gives 2 at 0.08, i = 2 gives -4 at 0.16,
    // and i = 7 gives 14 at 0.56. The extra key at 0.66 sets the parcel upright.
    for (int i = 0; i < 8; ++i)
        shake.push_back({float(i) * 0.08f, {0, 0, float(i % 2 ? i : -i) * 2}});
    shake.push_back({0.66f, vec3(0)});
    open->Rotate("Parcel", shake).Scale("Parcel", {{0, vec3(1)}, {0.64f, {1.15f, 0.88f, 1}}, {0.8f, {1, 1.1f, 1}}});
    // The lid takes off at 0.66, the key where the shaking ends, so the two times must be changed
    // together.
    open->Move("Lid", {{0.66f, vec3(0)}, {1, {70, 70, 0}}}).Rotate("Lid", {{0.66f, vec3(0)}, {1, {0, 0, -35}}});

    AnimationLayer layer;
    layer.states.push_back({.name = "Open", .clip = open, .trigger = "open", .playsOut = true});
    layer.states.push_back({"Wait", wait, [](const Animator& a) { return a.CurrentState() != "Open"; }});
    return std::make_shared<AnimationGraph>(AnimationGraph{{layer}});
}

} // namespace

void AddConsumablesPanel(const MainScreen& main) {
    const auto panel = main.tray.Panel("Consumables").Size(532, 100);
    auto& equip = panel.Add<EquipToBattle>();
    equip.m_root = main.screen;
    equip.m_message = panel.Text("Message", {}, TextStyle::Strong).FontSize(20).Top(30, {12, 3}).Align(Anchor::Centre);
    const auto row = panel.Row("Tiles", 6).Bottom(58, 8);
    equip.m_helmet.count = AddHeldCount(
        AddConsumableTile(row, "Helmet", Glyph::Helmet, equip.m_helmet).OnClick(&equip, &EquipToBattle::OnBuyHelmet));
    equip.m_armor.count = AddHeldCount(
        AddConsumableTile(row, "Armor", Glyph::Vest, equip.m_armor).OnClick(&equip, &EquipToBattle::OnBuyArmor));
    equip.m_heal.count = AddHeldCount(
        AddConsumableTile(row, "Heal", Glyph::Medkit, equip.m_heal).OnClick(&equip, &EquipToBattle::OnBuyHeal));
    // The mine gets no count label, so m_mine.count is not set here.
    AddConsumableTile(row, "Mine", Glyph::Grenade, equip.m_mine).OnClick(&equip, &EquipToBattle::OnBuyMine);
}

void AddPromoBanners(const MainScreen& main) {
    const auto root = main.popups.Group("Banners");
    auto& manager = root.Add<PromoBannersManager>();
    manager.m_root = main.screen;
    // Added before the banners, so that it lies behind them.
    manager.m_bg = root.TouchArea("BannerBackdrop").Tint(theme::kScrim).Hidden();
    // Campaigns without an advert are skipped, so an index in m_banners need not match kCampaigns:
    // without a row for 38, entry 1 is the banner of 42.
    for (const Campaign& campaign : kCampaigns)
        if (const std::optional<Advert> advert = AdvertOf(campaign))
            manager.m_banners.emplace_back(AddBanner(root, campaign, *advert));
}

void AddRatePrompt(const MainScreen& main) {
    constexpr int kStars = 5;
    const UiDialog dialog = main.dialogs.Dialog("RatePrompt", "MAIN.RATE_TITLE", {660, 330});
    Translated(dialog.title);
    auto& prompt = FadingIn(dialog.root).Hidden().Add<RateUsDlg>();
    main.screen->m_rateUsDlg = dialog.root;
    dialog.close.Hides(dialog.root);
    const auto body = dialog.body.Fill(UiDialog::kWithoutButtons);
    Translated(body.Text("Question", "MAIN.RATE_QUESTION")).FontSize(26).Top(64).Align(Anchor::Centre);
    const auto stars = body.Row("Stars", 8).Bottom(140).Align(Anchor::Centre);
    for (int count = 1; count <= kStars; ++count) {
        const auto star = stars.Button(fmt::format("Star{}", count), "", Look::Bare).Size(108, 108);
        star.Icon("Icon", Glyph::Star).Fill(4).Tint(theme::kGold);
        // Stars 1 to 4 share a handler that is not told which one was pressed. Only the fifth goes
        // to OnPressRate5.
        star.OnClick(&prompt, count == kStars ? &RateUsDlg::OnPressRate5 : &RateUsDlg::OnPressRate14);
    }
}

void AddGiftBox(const MainScreen& main) {
    const UiDialog dialog = main.popups.Dialog("GiftBox", "MAIN.GIFT", {560, 520});
    Translated(dialog.title);
    dialog.close.Hidden();
    auto& gift = FadingIn(dialog.root).Hidden().Add<RewardDlg>();
    // The watcher sits on the main page, not in the dialog, which starts hidden, and reaches it
    // through m_dialog.
    main.mainPage.Add<GiftWatcher>().m_dialog = gift;

    const auto box = dialog.body.Group("ClosedBox").Size(240, 240);
    const auto parcel = box.Group("Parcel").Size(240, 240);
    // The body's upper edge is at -48 + 62 = 14 and the lid's lower edge at 52 - 46 = 6, so the
    // lid overlaps the body by 8. Both are children of the parcel and shake with it.
    parcel.Shape("Body", Paint({160, 124}, PaintGiftBody)).At(Anchor::Centre, {0, -48}, {160, 124});
    parcel.Shape("Lid", Paint({184, 92}, PaintGiftLid)).At(Anchor::Centre, {0, 52}, {184, 92});
    gift.m_giftAnimation = box.Add<Animator>();
    gift.m_giftAnimation->SetGraph(GiftAnimations());

    const auto prize = dialog.body.Group("Prize");
    AddRays(prize, 360, theme::kGold.WithAlpha(0.5f));
    prize.Icon("Coin", Glyph::Gold, 150).At(Anchor::Centre, {0, 24});
    gift.m_goldsCount =
        prize.Text("Amount", {}, TextStyle::Display).Bottom(80, 16).Align(Anchor::Centre).Tint(theme::kGold).Shadowed();
    // The sound is tied to enabling, so showing the prize through m_openEffect also plays it.
    prize.Add<SoundSource>(GetSound(SoundId::Reward)).playOnEnable = true;
    gift.m_openEffect = prize.Hidden();

    gift.m_openBtn = Localized(dialog.buttons.Button("Open", "BUTTON.OPEN", Look::Primary))
                         .Height(64)
                         .OnClick(&gift, &RewardDlg::OnPressOpen);
    gift.m_closeDlgBtn =
        Localized(dialog.buttons.Button("Continue", "BUTTON.CONTINUE", Look::Primary)).Height(64).Hides(dialog.root);
}

} // namespace qv::content
