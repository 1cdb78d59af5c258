/*
 * Builds the signs for aiming and for damage, the bar of weapon slots with health and armour, and
 * the list of things to pick up. Sights and damage signs are handed to `BattleUi` through its
 * fields, while slots, health and pick-ups carry components of their own that are given their
 * child nodes here. Two tables describe the slots, and `AddSlot` builds the weapons and the armour
 * alike; its callers then adjust the result. Hit numbers are not built along with the rest:
 * `BattleUi` gets a builder for them.
 */
#include "content/hud/HudWeapons.h"

#include "content/sounds/Sounds.h"
#include "content/ui/Painter.h"
#include "ui/battle/hud/HitText.h"
#include "ui/battle/hud/PickUps.h"
#include "ui/battle/hud/Reticle.h"
#include "ui/battle/hud/WeaponSlots.h"
#include "ui/lobby/common/TextEffects.h"

namespace qv::content {
namespace {

constexpr Color kSightOutline = kBlack.WithAlpha(0.7f);
/// Light enough to show a dark weapon.
constexpr Color kSlotFace = theme::kSlate.Shaded(0.8f).WithAlpha(0.9f);
// The lens and the plates around it share this colour, so that they look like one piece.
constexpr Color kScopeBody = Color::Hex(0x05070C);
constexpr Color kBlood = Color::Hex(0xE01212);
// Also the limit in `AddSlot` below which a slot counts as a small one.
constexpr float kSlotHeight = 68;
// Three buttons of 64 with two gaps of 6 make 204, the height of the column in `AddPickUps`.
// Change them together.
constexpr int kPickUpPlaces = 3;

struct SlotLook {
    const char* name;
    ESlotType type;
    /// Shown until the slot has held a weapon.
    Glyph placeholder;
    float width;
    // Whether the weapon bar adds a drop button to the slot. The armour row does not read it.
    bool droppable;
};

// The widths add up to 576, and five gaps of 6 make 606, the width of the weapon bar. A new slot
// or another width needs that number changed as well.
constexpr SlotLook kHandSlots[] = {{"First weapon", ESlotType::AUTO1, Glyph::Gun, 124, true},
                                   {"Second weapon", ESlotType::AUTO2, Glyph::Gun, 124, true},
                                   {"Pistol", ESlotType::PISTOL, Glyph::Gun, 92, true},
                                   {"Melee", ESlotType::MELEE, Glyph::Wrench, 92, false},
                                   {"Grenade", ESlotType::GRENADE, Glyph::Grenade, 72, true},
                                   {"Item", ESlotType::ITEM, Glyph::Medkit, 72, true}};
constexpr SlotLook kArmourSlots[] = {{"Helmet", ESlotType::ARMOR_HEAD, Glyph::Helmet, 52, false},
                                     {"Vest", ESlotType::ARMOR_BODY, Glyph::Vest, 52, false}};

/// A white line that can be seen against sky and ground alike.
Ui<Image> AddSightLine(const UiNode& parent, vec2 size) {
    // The dark block is 2 larger each way than the white core, which leaves a rim of 1 all round:
    // a line of 3 by 10 lies on a block of 5 by 12.
    const auto outline = parent.Block("Line", kSightOutline).Size(size.x + 2, size.y + 2);
    outline.Block("Core", kWhite).Fill(1);
    return outline;
}

Ui<Image> AddRingGauge(const UiNode& parent, std::string name, float size, Color color) {
    const auto ring = parent.Shape(std::move(name), theme::Ring(0.1f), color).Size(size, size);
    ring->fillFrom = Image::FillFrom::Clockwise;
    // Starts empty, so the ring cannot be seen until something fills it.
    ring->SetFillAmount(0);
    return ring;
}

Ui<> AddReticle(const UiNode& parent) {
    constexpr float kTick = 10;
    const Ui<> group = parent.Group("Reticle");
    AddSightLine(group, {3, 3});
    // The ticks are anchored to the edges of this group, so resizing it moves them apart or
    // together without stretching them.
    const Ui<> spread = group.Group("Spread").Size(25, 25);
    // The offset of -8 pushes each tick outward over the edge: of its 12, rim included, 8 lie
    // outside the group and 4 inside.
    for (const Anchor side : {Anchor::Top, Anchor::Bottom})
        AddSightLine(spread, {3, kTick}).At(side, {0, -kTick + 2});
    for (const Anchor side : {Anchor::Left, Anchor::Right})
        AddSightLine(spread, {kTick, 3}).At(side, {-kTick + 2, 0});
    auto& reticle = group.Add<UI::Battle::Reticle>();
    reticle.m_reticle = spread;
    reticle.m_shootDelay = AddRingGauge(group, "Charge", 60, theme::kAccent);
    return group;
}

Ui<> AddScope(const UiNode& parent) {
    constexpr float kRadius = 350;
    // The plates reach a little under the lens, so that no seam opens at any scale.
    constexpr float kInner = kRadius - 2;
    const Ui<> scope = parent.Group("Scope");
    // The box goes past the canvas so that its own edge does not show, and the erased disc leaves
    // a thin frame. Drawn at 700, the hole's radius of 96 becomes 336.
    const SpritePtr lens = Paint({200, 200}, [](Painter& p) {
        p.Ink(kScopeBody).Box({-2, -2}, {202, 202}).Erase().Feather(2).Disc({100, 100}, 96);
    });
    scope.Shape("Lens", lens).Size(2 * kRadius, 2 * kRadius);
    // The four plates cover what the lens leaves free, whatever the screen's shape. Each side
    // plate runs from the screen's edge to 348 short of the centre: on a screen 1600 wide it is
    // 800 - 348 = 452 wide.
    scope.Block("Left", kScopeBody).Span({0, 0}, {0.5f, 1}, {0, 0, kInner, 0});
    scope.Block("Right", kScopeBody).Span({0.5f, 0}, {1, 1}, {kInner, 0, 0, 0});
    // The span has no width of its own at the middle of the screen; the negative insets widen it
    // by 350 on either side to the lens's 700.
    scope.Block("Top", kScopeBody).Span({0.5f, 0.5f}, {0.5f, 1}, {-kRadius, 0, -kRadius, kInner});
    scope.Block("Bottom", kScopeBody).Span({0.5f, 0}, {0.5f, 0.5f}, {-kRadius, kInner, -kRadius, 0});
    // One pass for each axis: `along` is the line's direction and `across` the other, so the same
    // sizes serve both. The first hair is 696 by 2, the second 2 by 696.
    for (const vec2& along : {vec2(1, 0), vec2(0, 1)}) {
        const vec2 across = 1.0f - along;
        scope.Block("Hair", kScopeBody).At(Anchor::Centre, {}, along * 2.0f * kInner + across * 2.0f);
        for (const float side : {-1.0f, 1.0f}) {
            // 150 long about 270, so a post runs from 195 to 345 and stays within the plates'
            // inner edge. The marks end at 144, well before it starts.
            scope.Block("Post", kScopeBody).At(Anchor::Centre, along * side * 270.0f, along * 150.0f + across * 6.0f);
            for (const float mark : {48.0f, 96.0f, 144.0f})
                scope.Block("Mark", kScopeBody).At(Anchor::Centre, along * side * mark, along * 2.0f + across * 14.0f);
        }
    }
    // Made last, so that it lies over the crossing of the hairs.
    scope.Shape("Dot", theme::Disc(), theme::kDanger).Size(6, 6);
    return scope;
}

/// A small texture, stretched: it has no edge to blur, and would crowd the widgets' atlas at full size.
SpritePtr Vignette() {
    return Sprite::Deferred([] {
        Painter painter({64, 64}, 64, 64);
        // Painted in white because `AddDamageSigns` tints it. The erased disc is wider than the
        // canvas, 35 against a half of 32, so the colour gathers in the corners, about 45 from the
        // centre.
        painter.Ink(kWhite.WithAlpha(0.75f)).Box({-2, -2}, {66, 66}).Erase().Feather(24).Disc({32, 32}, 35);
        return Texture::Create(painter.Finish());
    });
}

// Arc and arrowhead lie at the rim of a square canvas, about its centre. Turning the whole picture
// therefore carries the mark round the middle of the screen.
SpritePtr AttackerMark() {
    return Paint({120, 120},
                 [](Painter& p) { p.Arc({60, 60}, 49, 4, -24, 24).Polygon({{54, 10}, {60, 2}, {66, 10}}, 0.5f); });
}

void BuildHitNumber(SceneObject& root) {
    using namespace Utils::UiAnim;
    using Utils::RangedFloat;
    constexpr Color kFresh = theme::kGold;
    // `root` itself becomes the label, with no child in between, so the number and its effects
    // live and go with that one object.
    const auto label = UiNode::Becoming(root).Text({}, {}, TextStyle::Title).Size(200, 70).Align(Anchor::Centre);
    auto& effects = label.Shadowed().Add<TextEffectsPlayer>();
    // The colour starts at an alpha of 3. In an even fade to 0 it stays at 1 or above for two
    // thirds of the run, about 0.93 of 1.4, before the number begins to thin out.
    effects.m_effects = {std::make_shared<TextSizeEffect>(44, 30, 0.15f),
                         std::make_shared<TextColorEffect>(kFresh.WithAlpha(3), kFresh.WithAlpha(0), 1.4f),
                         std::make_shared<TextRotateRandom>(RangedFloat{-12, 12}),
                         std::make_shared<TextSoundEffect>(GetSoundTakes(SoundId::BodyHit), RangedFloat{0.4f, 0.5f},
                                                           RangedFloat{1.3f, 1.5f})};
    label.Add<UI::Battle::HitText>().m_damage = effects;
}

// Returns the slot's outer node together with its component, so that callers can add to the one
// and change the other.
Ui<UI::LocalPlayerWeaponSlot> AddSlot(const UiNode& row, const SlotLook& look, float height) {
    const Ui<> place = row.Group(look.name).Size(look.width, height);
    auto& slot = place.Add<UI::LocalPlayerWeaponSlot>();
    slot.m_type = look.type;

    // The face lies inside the fader and the "In hand" mark beside it, so fading the slot leaves
    // the mark at full strength.
    const auto fader = place.Fader("Fader");
    slot.m_canvasGroup = fader;
    const auto face = fader.Button("Use", {}, Look::Card).Fill().Tint(kSlotFace);
    // A disabled slot keeps its colours; how faint it looks is left to the fader.
    face.OnClick(&slot, &UI::LocalPlayerWeaponSlot::OnActivate)->greysWhenDisabled = false;
    // A weapon slot of 68 keeps 16 free at the bottom for the ammunition. An armour slot of 32 has
    // no such line and gives its icon all but 3 on each side.
    slot.m_icon = face.Icon("Icon", look.placeholder).Fill(height < kSlotHeight ? Insets(3) : Insets(4, 6, 4, 16));
    // Made after the icon, so that it veils it. It fills from the bottom and starts empty.
    const auto cooldown = face.Card("Cooldown", kWhite.WithAlpha(0.35f));
    cooldown->fillFrom = Image::FillFrom::Bottom;
    cooldown->SetFillAmount(0);
    slot.m_cooldown = cooldown;
    slot.m_bulletsCount =
        face.Text("Ammunition", {}, TextStyle::Strong).FontSize(18).Bottom(24, {8, 1}).Align(Anchor::Right).Shadowed();
    slot.m_inHandMark = place.Shape("In hand", theme::RoundedOutline(12, 3), theme::kAccent).Hidden();
    return {place, slot};
}

void AddDropButton(const Ui<UI::LocalPlayerWeaponSlot>& slot) {
    // The negative offset lifts the button by its full height, so it stands on top of the slot
    // instead of covering part of it. The whole square takes the press, while the disc drawn in
    // its lower right corner is just 26 wide.
    const auto button = slot.Button("Drop", {}, Look::Bare)
                            .At(Anchor::TopRight, {0, -theme::kTouchSize}, vec2(theme::kTouchSize))
                            .OnClick(&*slot, &UI::LocalPlayerWeaponSlot::DropWeapon);
    button.Shape("Disc", theme::Disc(), theme::kGlass)
        .At(Anchor::BottomRight, {4, 4}, {26, 26})
        .Icon("Icon", Glyph::Close, 12);
    slot->m_dropWeapon = button.Hidden();
}

void AddHealthRow(const UiNode& parent) {
    constexpr float kHeight = 32;
    const auto row = parent.Row("Health", 6).Bottom(kHeight);
    // Sets no width, so the row can give it what the armour leaves: 606 - 2 * 52 - 2 * 6 = 490.
    const auto plate = row.Card("Plate", theme::kGlass, 10).Height(kHeight).Flex();
    plate.Icon("Heart", Glyph::Heart, 20).At(Anchor::Left, {10, 0}).Tint(theme::kDanger);
    // The heart ends at 10 + 20 = 30, and the bar starts 8 after it.
    plate.Add<UI::LocalPlayerHpBar>().m_progress = plate.Bar("Health bar", theme::kGood).Fill({38, 7, 8, 7});
    // Armour wears out without a number to show.
    for (const SlotLook& look : kArmourSlots)
        AddSlot(row, look, kHeight)->m_bulletsCount->Object().SetActive(false);
}

} // namespace

void AddSights(const UiNode& parent, UI::Battle::BattleUi& hud) {
    // The scope is made before the reticle and the aim ring, so those lie over it.
    hud.m_sniperReticle = AddScope(parent).Hidden();
    hud.m_reticle = AddReticle(parent);
    const auto aim = AddRingGauge(parent, "Aim", 84, theme::kDanger.WithAlpha(0.85f));
    // The indicator sits on the ring that it fills.
    aim.Add<UI::SniperAutoAttackIndicator>().m_progress = aim;
}

void AddDamageSigns(const UiNode& parent, UI::Battle::BattleUi& hud) {
    hud.m_blood = parent.Shape("Blood", Vignette(), kBlood).Hidden();
    hud.m_bloodTarget = parent.Shape("Attacker", AttackerMark(), kBlood).Size(340, 340).Hidden();
    hud.m_damageViewCanvas = parent.Group("Hit numbers");
    // A name and a function: nothing is built at this point.
    hud.m_hitPrefab = {"Hit number", BuildHitNumber};
}

void AddWeaponBar(const UiNode& parent) {
    // The extra 38 are the health row's 32 and a gap of 6 between it and the slots.
    const Ui<> bar = parent.Group("Weapon bar").At(Anchor::Bottom, {0, 12}, {606, kSlotHeight + 38});
    const auto row = bar.Row("Slots", 6).Top(kSlotHeight);
    // `AddSlot` is in the initialiser of the `if`, so it runs for each entry; `droppable` decides
    // just about the button.
    for (const SlotLook& look : kHandSlots)
        if (const auto slot = AddSlot(row, look, kSlotHeight); look.droppable)
            AddDropButton(slot);
    AddHealthRow(bar);
}

void AddPickUps(const UiNode& parent) {
    // The column starts 206 - 122 = 84 to the right of the centre, clear of the reticle and the
    // aim ring, whose radius is 42.
    const auto column = parent.Column("Pick-ups", 6).At(Anchor::Centre, {206, -34}, {244, 204});
    auto& view = column.Add<UI::ActivePickUpView>();
    for (int i = 0; i < kPickUpPlaces; ++i) {
        const auto button = column.Button("Pick up", {}, Look::Card).Height(64).Tint(kSlotFace);
        button.Shape("Rim", theme::RoundedOutline(12, 2), theme::kGold);
        auto& slot = button.Add<UI::ActivePickUpViewSlot>();
        slot.m_icon = button.Icon("Icon").Left(104, 6);
        // Starts at 116, past the icon's 104 and its margins of 6, and wraps because names vary in
        // length.
        slot.m_name = button.Text("Name", {}, TextStyle::Strong).FontSize(19).Wrapped().Fill({116, 4, 8, 4});
        button.OnClick(&slot, &UI::ActivePickUpViewSlot::OnPressPickUp).Hidden();
        // All the buttons are made in advance and start hidden. The view gets them in order from
        // the top.
        view.m_slots.emplace_back(slot);
    }
}

} // namespace qv::content
