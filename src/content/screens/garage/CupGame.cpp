/*
 * Builds the game of cups: a table model with three cups that can be clicked, their animations,
 * and the page with its buttons. BuyVehicleDlg runs the game; it is given the animator, the cups,
 * the prize stands and the buttons, and receives the clicks. The table stands in the garage's
 * scene and takes turns with the usual stand, so entering and leaving the page must switch both.
 * Cup names and one-based numbers link the objects, the clips and the choice.
 */
#include "content/models/ModelMesh.h"
#include "content/models/Palette.h"
#include "content/screens/garage/GarageParts.h"
#include "content/sounds/Sounds.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/Collider.h"
#include "ui/lobby/shop/BuyVehicleDlg.h"

namespace qv::content {
namespace {

constexpr int kCupCount = 3;
constexpr float kCupSpacing = 1.3f;
constexpr float kCupHeight = 1.1f;
constexpr float kTableTop = 0.3f;

// Used both for the cup objects and for the tracks of the clips, which find their target by this
// name. Index 0 gives Cup1.
std::string CupName(int index) {
    return fmt::format("Cup{}", index + 1);
}

void BuildCupTable(Model& m) {
    using namespace palette;
    m.Bevel({0, -0.1f, 0}, {4.5f, 0.18f, 2.6f}, 0.04f, kWood);
    // The top of the cloth is at height 0, just above the wood, so cups placed at height 0 stand
    // on it.
    m.Box({0, -0.02f, 0}, {4.2f, 0.04f, 2.3f}, 0x2E9E6B);
    m.Box({0, -0.36f, 0}, {4.2f, 0.36f, 2.45f}, kLeather);
    m.Box({-1.8f, -0.33f, -1.23f}, {0.14f, 0.14f, 0.04f}, kGold).Turn(0, 0, 45).Repeat(7, {0.6f, 0, 0});
}

void BuildCup(Model& m) {
    using namespace palette;
    constexpr int kSides = 14;
    m.Cone(kUp * 0.05f, kUp * kCupHeight, 0.493f, kRed, kSides, 0.34f);
    m.Disc(kUp * -0.01f, 0.46f, kWine.Shaded(0.5f), kSides).Turn(90, 0, 0);
    m.Cylinder({0, 0, 0}, kUp * 0.09f, 0.54f, kGold, kSides);
    // The band follows the slope of the cone about 0.01 outside it: the cone measures 0.41 at
    // height 0.62 and 0.387 at 0.78. A change to the cone's radii has to be carried over, or the
    // band sinks in.
    m.Cone(kUp * 0.62f, kUp * 0.78f, 0.42f, kSnow, kSides, 0.397f);
    m.Cone(kUp * kCupHeight, kUp * (kCupHeight + 0.05f), 0.36f, kGold, kSides, 0.3f);
}

/// Neighbours swap in turn, one passing in front of the other, until every cup is home again.
AnimationClipPtr MixClip() {
    // Six swaps, alternating between the left and the right pair, bring three cups home. Cup 0
    // goes through the places 0, 1, 2, 2, 1, 0, 0. Another number of cups needs another count and
    // pattern.
    constexpr int kSwaps = 6;
    constexpr float kDetour = 0.56f;
    auto clip = std::make_shared<AnimationClip>(1.9f);
    for (int cup = 0; cup < kCupCount; ++cup) {
        AnimationClip::Curve keys;
        int place = cup;
        for (int swap = 0; swap < kSwaps; ++swap) {
            const int left = swap % 2;
            // 1 for the cup that moves right, -1 for the one that moves left, and 0 for the cup
            // that sits this swap out.
            const int step = int(place == left) - int(place == left + 1);
            // Keys are offsets from the cup's own home, not places on the table, hence the
            // subtraction.
            const vec3 from = kRight * float(place - cup) * kCupSpacing;
            keys.push_back({float(swap) / kSwaps, from});
            // Halfway through the swap the partners get opposite signs of the detour, 0.56 and
            // -0.56 in depth, so they pass without running through each other.
            keys.push_back({(float(swap) + 0.5f) / kSwaps, from + vec3(kCupSpacing / 2, 0, kDetour) * float(step)});
            place += step;
        }
        clip->Move(CupName(cup), keys);
    }
    return clip;
}

std::shared_ptr<const AnimationGraph> CupAnimations() {
    AnimationLayer layer;
    auto rest = std::make_shared<AnimationClip>();
    for (int cup = 0; cup < kCupCount; ++cup) {
        // Idle needs a zero key for every cup, so that it also brings back one that was lifted.
        rest->Move(CupName(cup), {{0, vec3(0)}});
        auto lift = std::make_shared<AnimationClip>(0.6f, AnimationClip::Hold);
        // Key times are fractions of the clip. At 0.6, or 0.36 seconds, the cup has risen by 1.15,
        // its full height with the gold rim, and only then moves forward off the prize. The clip
        // holds its end, so the cup stays up.
        lift->Move(CupName(cup), {{0, vec3(0)}, {0.6f, {0, 1.15f, 0}}, {1, {0, 1.4f, 1}}});
        lift->Rotate(CupName(cup), {{0.5f, vec3(0)}, {1, {65, 0, 0}}});
        layer.states.push_back(
            {"Lift" + CupName(cup), lift, [cup](const Animator& a) { return a.Int("select") == cup + 1; }});
    }
    layer.states.push_back({.name = "Idle", .clip = rest, .trigger = "idle", .fade = 0.25f});
    layer.states.push_back({.name = "Mix", .clip = MixClip(), .trigger = "mix"});
    return std::make_shared<AnimationGraph>(AnimationGraph{{layer}});
}

/// It is shown at six times this size.
void BuildPrizeSparkle(SceneObject& root) {
    SceneObject& fountain = root.AddChild("Sparkles");
    fountain.Add<ParticleEmitter>(ParticleSettings{.loop = true,
                                                   .rate = 18,
                                                   .shape = EmissionShape::Ring,
                                                   .radius = 0.09f,
                                                   .lifetime = {0.9f, 1.5f},
                                                   .speed = {0.08f, 0.18f},
                                                   .size = {0.018f, 0.034f},
                                                   .spin = {-120, 120},
                                                   .color = theme::kGold,
                                                   .look = ParticleLook::Star});
    root.Add<SoundSource>(GetSound(SoundId::Reward)).playOnEnable = true;
}

BuyVehicleDlg& AddCupTable(const MainStage& stage) {
    SceneObject& table = stage.root->AddChild("CupTable", kUp * kTableTop);
    // Starts hidden, since the usual stand is shown until the player enters the game.
    table.SetActive(false);
    ShowModel(table.AddChild("Table"), "CupTable", BuildCupTable);
    auto& game = table.Add<BuyVehicleDlg>();
    game.m_selectionEffect = {"PrizeSparkle", BuildPrizeSparkle};
    SceneObject& cups = table.AddChild("Cups");
    game.m_boxAnimator = cups.Add<Animator>();
    game.m_boxAnimator->SetGraph(CupAnimations());

    for (int index = 0; index < kCupCount; ++index) {
        const vec3 place{float(index - 1) * kCupSpacing, 0, -0.2f};
        SceneObject& cup = cups.AddChild(CupName(index), place);
        ShowModel(cup, "Cup", BuildCup);
        // The box is raised by half its height, because the cup's origin is at its base.
        cup.Add<BoxCollider>(vec3(1.1f, kCupHeight, 1.1f), kUp * kCupHeight / 2.0f);
        cup.Add<Thimble>().onClick.Add(&game, [&game, index] { game.OnSelect(index + 1); });
        game.m_thimble.emplace_back(cup);

        // A child of the table and not of the cup, so the prize stays in place when its cup is
        // mixed or lifted. Stands and cups are added in the same order, and so share their
        // indexes.
        SceneObject& stand = table.AddChild("Stand", place);
        stand.SetLocalScale(vec3(0.56f));
        stand.SetLocalEuler({0, 130, 0});
        game.m_pivots.emplace_back(stand);
    }
    return game;
}

Ui<Image> AddCupNotice(const UiNode& parent, std::string name, std::string_view caption) {
    const auto plate = parent.Card(std::move(name), theme::kPanel, 28);
    Translated(plate.Text("Text", caption, TextStyle::Heading)).Fill({24, 0}).Align(Anchor::Centre);
    return plate;
}

} // namespace

void AddCupGame(const MainScreen& main) {
    constexpr std::string_view title = "CUP_GAME.TITLE";
    const UiPage page = AddStagePage(main, "CupGamePage", title);
    BuyVehicleDlg& game = AddCupTable(main.stage);
    // The click handlers keep this pointer, since `main` is just a reference parameter and may be
    // gone by the time of a click.
    SelectCharacterScreen* screen = main.screen.Get();
    // Makes a handler that shows either the table or the stand and hides the other, so the two
    // never share the spot.
    const auto showTable = [&game, stand = main.stage.stand](bool shown) {
        return Callback<>(&game, [&game, stand, shown] {
            game.Object().SetActive(shown);
            stand->SetActive(!shown);
        });
    };
    screen->m_cupGamePage = page.root;
    AddMenuEntry(main, "CupGame", Glyph::Dice, title)
        .OnClick(screen, [screen] { screen->Show(SelectCharacterScreen::Page::CUP_GAME); })
        .OnClick(showTable(true));
    LeadBack(main, page.back.OnClick(showTable(false)));

    const vec2 size{360, 72};
    const auto buy = Translated(page.body.Button("Buy", Glyph::Dice, "CUP_GAME.BUY", Look::Positive));
    game.m_buyBtn = buy.At(Anchor::Bottom, {}, size).OnClick(&game, &BuyVehicleDlg::OnStartBuy);
    // Being a child of the buy button, the offer is shown and hidden with it. At 80 it clears the
    // button's height of 72 by 8.
    AddCupNotice(UiNode(buy.Object()), "Offer", "CUP_GAME.OFFER").At(Anchor::Bottom, {0, 80}, {760, 56});
    game.m_pickHint = AddCupNotice(page.body, "PickHint", "CUP_GAME.PICK").At(Anchor::Bottom, {0, 8}, {size.x, 56});

    const auto play = Translated(page.body.Button("Play", Glyph::Check, "CUP_GAME.PUT_ON", Look::Primary));
    // The vehicle is selected by the first handler added; those that put the table away and lead
    // back are added after it.
    play.At(Anchor::Bottom, {}, size).OnClick(&game, [&game, screen] { screen->SetSelectedVehicle(game.VehicleId()); });
    LeadBack(main, play.OnClick(showTable(false)));
    game.m_playBtn = play;
}

} // namespace qv::content
