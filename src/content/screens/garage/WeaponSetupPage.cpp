/*
 * Builds the page where weapons and gear are put into slots. Eight slot cards flank the model, and
 * a carousel with a stats panel, hidden at first, lies over them for choosing what goes into a
 * slot. SetupWeapons ties the two together: it holds the cards' fade, the carousel, the camera
 * shift and the pivot that dragging turns. SelectSlotWeapon runs the carousel and has a handle to
 * WeaponInfo, which fills the stats and handles buying.
 */
#include "content/screens/garage/GarageParts.h"
#include "platform/graphics/Camera.h"
#include "ui/battle/controls/DragControls.h"
#include "ui/lobby/garage/SelectSlotWeapon.h"
#include "ui/lobby/garage/SetupWeapons.h"
#include "ui/lobby/shop/WeaponInfo.h"

namespace qv::content {
namespace {

/// Narrow enough for one notch of the wheel to reach the next.
constexpr float kCarouselItemWidth = 156;
// The strip's window is inset by 12 above and below, so an item is 148 - 24 = 124 high. The stats
// panel also ends above this height.
constexpr float kCarouselHeight = 148;
constexpr float kWeaponPanelWidth = 400;

// The slot type gives the card its name, so each type may be used once. The icon and the name
// start empty and are reached through the handles in the slot component.
void AddSlotCard(const UiNode& column, ESlotType type, std::string_view caption) {
    const auto card = column.Button(fmt::format("Slot{}", int(type)), "", Look::Card).Height(116).Tint(theme::kPanel);
    auto& slot = card.Add<MechSetup::WeaponSlot>();
    card.OnClick(&slot, &MechSetup::WeaponSlot::OnPressChange);
    slot.m_slotType = type;
    // WeaponSlot here is a different class from the nested MechSetup::WeaponSlot added to the
    // card. It maps the place on the character to the kind of weapon that fits there.
    slot.m_weaponSlotType = WeaponSlot::GetWeaponSlotType(type);
    slot.m_icon = card.Card("Picture", theme::kSlate, 9).Left(164, 8).Icon("Icon").Fill(4);
    // The picture ends at 8 + 164 = 172, so the texts begin 14 to the right of it.
    const auto texts = card.Group("Texts").Fill({186, 14, 10, 14});
    Translated(texts.Text("Caption", caption, TextStyle::Caption)).Top(26);
    slot.m_name = texts.Text("Name", {}, TextStyle::Strong).Fill({0, 28, 0, 0}).Wrapped().Align(Anchor::TopLeft);
    texts.Icon("Change", Glyph::Swap, 22).At(Anchor::BottomRight, {2, -2}).Tint(theme::kAccent);
}

Utils::UiAnim::AnimFade& AddSlotCards(const UiNode& parent) {
    constexpr float kWidth = 364;
    const auto panel = FadingIn(parent.Fader("Slots"));
    const auto left = panel.Column("Arms").Left(kWidth).Align(Anchor::Left);
    AddSlotCard(left, ESlotType::AUTO1, "WEAPONS.SLOT_AUTO1");
    AddSlotCard(left, ESlotType::AUTO2, "WEAPONS.SLOT_AUTO2");
    AddSlotCard(left, ESlotType::PISTOL, "WEAPONS.SLOT_PISTOL");
    AddSlotCard(left, ESlotType::MELEE, "WEAPONS.SLOT_MELEE");
    const auto right = panel.Column("Gear").Right(kWidth).Align(Anchor::Left);
    AddSlotCard(right, ESlotType::GRENADE, "WEAPONS.SLOT_GRENADE");
    AddSlotCard(right, ESlotType::ARMOR_BODY, "WEAPONS.SLOT_ARMOR_BODY");
    AddSlotCard(right, ESlotType::ARMOR_HEAD, "WEAPONS.SLOT_ARMOR_HEAD");
    AddSlotCard(right, ESlotType::ITEM, "WEAPONS.SLOT_ITEM");
    // Relies on FadingIn having put the AnimFade on the panel. SetupWeapons receives the fade, not
    // the panel itself.
    return panel.Find<Utils::UiAnim::AnimFade>();
}

// Called by the template for each new item. The given object itself becomes the button, so the
// item's component ends up on the template's root.
void BuildCarouselItem(SceneObject& root) {
    const auto button =
        UiNode::Becoming(root).Button({}, "", Look::Bare).Size(kCarouselItemWidth, kCarouselHeight - 24);
    auto& item = button.Add<WeaponsListItem>();
    button.OnClick(&item, &WeaponsListItem::OnPressToItem);
    // The strip has no spacing, so items follow each other at exactly kCarouselItemWidth. The
    // visible gap comes from this inset: 4 on each side makes the card 148 wide and leaves 8
    // between neighbours.
    const auto card = button.Card("Card").Fill({4, 0});
    const auto picture = card.Card("Picture", Color::Hex(0x7D97CF), 9).Fill({4, 4, 4, 34});
    item.m_icon = picture.Icon("Icon").Fill(2);
    item.m_name = card.Text("Name", {}, TextStyle::Strong).FontSize(18).Bottom(30, {6, 3}).Align(Anchor::Centre);
}

void AddCarouselStrip(const UiNode& parent, SelectSlotWeapon& carousel) {
    const auto window = parent.Panel("Strip").Bottom(kCarouselHeight).Clip("Window").Fill(12);
    // Both anchors are at the middle, and the inset of -78 on each side widens the node to 156,
    // one item, at full height. The list and the frame share this so that they line up.
    const auto placeInMiddle = [](const Ui<>& node) { node.Span({0.5f, 0}, {0.5f, 1}, {-kCarouselItemWidth / 2, 0}); };
    const auto list = window.Strip("List", 0);
    placeInMiddle(Ui<>(list.Object()));
    // The items show, and can be dragged, beyond the one place that the list itself covers.
    list.Find<Mask>().SetEnabled(false);
    // Stops the layout from sizing the content to its items.
    list.Find<Layout>().fitsContent = false;
    // Added to the window after the list, so the frame is drawn over the items and stays in place
    // while they slide beneath it.
    placeInMiddle(AddChosenFrame(window));
    carousel.m_list = list;
    carousel.m_content = list.Inside();
    // Only the recipe for an item is stored here. No item is built with the page.
    carousel.m_itemPref = {"CarouselItem", BuildCarouselItem};
}

// Each line is recorded as its type, its row and its value label, so WeaponInfo can find a line by
// type and handle the row as a whole. A new stat needs only another addLine call here.
void AddStatLines(const UiNode& column, WeaponInfo& info) {
    const auto addLine = [&](ParamInfo::EParamType type, std::string name, Glyph glyph, std::string_view caption) {
        const auto line = column.Row(std::move(name), 10).Height(32);
        line.Icon("Icon", glyph, 22).Tint(theme::kAccent);
        Translated(line.Text("Caption", caption)).FontSize(20).Tint(theme::kMutedText).Flex();
        info.m_params.push_back(
            {type, line, line.Text("Value", {}, TextStyle::Strong).Width(124).Align(Anchor::Right)});
    };
    using enum ParamInfo::EParamType;
    addLine(DAMAGE, "Damage", Glyph::Skull, "WEAPONS.DAMAGE");
    addLine(ATTACK_SPEED, "AttackSpeed", Glyph::Bolt, "WEAPONS.ATTACK_SPEED");
    addLine(RANGE, "Range", Glyph::Scope, "WEAPONS.RANGE");
    addLine(BULLETS_COUNT, "Magazine", Glyph::Bullet, "WEAPONS.MAGAZINE");
    addLine(RELOAD_TIME, "Reload", Glyph::Reload, "WEAPONS.RELOAD");
    addLine(AOE, "Blast", Glyph::Grenade, "WEAPONS.BLAST");
}

void AddWeaponPanel(const MainScreen& main, const UiNode& parent, SetupWeapons& setup, SelectSlotWeapon& carousel) {
    const auto panel = parent.Panel("WeaponInfo").Right(kWeaponPanelWidth, {0, 0, 0, kCarouselHeight + theme::kGap});
    auto& info = panel.Add<WeaponInfo>();
    info.m_root = main.screen;
    carousel.m_infoView = info;
    // The lower inset of 88 keeps the text clear of the choice area, which takes 64 + 16 = 80.
    const auto column = panel.Column("Column", 4).Fill({20, 16, 20, 88});
    const auto heading = column.Row("Heading").Height(92);
    info.m_icon = heading.Card("Picture", theme::kSlate, 9).Size(164, 84).Icon("Icon").Fill(2);
    info.m_name = heading.Text("Name", {}, TextStyle::Heading).Height(84).Wrapped().Flex();
    AddStatLines(column, info);
    info.m_infoText = column.Text("Description", {}, TextStyle::Caption).AutoHeight();

    const auto place = panel.Group("Choice").Bottom(64, 16);
    const auto notOwned = place.Card("NotOwned", theme::kWell).Fill({2, 8, 2, 2});
    notOwned.Icon("Icon", Glyph::Lock, 26).At(Anchor::Left, {16, 0}).Tint(theme::kMutedText);
    Translated(notOwned.Text("Text", "WEAPONS.FIND_IN_BATTLE", TextStyle::Strong))
        .Fill({48, 0})
        .Align(Anchor::Centre)
        .Tint(theme::kMutedText);
    carousel.m_info = notOwned;
    // Two handlers are bound: the carousel's OnPressClose first, then the setup's handler that
    // closes the slot dialog. The Back button in the carousel's header leaves out OnPressClose, so
    // the two ways out differ.
    carousel.m_selectBtn = Translated(place.Button("Select", "COMMON.SELECT", Look::Primary))
                               .Fill()
                               .OnClick(&carousel, &SelectSlotWeapon::OnPressClose)
                               .OnClick(&setup, &SetupWeapons::OnCloseChangeSlotDlg);
    // What is for sale covers the notice.
    const BuyButton buy = AddBuyButton(place);
    info.m_buyBtn = buy.button.Fill().OnClick(&info, &WeaponInfo::OnPressTryBuy);
    info.m_price = buy.amount;
    info.m_iconSoftPrice = buy.goldsIcon;
    info.m_iconHardPrice = buy.moneyIcon;
}

/// Slides the camera, so that the model clears the carousel and the stats.
Utils::UiAnim::AnimPos& AddViewShift(const MainStage& stage) {
    // The camera's object must have a parent, as it is dereferenced unchecked. The animation moves
    // that parent and leaves the camera's own transform alone.
    SceneObject& rig = *stage.camera->Object().Parent();
    auto& shift = rig.Add<Utils::UiAnim::AnimPos>();
    // The target is the rig's position at build time plus the offset, placed under the stage root.
    // The rig must therefore be measured in the same space as the root's children, or the camera
    // would slide to the wrong spot.
    shift.m_target = stage.root->AddChild("CarouselView", rig.LocalPosition() + vec3(1, -0.2f, 0));
    shift.m_animTime = 0.2f;
    return shift;
}

} // namespace

void AddWeaponSetupPage(const MainScreen& main) {
    constexpr std::string_view title = "WEAPONS.TITLE";
    const UiPage page = AddStagePage(main, "WeaponsPage", title);
    AddMenuEntry(main, "Weapons", Glyph::Gun, title)
        .OnClick(main.screen.Get(), &SelectCharacterScreen::OnPressOpenBuyWeapons);
    main.screen->m_weaponsPage = page.root;
    LeadBack(main, page.back);

    auto& setup = page.root.Add<SetupWeapons>();
    setup.m_selectCharScreen = main.screen;
    setup.m_mechView = AddViewShift(main.stage);
    setup.m_buttonsPanel = page.back;
    setup.m_pivot = main.stage.root->AddChild("WeaponSetupPivot");
    // Half turned, so that what hangs on the back shows too.
    setup.m_pivot->SetLocalEuler({0, 135, 0});
    // Added to the body before the slot cards, so they lie above it and still get their presses.
    // The drag turns the same pivot that SetupWeapons holds.
    page.body.TouchArea("TurnArea").Add<Utils::DragRotator>().m_rotateTarget = setup.m_pivot;
    setup.m_slotRoot = AddSlotCards(page.body);

    // Sits on the page's root after the header and body, so it covers both, including the page's
    // back button. That is why it brings a header and a Back of its own.
    const auto picker = FadingIn(page.root.Fader("Carousel")).Hidden();
    auto& carousel = picker.Add<SelectSlotWeapon>();
    setup.m_selectWeapon = carousel;
    picker.Group("Header")
        .Top(theme::kHeaderHeight)
        .IconButton("Back", Glyph::Back, Look::Secondary)
        .At(Anchor::Left, {theme::kMargin, 0}, page.back.Area().Size())
        .OnClick(&setup, &SetupWeapons::OnCloseChangeSlotDlg)
        .OnClick(&setup, &SetupWeapons::OnPressBackFromSlot);
    const auto body =
        picker.Group("Body").Fill({theme::kMargin, theme::kHeaderHeight + 16, theme::kMargin, theme::kMargin});
    AddCarouselStrip(body, carousel);
    AddWeaponPanel(main, body, setup, carousel);
}

} // namespace qv::content
