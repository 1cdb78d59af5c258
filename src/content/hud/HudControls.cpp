/*
 * Builds the touch sticks and buttons in two mirrored layouts, the bar for moving the sticks, and
 * the cards for choosing a layout. The layouts are the rows of `kSchemes`, whose corners turn one
 * set of offsets into both arrangements. Each scheme gets two panels with the same id, one for its
 * attack stick and one for the rest, so that manual attack can be hidden by itself.
 * `AddStickEditing` collects the stick panels that exist when it is called, so it must run after
 * `AddBattleControls`.
 */
#include "content/hud/HudControls.h"

#include "content/screens/common/Localized.h"
#include "content/screens/common/Translated.h"
#include "platform/input/InputNames.h"
#include "ui/battle/controls/ControlSchemes.h"
#include "ui/battle/controls/DragControls.h"
#include "ui/battle/controls/HoldButton.h"
#include "ui/battle/controls/Joystick.h"
#include "ui/battle/controls/StickEditing.h"
#include "ui/battle/hud/WeaponSlots.h"

namespace qv::content {
namespace {

using UI::Battle::BattleUi;
using Utils::Joystick::Joystick;
using Utils::Joystick::JoystickPanel;

// Offsets count inward from a corner, so swapping the two corners is enough to mirror a whole
// layout.
struct Scheme {
    const char* name;
    const char* caption;
    Anchor moveCorner;
    Anchor attackCorner;
};

/// A scheme's id is its index.
constexpr Scheme kSchemes[] = {{"Right-handed", "BATTLE.RIGHT_HANDED", Anchor::BottomLeft, Anchor::BottomRight},
                               {"Left-handed", "BATTLE.LEFT_HANDED", Anchor::BottomRight, Anchor::BottomLeft}};
constexpr int kSchemeCount = int(std::size(kSchemes));

constexpr float kStickSize = 160;
constexpr float kKnobSize = 76;
const vec2 kStickZoneSize{470, 400};
// The zone's distance from the corner on both axes. Stick centres are given from the same corner,
// so this has to be taken off them again inside the zone.
const vec2 kStickZoneInset{64, 64};
constexpr Color kRim = kWhite.WithAlpha(0.55f);

/// In its parent, whose pivot is the corner `corner`.
vec3 FromCorner(Anchor corner, vec2 inward) {
    // Inward is to the left at the right corner, so x changes sign there; y points up in both. For
    // example, {96, 86} becomes (-96, 86, 0) at the bottom right. Any other corner counts as a
    // left one.
    return {corner == Anchor::BottomRight ? -inward.x : inward.x, inward.y, 0};
}

// `id` indexes `kSchemes`, so it must lie from 0 to `kSchemeCount` - 1. Panels with the same id
// belong to one scheme and may have different parents.
Ui<> AddSchemePanel(const UiNode& parent, int id) {
    const Ui<> group = parent.Group(kSchemes[id].name);
    auto& panel = group.Add<UI::ControlsPanel>();
    panel.m_iId = id;
    panel.m_schemeCount = kSchemeCount;
    return group;
}

/// A stick within the zone that it can be moved in. The zone takes presses only while it is being edited.
Ui<Joystick> AddStick(const UiNode& parent, std::string name, int scheme, Anchor corner, vec2 centre) {
    const Ui<> zone = parent.Group(name + " zone").At(corner, kStickZoneInset, kStickZoneSize);
    auto& panel = zone.Add<JoystickPanel>();
    panel.transition = Control::Transition::None;
    // The scheme's number keeps the same stick apart in the two layouts: the move stick's name
    // ends in 0 in one and in 1 in the other.
    panel.m_strName = name + std::to_string(scheme);
    // Made before the stick, so that the marked area lies behind it.
    const auto editView = zone.Panel("Stick area").Tint(theme::kBlue.WithAlpha(0.45f));
    editView.Shape("Rim", theme::RoundedOutline(16, 3), kRim);
    panel.m_editView = editView.Hidden();

    const auto base = zone.Shape(name, theme::Disc(), theme::kGlass.WithAlpha(0.3f)).Size(kStickSize, kStickSize);
    // The move stick's centre of {160, 150} becomes {96, 86} within the zone, with x negated at
    // the right corner.
    base.Object().SetLocalPosition(FromCorner(corner, centre - kStickZoneInset));
    // The disc has to take the press itself, or a touch on the stick would pass through to the
    // camera's area behind.
    base->catchesPointers = true;
    base.Shape("Rim", theme::Ring(0.04f), kRim);
    auto& stick = base.Add<Joystick>();
    stick.transition = Control::Transition::None;
    // Without the scheme's number, so both layouts' sticks carry the same input name. It is moved
    // from here because the zone, the panel and the disc have used it by now.
    stick.m_name = std::move(name);
    stick.m_stick = base.Shape("Knob", theme::Disc(), kWhite.WithAlpha(0.75f)).Size(kKnobSize, kKnobSize);
    panel.m_joystick = stick;
    // Joins the disc's node with the stick component: callers add children to the one and reach
    // the other's fields with `->`.
    return {base, stick};
}

void AddMoveStick(const UiNode& parent, int scheme) {
    // A disc of 160 about this centre spans 80 to 240 across and 70 to 230 up, just inside the
    // zone, which starts at 64.
    const auto stick = AddStick(parent, std::string(InputNames::Move), scheme, kSchemes[scheme].moveCorner, {160, 150});
    constexpr std::pair<Glyph, Anchor> kArrows[] = {{Glyph::Up, Anchor::Top},
                                                    {Glyph::Down, Anchor::Bottom},
                                                    {Glyph::Back, Anchor::Left},
                                                    {Glyph::Next, Anchor::Right}};
    for (const auto& [glyph, side] : kArrows) {
        // The inset of 14 must point inward from the arrow's own edge: along y for up and down,
        // along x for the sides.
        const bool upright = side == Anchor::Top || side == Anchor::Bottom;
        stick.Icon("Arrow", glyph, 18).At(side, upright ? vec2(0, 14) : vec2(14, 0)).Tint(kRim);
    }
}

/// Fires for as long as it is held, and turns the camera as it is dragged.
void AddAttackStick(const UiNode& parent, int scheme) {
    const auto stick =
        AddStick(parent, std::string(InputNames::Attack), scheme, kSchemes[scheme].attackCorner, {216, 170});
    stick->m_ZThreshold = -1;
    stick.Add<Utils::TouchCameraController>();
    // `AddStick` has already made the knob, so it is wrapped again here to be restyled: larger
    // than the usual 76, in the accent colour and with a crosshair.
    const Ui<Image> knob(stick->m_stick->Object());
    knob.Tint(theme::kAccent.WithAlpha(0.92f)).Size(92, 92).Icon("Icon", Glyph::Crosshair, 54);
}

// The handler goes to `onHeld` and not to the click. The button comes back without a position,
// which the caller sets.
Ui<UI::Buttons::HoldButton> AddHoldButton(const UiNode& parent, std::string name, Glyph glyph, Callback<> handler) {
    const auto button = parent.IconButton<UI::Buttons::HoldButton>(std::move(name), glyph, Look::Glass);
    button->m_tickSend = true;
    button->onHeld.Add(std::move(handler));
    return button;
}

Ui<Button> AddReloadButton(const UiNode& parent, BattleUi& hud) {
    const auto button = parent.Button("Reload", {}, Look::Glass).OnClick(&hud, &BattleUi::OnPressReload);
    button.Icon("Icon", Glyph::Reload, 32).At(Anchor::Right, {16, 0});
    // The reload sign takes the right 16 + 32 = 48, so an inset of 52 keeps the weapon 4 clear of
    // it. The bullet is the picture until the view sets another through `m_icon`.
    const auto weapon = button.Icon("In hand", Glyph::Bullet).Fill({16, 6, 52, 6});
    button.Add<UI::LocalPLayerActiveSlotView>().m_icon = weapon;
    return button;
}

void AddSchemeControls(const UiNode& panel, int id, BattleUi& hud) {
    const Scheme& scheme = kSchemes[id];
    AddMoveStick(panel, id);
    // 118 + 42 = 160 puts it straight above the move stick's centre, and 272 is 42 above that
    // stick's top.
    AddHoldButton(panel, "Sprint", Glyph::Sprint, {&hud, &BattleUi::OnHoldSprintBtn})
        .At(scheme.moveCorner, {118, 272}, {84, 84});
    // Its centre is at {72, 88} and the attack stick's at {216, 170}, about 166 apart. The radii,
    // 48 and 80, add up to 128, so the two discs do not touch.
    AddHoldButton(panel, "Jump", Glyph::Jump, {&hud, &BattleUi::OnHoldJumpBtn})
        .At(scheme.attackCorner, {24, 40}, {96, 96});
    // 141 + 75 = 216, so it is centred above the attack stick, whose top is at 250.
    AddReloadButton(panel, hud).At(scheme.attackCorner, {141, 280}, {150, 60});
}

/// Down the right edge, below the counters.
void AddModeButtons(const UiNode& parent, BattleUi& hud) {
    // Buttons of 76 from 260 end at 336, and the next starts at 348, a gap of 12. They belong to
    // no scheme and keep this edge in both layouts.
    const vec2 size{76, 76};
    parent.IconButton("View", Glyph::Scope, Look::Glass)
        .At(Anchor::TopRight, {20, 260}, size)
        .OnClick(&hud, &BattleUi::OnChangeViewBtn);
    const auto automatic = parent.Button("Auto attack", {}, Look::Glass)
                               .At(Anchor::TopRight, {20, 348}, size)
                               .OnClick(&hud, &BattleUi::OnPressAutoAttack);
    // Made before the icon and the label, so that the lit disc lies behind them. Neither this nor
    // the "Off" bar is hidden here; `BattleUi` gets a handle to each.
    hud.m_autoAttackEnable = automatic.Shape("On", theme::Disc(), theme::kGood.WithAlpha(0.85f)).Fill(5);
    automatic.Icon("Icon", Glyph::Bullet, 30).At(Anchor::Top, {0, 12});
    Translated(automatic.Text("Label", "BATTLE.AUTO", TextStyle::Strong))
        .FontSize(16)
        .Bottom(22, {8, 12})
        .Align(Anchor::Centre);
    // Strikes out the bullet. The icon's centre is 12 + 15 = 27 below the top and the button's is
    // at 38, hence the shift of 11 upward.
    const auto off = automatic.Block("Off", theme::kDanger).At(Anchor::Centre, {0, 11}, {42, 4});
    off.Object().SetLocalEuler({0, 0, -30});
    hud.m_autoAttackDisable = off;
}

/// A scheme as a small screen.
void DrawScheme(const UiNode& card, const Scheme& scheme) {
    // The bottom inset of 60 leaves room for the scheme's name.
    const auto screen = card.Card("Screen", theme::kWell).Fill({16, 16, 16, 60});
    screen.Icon("Reticle", Glyph::Plus, 20).Tint(theme::kMutedText);
    screen.Card("Slots", theme::kSlate, 6).At(Anchor::Bottom, {0, 12}, {112, 20});
    // Uses the scheme's own corners, so the drawing is mirrored along with the real controls.
    // Sprint and reload are again centred above their discs: 44 + 14 = 20 + 38 and 54 + 14 = 36 +
    // 32.
    const auto move = screen.Shape("Move", theme::Ring(0.08f), kRim).At(scheme.moveCorner, {20, 20}, {76, 76});
    move.Shape("Knob", theme::Disc()).Size(36, 36);
    const auto attack =
        screen.Shape("Attack", theme::Disc(), theme::kAccent).At(scheme.attackCorner, {36, 36}, {64, 64});
    attack.Icon("Icon", Glyph::Crosshair, 40);
    screen.Icon("Sprint", Glyph::Sprint, 28).At(scheme.moveCorner, {44, 108});
    screen.Icon("Jump", Glyph::Jump, 28).At(scheme.attackCorner, {10, 10});
    screen.Icon("Reload", Glyph::Reload, 28).At(scheme.attackCorner, {54, 112});
    Translated(card.Text("Name", scheme.caption, TextStyle::Heading)).Bottom(60).Align(Anchor::Centre);
}

} // namespace

void AddBattleControls(const UiNode& parent, BattleUi& hud) {
    const Ui<> ground = parent.Group("Ground controls");
    // Lies within the ground controls: hiding those hides the attack sticks too, while hiding this
    // group leaves the other controls in place.
    const Ui<> attack = ground.Group("Manual attack");
    for (int id = 0; id < kSchemeCount; ++id) {
        AddAttackStick(AddSchemePanel(attack, id), id);
        AddSchemeControls(AddSchemePanel(ground, id), id, hud);
    }
    AddModeButtons(ground, hud);
    hud.m_gameControlls = ground;
    hud.m_attackButton = attack;

    // A child of `parent` and not of the ground controls, so it can be shown while those are
    // hidden.
    hud.m_airControlls = Translated(parent.Button("Leave aircraft", Glyph::Parachute, "BATTLE.JUMP", Look::Primary))
                             .At(Anchor::BottomRight, {56, 120}, {240, 96})
                             .FontSize(36)
                             .OnClick(&hud, &BattleUi::OnPressJumpFromAir)
                             .Hidden();
}

void AddStickEditing(const UiNode& parent, const UiNode& controls, const Ui<Button>& opener) {
    const auto bar = parent.Panel("Stick editing").At(Anchor::Top, {0, 150}, {620, 84}).Hidden();
    // "Done" takes the right 14 + 170 = 184, so the inset of 200 keeps the hint 16 clear of it.
    Translated(bar.Text("Hint", "BATTLE.STICKS_HINT", TextStyle::Strong)).Wrapped().Fill({24, 0, 200, 0});
    const auto done =
        Localized(bar.Button("Done", "BUTTON.APPLY", Look::Primary)).At(Anchor::Right, {14, 0}, {170, 56});

    auto& editing = controls.Add<UI::StickEditing>();
    editing.m_bar = bar.Object();
    // The list is made once, here. With both schemes built it holds four panels, a move and an
    // attack stick for each; a stick added later would not be in it.
    for (JoystickPanel* panel : controls.Object().GetAllInChildren<JoystickPanel>(SceneObject::Search::All))
        editing.m_panels.emplace_back(*panel);
    // `opener` may already have a handler, as the battle menu's button does; this one comes in
    // addition.
    opener.OnClick(&editing, &UI::StickEditing::OnPressEdit);
    done.OnClick(&editing, &UI::StickEditing::OnPressDone);
}

Ui<> AddControlSchemes(const UiNode& parent) {
    const vec2 cardSize{380, 280};
    const Ui<> group = parent.Group("Schemes");
    auto& selector = group.Add<UI::ControlSelector>();
    for (int id = 0; id < kSchemeCount; ++id) {
        // Spreads the cards evenly about the centre. With two cards the step is 380 + 32 = 412, so
        // they stand at -206 and 206 and span 792 in all.
        const float x = (float(id) - float(kSchemeCount - 1) / 2) * (cardSize.x + 32);
        const auto card = group.Button(kSchemes[id].name, {}, Look::Card).At(Anchor::Centre, {x, 0}, cardSize);
        DrawScheme(card, kSchemes[id]);
        // The buttons are stored in the order of the ids, so an index in the list is a scheme's
        // id. The handler copies `id`, because the loop's variable is gone when a press comes.
        selector.m_arButtons.push_back(card.OnClick(&selector, [&selector, id] { selector.OnSelect(id); }));
    }
    // 12 larger than a card, so the outline stands 6 outside it on each side. Made last, it lies
    // over the cards; it starts in the middle of the group, between them.
    selector.m_selector =
        group.Shape("Chosen", theme::RoundedOutline(16, 5), theme::kAccent).At(Anchor::Centre, {}, cardSize + 12.0f);
    return group;
}

} // namespace qv::content
