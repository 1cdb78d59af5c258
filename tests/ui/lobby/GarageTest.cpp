/*
 * Drives the garage, weapon setup and arsenal screens by simulated presses and drags, then checks
 * what is shown, stored in the profile and sent to the test lobby or game server. The fixtures
 * build on StoreTest, whose lobby account is separate from the balance the client holds, so a test
 * can make the two disagree and provoke a refusal. Design rows are damaged in place in StaticDb,
 * usually before login, to see that a screen drops only what the damaged cell feeds. Most tests
 * finish by reading the error log or by restarting to prove that a choice was saved.
 */
#include "StoreTest.h"
#include "content/models/Parachutes.h"
#include "gameplay/battle/Game.h"
#include "gameplay/weapons/WeaponView.h"
#include "netclient/game/GameOperations.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "staticdb/StaticDb.h"
#include "ui/lobby/garage/ArsenalView.h"
#include "ui/lobby/garage/CameraController.h"
#include "ui/lobby/garage/Customize.h"
#include "ui/lobby/garage/GarageView.h"
#include "ui/lobby/garage/SelectSlotWeapon.h"
#include "ui/lobby/garage/SetupWeapons.h"
#include "ui/lobby/garage/UpgradeInfoView.h"
#include "ui/lobby/shop/WeaponInfo.h"

#include <functional>
#include <limits>

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

class GarageTest : public StoreTest {
public:
    void OpenGarage() {
        StartOnline();
        ui.Press("Garage");
    }
    /// Which of the two controls is on offer.
    std::string Offer() const {
        // Select wins if both are showing. For Buy the button's whole text comes back, price
        // included, as in "Buy 1200"; an empty string means that neither is on offer.
        return ui.Shows("GaragePage/Select") ? "Select" : ui.Shows("GaragePage/Buy") ? ui.TextOf("GaragePage/Buy") : "";
    }
    // Measured as a difference from zero, so that tests can add and subtract degrees of turn.
    static float Heading() { return AngleDelta(0, The<CameraController>().m_cameraPivont->Euler().y); }
};

// Stepping back from vehicle 0 wraps to 44 at the far end, and stepping on returns to 0. From 7
// the next outfit is 9, so 8 is passed over.
TEST_F(GarageTest, ArrowsWrapRoundAndSkipDisabledOutfits) {
    OpenGarage();
    EXPECT_EQ(Offer(), "");
    ui.Press("Previous");
    EXPECT_EQ(Preview(), "Vehicle 44");
    EXPECT_EQ(Offer(), "Buy 1200");
    EXPECT_TRUE(ui.Shows("GaragePage/Buy/Money"));
    ui.Press("Next");
    EXPECT_EQ(Preview(), "Vehicle 0");

    ui.Press("Item7");
    EXPECT_TRUE(ui.Shows("GaragePage/Buy/Golds"));
    // An outfit that is not for sale stays in the list and can be previewed; only its offer goes.
    // That differs from a disabled one, which the arrows never stop at.
    StaticDb::Instance().vehicle[9]->can_buy = 0;
    ui.Press("Next");
    EXPECT_EQ(Preview(), "Vehicle 9");
    EXPECT_EQ(Offer(), "");
    ui.Press("Previous");
    EXPECT_EQ(Preview(), "Vehicle 7");

    // Leaving without choosing brings back the profile's vehicle, whatever was last browsed.
    ui.Press("GaragePage/Back");
    EXPECT_EQ(Preview(), "Vehicle 0");
    EXPECT_TRUE(ui.Shows("Start"));
}

// Vehicle rows come from the lobby too, and a damaged one may lack the cells that the outfit list filters and prices
// by; the main screen is built all the same.
TEST_F(GarageTest, TheOutfitListLeavesOutRowsThatLackItsCells) {
    // Each of the three rows lacks a different cell, so each check below covers one cell. Item4 is
    // intact and shows that the list was filled at all, without which the three absences would
    // prove nothing.
    StaticDb::Instance().vehicle[7]->enable = std::nullopt;
    StaticDb::Instance().vehicle[9]->is_hard_price = std::nullopt;
    StaticDb::Instance().vehicle[12]->price = std::nullopt;
    OpenGarage();
    EXPECT_EQ(log.Errors(), "");
    EXPECT_TRUE(ui.Shows("Skins/Panel/Items/Content/Item4"));
    EXPECT_FALSE(ui.Shows("Skins/Panel/Items/Content/Item7"));
    EXPECT_FALSE(ui.Shows("Skins/Panel/Items/Content/Item9"));
    EXPECT_FALSE(ui.Shows("Skins/Panel/Items/Content/Item12"));
}

// A missing can_buy counts as not for sale. Unlike the cells in the test above, it does not take
// the row out of the list.
TEST_F(GarageTest, AnOutfitWhoseRowLacksTheSaleCellIsNotOnOffer) {
    StaticDb::Instance().vehicle[7]->can_buy = std::nullopt;
    OpenGarage();
    ui.Press("Item7");
    EXPECT_EQ(Preview(), "Vehicle 7");
    EXPECT_EQ(Offer(), "");
}

// The outfit rows' names are labels for the designers, in no language of the game.
TEST_F(GarageTest, OutfitsAreShownWithoutTheirDesignLabels) {
    OpenGarage();
    for (const char* query : {"Next", "Item39", "Previous", "Previous"}) {
        ui.Press(query);
        // The label is read from the row being browsed after each press, and is looked for with
        // its underscores turned into spaces.
        const std::string label = StaticDb::Instance().vehicle[The<GarageView>().BrowsedId()]->name->Value();
        EXPECT_THAT(ui.Texts(), Not(Contains(text::Replaced(label, "_", " ")))) << label;
    }
}

// One item is chosen on each of the three pages, and the restart shows that all three were saved
// and not just held in memory.
TEST_F(GarageTest, OwnedAndFreeItemsCanBeChosenAndEachPageOpensOnItsChoice) {
    OpenGarage();
    for (const char* query : {"Item4", "Select", "HatsTab", "Item30", "Select", "ParachutesTab", "Item12", "Select"})
        ui.Press(query);
    Restart();
    EXPECT_THAT((std::vector{Profile().m_selectedMech, Profile().m_hatId, Profile().m_parachuteId}),
                ElementsAre(4, 30, 12));

    ui.Press("Garage");
    auto& garage = The<GarageView>();
    EXPECT_EQ(garage.BrowsedId(), 4);
    ui.Press("ParachutesTab");
    EXPECT_EQ(garage.m_parachuteMaterial->GetTexture("_MainTex"), content::ParachuteTexture(12));
    EXPECT_EQ(Offer(), "");
    // No parachute has the id 500, and the preview falls back to the texture of parachute 0. The
    // handler is called directly because there is no such item to press.
    garage.OnPressSelectParachute(500);
    EXPECT_EQ(garage.m_parachuteMaterial->GetTexture("_MainTex"), content::ParachuteTexture(0));
    ui.Press("Item0");
    ui.Press("Select");
    EXPECT_EQ(Profile().m_parachuteId, 0);

    ui.Press("HatsTab");
    EXPECT_TRUE(SceneObject::Find("Hat 30"));
    // The item with the id -1 stands for wearing no hat: choosing it removes the hat object from
    // the scene and stores -1.
    ui.Press("Item-1");
    ui.Press("Select");
    EXPECT_FALSE(SceneObject::Find("Hat 30"));
    EXPECT_EQ(Profile().m_hatId, -1);
}

// Two fingers lift in one frame: the first opens the parachutes, whose default has no price, before the second lifts
// from the Buy that still shows the outfit's price.
TEST_F(GarageTest, ABuyPressedAfterThePageChangedInTheSameFrameBuysNothing) {
    OpenGarage();
    ui.Press("Previous");
    // The test means something only if Buy carries a price at the moment it is pressed, hence an
    // assertion that stops it here.
    ASSERT_EQ(Offer(), "Buy 1200");
    ui.Hold("ParachutesTab", 0);
    ui.Hold("GaragePage/Buy", 1);
    // The first lift is posted straight to the input queue, so that it is handled together with
    // the second one, which ui.Release brings. Releasing both through ui would let a frame pass
    // between them, and the case would be lost.
    Input::Post(PointerInput{PointerInput::Action::Up, 0, *Input::HeldPointer(0)});
    ui.Release(1);
    Settle();
    EXPECT_EQ(log.Errors(), "");
    // Outfits and custom items are bought with different requests. Both are counted, since the
    // press could have been taken for either page.
    EXPECT_EQ(lobby.Count<Net::TryBuyVehicle>() + lobby.Count<Net::Cl2Rc_TryBuyCustomItem>(), 0);
    EXPECT_FALSE(ui.Shows("ExchangeDialog"));
    EXPECT_EQ(Offer(), "");
}

// One kind of goods that the garage sells, with what its purchase should change and log.
struct GaragePurchase {
    const char* name;
    const char* tab;
    Goods goods;
    // The amount, then whether it is paid in money; false means golds.
    Price price;
    // A pointer to the profile field that holds the chosen id, so that one test body can check
    // outfits, hats and parachutes alike.
    int LocalStorage::* choice;
    // Only the beginning of the logged event is compared, so it may stop before the event's later
    // fields.
    const char* event;
};

class GaragePurchaseTest : public GarageTest, public testing::WithParamInterface<GaragePurchase> {
public:
    // Both currencies get the same balance, so a charge to the wrong one shows up in
    // ExpectOutcome. The account has to be filled before OpenGarage, which logs in.
    void BrowseWith(int balance) {
        lobby.account.golds = lobby.account.money = balance;
        OpenGarage();
        ui.Press(GetParam().tab);
        ui.Press(fmt::format("Item{}", GetParam().goods.id));
        // Browsing asks the lobby about upgrades, whose answers carry the balance: a test that then changes the
        // lobby's account must not have them come in afterwards.
        Settle();
    }
    // Ownership and choice are held to the same flag: a purchase also selects the item, and a
    // failed one does neither. The balances are those the client holds, not the lobby's.
    void ExpectOutcome(bool bought, int golds, int money) {
        EXPECT_EQ(GetParam().goods.IsOwned(), bought);
        EXPECT_EQ(Profile().*GetParam().choice == GetParam().goods.id, bought);
        EXPECT_EQ(LobbyClient().Golds(), golds);
        EXPECT_EQ(LobbyClient().Money(), money);
    }
};

TEST_P(GaragePurchaseTest, SelectsWhatWasBoughtEvenAfterBrowsingOn) {
    // The balance is exactly the price, so the currency that pays ends at zero. The outfit costs
    // 350 golds and leaves 0 golds and 350 money; the hat costs 1200 money and leaves 1200 golds
    // and 0 money.
    const auto [amount, inMoney] = GetParam().price;
    BrowseWith(amount);
    auto& garage = The<GarageView>();
    // Added after the button's own handler, this turns to the outfits page as soon as the request
    // has gone out. The lobby's answer then arrives while another page may be open, and must still
    // select the item that was bought.
    garage.m_buyButton->Get<Button>()->onClick.Add([&garage] { garage.OpenPage(GarageView::EPage::SKINS); });
    PressAndSettle("GaragePage/Buy");
    ExpectOutcome(true, inMoney ? amount : 0, inMoney ? 0 : amount);
    EXPECT_THAT(analytics->events, Contains(StartsWith(GetParam().event)));
    Restart();
    ExpectOutcome(true, inMoney ? amount : 0, inMoney ? 0 : amount);
}

TEST_P(GaragePurchaseTest, TooLittleOpensTheExchangeAndSendsNothing) {
    // One short of the price, in both currencies. The client has to notice this itself, since no
    // request may be sent.
    const int balance = GetParam().price.amount - 1;
    BrowseWith(balance);
    PressAndSettle("GaragePage/Buy");
    EXPECT_TRUE(ui.Shows("ExchangeDialog"));
    EXPECT_EQ(lobby.Count<Net::TryBuyVehicle>() + lobby.Count<Net::Cl2Rc_TryBuyCustomItem>(), 0);
    ExpectOutcome(false, balance, balance);
}

TEST_P(GaragePurchaseTest, ARefusalChangesNothingAndHidesTheOfferUntilTheNextItem) {
    BrowseWith(9000);
    // The client still believes in 9000 and sends the request, while the lobby finds nothing to
    // charge. The client's balance stays at 9000 after the refusal.
    lobby.account.golds = lobby.account.money = 0;
    PressAndSettle("GaragePage/Buy");
    ExpectOutcome(false, 9000, 9000);
    EXPECT_EQ(Offer(), "");
    // The item two further on is for sale in all three lists (9, 39 and 4), so Buy must come back
    // for it. An entry added to the table needs such a neighbour too.
    ui.Press(fmt::format("Item{}", GetParam().goods.id + 2));
    EXPECT_THAT(Offer(), StartsWith("Buy"));
}

// The balances in the outfit's event are those after the purchase: 350 golds have been paid, which
// leaves golds=0 and the untouched money=350.
const GaragePurchase kGaragePurchases[] = {
    {"Outfit",
     "SkinsTab",
     Goods::Vehicle(7),
     {350, false},
     &LocalStorage::m_selectedMech,
     "BuyTank name='UsaPilot' user_level='7' money=350 golds=0"},
    {"Hat", "HatsTab", Goods::CustomItem(37), {1200, true}, &LocalStorage::m_hatId, "BuyHat_Prem name='ht_viking'"},
    {"Parachute",
     "ParachutesTab",
     Goods::CustomItem(2),
     {300, false},
     &LocalStorage::m_parachuteId,
     "BuyParachute name='pr_gb'"}};

// Names each run after its kind, as in Outfit or Hat, instead of by its index. The names must
// therefore be unique and hold only characters allowed in a test name.
INSTANTIATE_TEST_SUITE_P(Kinds, GaragePurchaseTest, testing::ValuesIn(kGaragePurchases),
                         [](const auto& test) { return test.param.name; });

TEST_F(GarageTest, TheStageFollowsDragsAndPagesAndIsPutBack) {
    OpenGarage();
    const Handle<SceneObject> camera = Camera::Main()->Object();
    const Handle<SceneObject> turntable = The<CameraController>().m_cameraPivont;
    // The resting place is noted before any page or drag moves the camera, to be compared exactly
    // at the end.
    const vec3 start = camera->LocalPosition();
    ui.HoldAt({600, 400});
    const float before = Heading();
    ui.Move({128, 0});
    ui.Release();
    // A drag of 128 to the right takes 30 degrees off the heading. With no finger down it then
    // goes on turning the same way, 6 degrees more over the next 2.5 seconds, hence the wider
    // tolerance of the second check.
    Advance(1.5);
    EXPECT_NEAR(Heading(), before - 30, 0.1);
    Advance(2.5);
    EXPECT_NEAR(Heading(), before - 36, 0.4);

    ui.Press("HatsTab");
    Advance(1);
    EXPECT_LT(glm::distance(camera->LocalPosition(), vec3(0, 0, -10)), 0.01f);
    ui.Press("ParachutesTab");
    // Back is pressed soon after a page change, with no Advance in between. The exact comparisons
    // that follow mean that camera and turntable are put back at once and do not glide there.
    ui.Press("GaragePage/Back");
    EXPECT_EQ(camera->LocalPosition(), start);
    EXPECT_EQ(turntable->Rotation(), kNoRotation);
    EXPECT_TRUE(SceneObject::Find("Vehicle 0"));
    EXPECT_FALSE(SceneObject::Find("Parachute"));
}

TEST_F(GarageTest, TheTiltStaysWithinItsLimits) {
    OpenGarage();
    auto& controller = The<CameraController>();
    // Tilting needs both a controller that is not limited to horizontal turns and a pivot to tilt,
    // so the test sets up both before the drag starts.
    controller.m_horizontalOnly = controller.m_invert = false;
    controller.m_cameraPivontV = SceneObject::Create("Tilt");
    ui.HoldAt({600, 400});
    // The moves belong to one hold and add up. The first ends at 50 degrees, between the limits;
    // the second runs into the upper limit of 85 and the third, far the other way, into the lower
    // one of 25.
    for (const auto& [rise, pitch] : {std::pair(-120.0f, 50.0f), {-200, 85}, {500, 25}}) {
        ui.Move({0, rise});
        EXPECT_NEAR(controller.m_cameraPivontV->LocalEuler().x, pitch, 0.1);
    }
}

// Three steps on from vehicle 0 and one back lead to vehicle 2. Without VIP time Save only opens
// the exchange dialog and the profile keeps vehicle 0; the preview is not lost, so the second Save
// stores 2.
TEST_F(GarageTest, CustomizeStepsOnFromThePreviewAndSavesOnlyForAVip) {
    OpenGarage();
    for (const char* query : {"Customize", "Next", "Next", "Next", "Previous", "Save"})
        ui.Press(query);
    EXPECT_EQ(Preview(), "Vehicle 2");
    EXPECT_EQ(Profile().m_selectedMech, 0);
    ui.Press("ExchangeDialog/Close");

    ui.Press("Secondary/Red/Slider");
    // Half of 255 is 127.5, shown without its fraction.
    EXPECT_EQ(ui.TextOf("Secondary/Red"), "127");
    EXPECT_EQ(The<Customize>().m_secondaryColor->CurrColor().a, 0.5f);

    LobbyClient().SetVipEndSecondsTime(600);
    ui.Press("Save");
    EXPECT_EQ(Profile().m_selectedMech, 2);
    EXPECT_FALSE(ui.Shows("CustomizePage"));
}

class WeaponSetupTest : public StoreTest {
public:
    // Slot widgets are named by the number of the enumerator, so ARMOR_BODY is Slot5. The wait
    // gives the carousel time to open before a test reads its items.
    void OpenSlot(ESlotType slot) {
        StartOnline();
        ui.Press("Weapons");
        ui.Press(fmt::format("Slot{}", int(slot)));
        Advance(0.3);
    }
    static int Stored(ESlotType slot) { return Profile().m_mechSlots.at(std::size_t(slot)); }
    // Tests take the front and the back of this list as the two ends of the carousel.
    static std::vector<WeaponsListItem*> Items() { return SceneObject::FindComponents<WeaponsListItem>(); }
    std::string Centred() const { return ui.TextOf("WeaponInfo/Name"); }
    /// The names of the stat lines shown.
    static std::string ShownStats() {
        std::string names;
        // Names come in the order of m_params, each followed by a space. Expected strings
        // therefore end in a space, and an empty string means that no line is shown.
        for (const ParamInfo& line : The<WeaponInfo>().m_params)
            if (line.m_obj->IsActive())
                names += line.m_obj->Name() + " ";
        return names;
    }
};

TEST_F(WeaponSetupTest, SlotsFallBackToOwnedWeaponsAndMountThem) {
    lobby.GiveWeapon(25, 1);
    lobby.GiveWeapon(23, 1);
    Profile().m_mechSlots[0] = 41;
    // No weapon has the id 999. After the login slot 1 holds 14 instead, while slot 0 keeps its
    // 41.
    Profile().m_mechSlots[1] = 999;
    StartOnline();
    ui.Press("Weapons");
    // Exactly one weapon hangs on each mount, and there is one tank in the scene: the setup page
    // and the main screen must not show theirs at the same time.
    for (const auto& mount : The<SetupWeapons>().Mech()->m_weaponSlots)
        EXPECT_EQ(mount->Object().GetAllInChildren<WeaponView>().size(), 1U);
    EXPECT_EQ(SceneObject::FindComponents<TankView>().size(), 1U);

    ui.Press("WeaponsPage/Back");
    EXPECT_THAT(SceneObject::FindComponents<TankView>(),
                ElementsAre(The<SelectCharacterScreen>().m_currSelectedTankView.Get()));
    Restart();
    // Slots 1 and 3 both hold 14, so the same weapon may be mounted more than once.
    EXPECT_THAT(Profile().m_mechSlots, ElementsAre(41, 14, 23, 14, 52, 33, 34, 32));
}

TEST_F(WeaponSetupTest, TheCarouselSortsByPriceSnapsAndStoresOnlyWhatIsOwned) {
    lobby.GiveWeapon(37, 1);
    OpenSlot(ESlotType::ARMOR_BODY);
    std::vector<std::pair<int, bool>> listed;
    for (const WeaponsListItem* item : Items())
        listed.emplace_back(item->WeaponDbId(), item->m_icon->GetColor() == kBlack);
    // Each pair is a weapon's id and whether its icon is blacked out, which marks weapons that are
    // not owned. 37 was given above and 33 is the armour already in the slot.
    EXPECT_EQ(listed, (decltype(listed){{37, false}, {44, true}, {53, true}, {33, false}}));
    EXPECT_EQ(Centred(), "Police Armor");

    ui.Hold("List/Police Armor");
    ui.Move({120, 0});
    ui.Release();
    Advance(2);
    EXPECT_EQ(Centred(), "Armor 4");
    // With four items the positions are 0, 1/3, 2/3 and 1. The drag leads from the last item to
    // the one before it, and the list must come to rest exactly there and not between two items.
    EXPECT_NEAR(The<SelectSlotWeapon>().m_list->NormalizedPosition(), 2 / 3.0, 0.001);
    EXPECT_TRUE(ui.Shows("NotOwned") && !ui.Shows("Select"));
    // Leaving with a weapon centred that is not owned stores nothing, so the slot still shows the
    // armour it had.
    ui.Press("Carousel/Back");
    EXPECT_EQ(Stored(ESlotType::ARMOR_BODY), 33);
    Advance(0.2);
    EXPECT_EQ(ui.TextOf("Slot5/Name"), "Police Armor");

    ui.Press("Slot5");
    // The front item is 37, which is owned. Pressing it only centres it; the slot changes with
    // Select.
    ui.PressAt(Widget::Of(Items().front()->Object()).ScreenRect().Center());
    Step();
    ui.Press("Select");
    Advance(0.2);
    EXPECT_EQ(ui.TextOf("Slot5/Name"), "Armor 2");
    EXPECT_EQ(Stored(ESlotType::ARMOR_BODY), 37);
}

TEST_F(WeaponSetupTest, AnEmptyCarouselSelectsNothing) {
    // Weapons 32 and 36 are all that the ITEM slot lists, so hiding both empties the carousel. The
    // slot keeps 32 even though it is no longer listed.
    StaticDb::Instance().weapon[32]->show_in_game = StaticDb::Instance().weapon[36]->show_in_game = 0;
    OpenSlot(ESlotType::ITEM);
    EXPECT_TRUE(Items().empty());
    ui.Press("Carousel/Back");
    EXPECT_EQ(Stored(ESlotType::ITEM), 32);
}

// Takes the cell away from `row` and returns what puts it back.
template <auto Column>
std::function<void()> TakeCell(StaticData::weapon& row) {
    auto kept = row.*Column;
    row.*Column = std::nullopt;
    // The old value is copied into the returned function but the row is only referred to, so the
    // row must outlive it.
    return [&row, kept] { row.*Column = kept; };
}

// Weapon rows come from the lobby too, and a damaged one may lack the cells that the carousel sorts and filters by.
TEST_F(WeaponSetupTest, TheCarouselLeavesOutRowsThatLackItsCells) {
    using Take = std::function<void()> (*)(StaticData::weapon&);
    // The columns differ in type, so their member pointers cannot share an array. As template
    // arguments they yield functions of one common type, which can.
    const std::pair<const char*, Take> cells[] = {
        {"id", &TakeCell<&StaticData::weapon::id>},
        {"show_in_game", &TakeCell<&StaticData::weapon::show_in_game>},
        {"weapon_slot_type_id", &TakeCell<&StaticData::weapon::weapon_slot_type_id>},
        {"price", &TakeCell<&StaticData::weapon::price>}};
    StartOnline();
    ui.Press("Weapons");
    // The row is fetched once, before any cell is taken, and then damaged and repaired through
    // this handle. Without it the slot lists 32 alone.
    const auto row = StaticDb::Instance().weapon[36];
    for (const auto& [name, take] : cells) {
        SCOPED_TRACE(name);
        const auto putBack = take(*row);
        ui.Press(fmt::format("Slot{}", int(ESlotType::ITEM)));
        Advance(0.3);
        EXPECT_EQ(log.Errors(), "");
        std::vector<int> listed;
        for (const WeaponsListItem* item : Items())
            listed.push_back(item->WeaponDbId());
        EXPECT_THAT(listed, ElementsAre(32));
        // The row is mended and the carousel closed before the next case, which must open it
        // afresh with just one cell missing. Emptying the log keeps one case's messages from being
        // reported under the next one's name.
        putBack();
        ui.Press("Carousel/Back");
        Advance(0.3);
        log.Clear();
    }
}

// Nothing has been shown in the carousel yet, so its Buy stands for no weapon.
TEST_F(WeaponSetupTest, ABuyOnAnEmptyCarouselBuysNothing) {
    StaticDb::Instance().weapon[32]->show_in_game = StaticDb::Instance().weapon[36]->show_in_game = 0;
    OpenSlot(ESlotType::ITEM);
    ASSERT_TRUE(Items().empty());
    ui.Press("WeaponInfo/Buy");
    Settle();
    EXPECT_EQ(log.Errors(), "");
    EXPECT_EQ(lobby.Count<Net::Cl2Rc_TryBuyWeapon>(), 0);
    EXPECT_FALSE(ui.Shows("ExchangeDialog"));
}

TEST_F(WeaponSetupTest, StatLinesFollowTheTables) {
    OpenSlot(ESlotType::AUTO1);
    auto& info = The<WeaponInfo>();
    const std::pair<int, const char*> cases[] = {{14, "30|150|2s|30|600|-|"},
                                                 {67, "50+<color=#ff0000>85(5s)</color>|"},
                                                 {30, "100|2|0.5s|-1|120|-|"},
                                                 {32, "-|"},
                                                 {33, "-|-|-|-|-|-|"}};
    // Weapons of other slots can be passed straight to UpdateData, without opening their slots. A
    // hidden line is written as "-", and only the beginning is compared, so a case may leave out
    // the lines that it does not care about.
    for (const auto& [id, expected] : cases) {
        info.UpdateData(id);
        std::string lines;
        for (int type = 0; type < 6; ++type) {
            const ParamInfo& line = *info.GetParamInfo(ParamInfo::EParamType(type));
            lines += (line.m_obj->IsActive() ? line.m_value->Text() : "-") + "|";
        }
        EXPECT_THAT(lines, StartsWith(expected)) << id;
        EXPECT_FALSE(ui.Shows("WeaponInfo/Buy")) << "Weapon " << id << " is owned or has no price.";
    }
}

// Weapon and bullet rows come from the lobby too. A stat whose cells are absent, or hold what their column does not
// take, is not shown; the others are.
TEST_F(WeaponSetupTest, StatLinesLeaveOutWhatADamagedRowCannotTell) {
    using StaticData::bullet;
    using StaticData::weapon;
    constexpr const char* kAll = "Damage AttackSpeed Range Magazine Reload ";
    struct Damage {
        const char* cell;
        std::function<void(weapon&, bullet&)> damage;
        const char* shown;
    };
    // The cases show which cells each line depends on. Bullets per attack feed both Damage and
    // Magazine; the bullet's row feeds Damage and Range, Range through its speed and life and
    // Damage through its power and effect. An unknown weapon type hides everything, while a
    // missing name or radius hides nothing.
    const Damage cases[] = {
        {"none", [](weapon&, bullet&) {}, kAll},
        {"weapon name", [](weapon& row, bullet&) { row.name = std::nullopt; }, kAll},
        {"weapon type", [](weapon& row, bullet&) { row.weapon_type_id = 9; }, ""},
        {"bullets per attack", [](weapon& row, bullet&) { row.bullets_per_attack = std::nullopt; },
         "AttackSpeed Range Reload "},
        {"negative bullets per attack", [](weapon& row, bullet&) { row.bullets_per_attack = -1; },
         "AttackSpeed Range Reload "},
        {"cooldown", [](weapon& row, bullet&) { row.cooldown = std::nullopt; }, "Damage Range Magazine Reload "},
        {"negative reload", [](weapon& row, bullet&) { row.reload_time = -2.0f; },
         "Damage AttackSpeed Range Magazine "},
        {"magazine", [](weapon& row, bullet&) { row.bullets_count = std::nullopt; },
         "Damage AttackSpeed Range Reload "},
        {"bullet id", [](weapon& row, bullet&) { row.bullet_id = std::nullopt; }, "AttackSpeed Magazine Reload "},
        {"bullet speed", [](weapon&, bullet& row) { row.speed = std::nullopt; }, "Damage AttackSpeed Magazine Reload "},
        {"bullet life", [](weapon&, bullet& row) { row.life_time = std::numeric_limits<float>::quiet_NaN(); },
         "Damage AttackSpeed Magazine Reload "},
        {"bullet power", [](weapon&, bullet& row) { row.power = std::nullopt; }, "AttackSpeed Range Magazine Reload "},
        {"bullet effect", [](weapon&, bullet& row) { row.interactor_id = std::nullopt; },
         "AttackSpeed Range Magazine Reload "},
        {"bullet radius", [](weapon&, bullet& row) { row.explosion_radius = std::nullopt; }, kAll},
    };
    OpenSlot(ESlotType::AUTO1);
    auto& info = The<WeaponInfo>();
    const auto weaponRow = StaticDb::Instance().weapon[14];
    const auto bulletRow = StaticDb::Instance().bullet[12];
    // Whole copies of both rows, put back after every case so that the damage does not add up.
    // Weapon 14 fires bullet 12, so the two rows belong together.
    const weapon keptWeapon = *weaponRow;
    const bullet keptBullet = *bulletRow;
    for (const auto& [cell, damage, shown] : cases) {
        SCOPED_TRACE(cell);
        damage(*weaponRow, *bulletRow);
        info.UpdateData(14);
        Step();
        EXPECT_EQ(ShownStats(), shown);
        EXPECT_EQ(log.Errors(), "");
        *weaponRow = keptWeapon;
        *bulletRow = keptBullet;
    }
}

TEST_F(WeaponSetupTest, BuyingAWeaponWhenShortRefusedAndWithEnough) {
    DropWeapons();
    // One short of the helmet's price of 125, so the first press must end in the exchange dialog
    // without a request.
    lobby.account.money = 124;
    OpenSlot(ESlotType::ARMOR_HEAD);
    ui.PressAt(Widget::Of(Items().back()->Object()).ScreenRect().Center());
    Step();
    PressAndSettle("WeaponInfo/Buy");
    ui.Press("ExchangeDialog/Close");
    EXPECT_EQ(lobby.Count<Net::Cl2Rc_TryBuyWeapon>(), 0);

    // Only the client's balance is raised; the lobby still counts 124 and refuses.
    LobbyClient().SetMoney(125);
    const Handle<Button> buy = The<WeaponInfo>().m_buyBtn;
    // Runs after the button's own handler, when the request is on its way: the button must be
    // disabled by then, or a second press could send a second request. The listener stays for the
    // last purchase and checks it as well.
    buy->onClick.Add([buy] { EXPECT_FALSE(buy->IsInteractable()); });
    PressAndSettle("WeaponInfo/Buy");
    EXPECT_TRUE(buy->IsRunning() && buy->IsInteractable());
    EXPECT_EQ(Stored(ESlotType::ARMOR_HEAD), 14);

    // Now the lobby agrees with the client. The purchase also puts the helmet into the open slot,
    // since 34 is stored there after the restart although Select was never pressed.
    lobby.account.money = 125;
    PressAndSettle("WeaponInfo/Buy");
    EXPECT_TRUE(ui.Shows("Select") && !ui.Shows("WeaponInfo/Buy"));
    EXPECT_THAT(analytics->events, Contains("BuyWeapon name='Police Helmet' user_level='7' money=0 golds=25000"));
    Restart();
    EXPECT_EQ(Stored(ESlotType::ARMOR_HEAD), 34);
    EXPECT_TRUE(LobbyClient().IsHaveWeapon(34));
    EXPECT_EQ(LobbyClient().Money(), 0);
}

TEST_F(WeaponSetupTest, SpawningSendsTheLoadoutAndPutsThePageAndItsCameraAway) {
    Profile().m_selectedMech = 4;
    StartOnline();
    // The setup page has not been opened yet, so the search has to cover inactive objects too.
    const Handle<SetupWeapons> setup =
        The<SelectCharacterScreen>().Object().GetInChildren<SetupWeapons>(SceneObject::Search::All);
    // Gives the page a camera of its own as a child. Opening the page detaches it, and so closing
    // the page must switch it off separately, which is checked after the spawn.
    setup->m_renderCamera = setup->Object().AddChild("OwnCamera", {1, 2, 3}).Add<Camera>();
    ui.Press("Weapons");
    EXPECT_EQ(setup->m_renderCamera->Object().Parent(), nullptr);

    server.Accept<Net::Cl2Sv_TryChangeVehicle, Net::Cl2Sv_EquipWeapon, Net::Cl2Sv_TrySpawn>();
    GameSettings settings;
    settings.SetServerAddress(server.Address());
    ASSERT_TRUE(Game::Instance().Init(settings));
    // Spawning sends its messages over this connection, so it has to stand before the button's
    // handler is called.
    ASSERT_TRUE(WaitUntil([] { return Game::Instance().State() == Net::GameState::Connected; }));
    setup->OnPressSpawn();
    ASSERT_TRUE(WaitUntil([&] { return !setup->IsRunning(); }));
    EXPECT_FALSE(setup->m_renderCamera->IsRunning());
    EXPECT_EQ(server.Last<Net::Cl2Sv_TryChangeVehicle>().m_vehicleId, 4);
    // One message for each of the eight slots. The last one carries 32, the content of the last
    // slot.
    EXPECT_EQ(server.Count<Net::Cl2Sv_EquipWeapon>(), 8);
    EXPECT_EQ(server.Last<Net::Cl2Sv_EquipWeapon>().m_weaponId, 32);
}

/// The account's first vehicle has the tower at level 2, the armour at 1 and the engine at 3.
class ArsenalTest : public StoreTest {
public:
    void OpenArsenal() {
        StartOnline();
        // Lets the lobby's answers to the login arrive before the page opens, the state of a
        // running upgrade among them.
        Settle();
        ui.Press("Arsenal");
    }
    // Gives the value and, if one is shown, the change after a space, as in "112 +4".
    std::string Rating(std::string name) const {
        const std::string change = "Ratings/" + name + "/Change";
        return ui.TextOf("Ratings/" + name + "/Value") + (ui.Shows(change) ? " " + ui.TextOf(change) : "");
    }
    void PassTime(double seconds) { Advance(seconds, 0.25); }
};

TEST(UpgradeTime, ShowsHoursOnlyWhenThereAreAny) {
    // Minutes get a leading zero only behind hours: 3725 seconds are 1 hour, 2 minutes and 5
    // seconds, or "1:02:05", but 61 seconds are "1:01".
    for (const auto& [seconds, text] : {std::pair(0, "0:00"), {61, "1:01"}, {720, "12:00"}, {3725, "1:02:05"}})
        EXPECT_EQ(UpgradeInfoView::Time2Str(seconds), text);
}

TEST_F(ArsenalTest, BarsPreviewTheNextLevelUpToTheLast) {
    lobby.account.items.begin()->second.m_upgradeGun = 5;
    OpenArsenal();
    EXPECT_EQ(ui.TextOf("Parts/Tower/Level"), "2/5");
    // The value already includes the change. At tower level 2 the damage is 108, and the next
    // level adds 4, so "112 +4" is shown. With another part chosen below, the plain 108 appears.
    EXPECT_EQ(Rating("Damage"), "112 +4");
    EXPECT_EQ(ui.TextOf("StartUpgrade/Price"), "90");
    ui.Press("Parts/Track");
    EXPECT_EQ(Rating("Damage"), "108");
    EXPECT_EQ(Rating("Hardness"), "424 +8");
    // The cannon was put at level 5, the last one, so there is neither a change to preview nor an
    // upgrade to start.
    ui.Press("Parts/Cannon");
    EXPECT_EQ(Rating("AttackSpeed"), "110");
    EXPECT_FALSE(ui.Shows("StartUpgrade"));

    ui.Press("ArsenalPage/Back");
    ui.Press("Arsenal");
    // The page opens on the tower again and does not remember the cannon.
    EXPECT_EQ(ui.TextOf("Upgrade/Name"), "Tower");
}

TEST_F(ArsenalTest, AnUpgradeCountsDownAndFinishesByTime) {
    OpenArsenal();
    ui.Press("Parts/Cannon");
    PressAndSettle("StartUpgrade");
    EXPECT_EQ(LobbyClient().Golds(), 24990);
    EXPECT_THAT(analytics->events, Contains("StartUpgrade upgrade='1' level='1' item='Default'"));

    ui.Press("Parts/Tower");
    // While one part is being upgraded, no other can be started.
    EXPECT_FALSE(The<UpgradeInfoView>().m_buttonStartUpgrade->IsInteractable());
    ui.Press("Parts/Cannon");
    // Counted from the moment the lobby answered. The page shows whole seconds: after 40.3 of 100
    // seconds, 40 have passed, so 60 remain and the bar stands at 0.4.
    PassTime(LobbyClient().ActiveUpgrade()->ResponceTime + 40.3 - Time::Now());
    EXPECT_EQ(ui.TextOf("Upgrade/Time"), "1:00");
    EXPECT_FLOAT_EQ(The<UpgradeInfoView>().m_upgradeProgress->FillAmount(), 0.4f);
    EXPECT_EQ(lobby.Count<Net::Cl2Rc_TryEndUpgrade>(), 0);

    // Takes the clock past the 100 seconds. The client then reports the end by itself, exactly
    // once, and no money is charged for it.
    PassTime(61);
    Settle();
    Advance(0.6);
    EXPECT_EQ(lobby.Count<Net::Cl2Rc_TryEndUpgrade>(), 1);
    EXPECT_EQ(LobbyClient().Money(), 6000);
    EXPECT_EQ(ui.TextOf("Parts/Cannon/Level"), "1/5");
    EXPECT_EQ(ui.TextOf("StartUpgrade/Price"), "40");
    EXPECT_EQ(Rating("AttackSpeed"), "104 +2");
}

TEST_F(ArsenalTest, StartingAndFinishingForMoneyCheckThePriceShown) {
    lobby.account.golds = 89;
    lobby.account.money = 29;
    OpenArsenal();
    // The login itself asks about upgrades with the same kind of request, so the counts below must
    // start after it.
    lobby.ForgetRequests();
    PressAndSettle("StartUpgrade");
    ui.Press("ExchangeDialog/Close");
    EXPECT_EQ(lobby.Count<Net::Cl2Rc_TryStartUpgrade>(), 0);

    // Raises the client's balance alone. It passes the client's own check, but the lobby still has
    // 89 golds against a price of 90 and refuses.
    LobbyClient().SetGolds(90);
    PressAndSettle("StartUpgrade");
    EXPECT_FALSE(ui.Shows("FinishNow")) << "The lobby has refused.";

    // Both sides now have the 90 golds, so the upgrade starts. The same three steps follow for
    // finishing it, with 29 and 30 money against a price of 30.
    LobbyClient().SetGolds(lobby.account.golds = 90);
    PressAndSettle("StartUpgrade");
    EXPECT_EQ(ui.TextOf("FinishNow"), "Finish now 30");
    PressAndSettle("FinishNow");
    ui.Press("ExchangeDialog/Close");
    EXPECT_EQ(lobby.Count<Net::Cl2Rc_TryEndUpgrade>(), 0);

    LobbyClient().SetMoney(30);
    PressAndSettle("FinishNow");
    EXPECT_TRUE(ui.Shows("FinishNow")) << "The lobby has refused.";

    LobbyClient().SetMoney(lobby.account.money = 30);
    PressAndSettle("FinishNow");
    // The tower is at level 3 now: its damage is 112, and the preview of level 4 adds 4 to that.
    EXPECT_EQ(Rating("Damage"), "116 +4");
    Restart();
    EXPECT_EQ(PartLevel::Of(0, EUpgradeType::eTOWER).stored, 3);
    EXPECT_EQ(LobbyClient().Golds() + LobbyClient().Money(), 0);
}

TEST_F(ArsenalTest, AnUpgradeFoundRunningAtLoginShowsOnTheMainPageAndInTheArsenal) {
    lobby.BeginUpgrade(0, EUpgradeType::eENGINE, 800);
    StartOnline();
    Settle();
    // 800 seconds are 13:20. The pattern accepts any time from 10:00 up, as some of it passes
    // during the login.
    EXPECT_THAT(ui.TextOf("UpgradeStatus"), testing::MatchesRegex("Engine 1[0-3]:.. Finish 40"));
    ui.Press("Arsenal");
    ui.Press("Parts/Engine");
    // The level stays at 3 until the upgrade is over.
    EXPECT_EQ(ui.TextOf("Parts/Engine/Level"), "3/5");
    EXPECT_TRUE(ui.Shows("Upgrade/Time"));

    PressAndSettle("ArsenalPage/Back");
    PressAndSettle("UpgradeStatus/FinishNow");
    // The 40 shown on the main page has been taken from 6000.
    EXPECT_EQ(LobbyClient().Money(), 5960);
    EXPECT_FALSE(ui.Says("Engine"));
}

TEST_F(ArsenalTest, ADurationOfZeroShowsAFullBar) {
    // With no duration, the share of time passed would be zero divided by zero. The bar must show
    // 1 instead.
    StaticDb::Instance().vehicle[0]->upgrade_time_mult = 0.0f;
    OpenArsenal();
    ui.Press("StartUpgrade");
    ASSERT_TRUE(WaitFor("0:00"));
    EXPECT_EQ(The<UpgradeInfoView>().m_upgradeProgress->FillAmount(), 1);
}

// The selected vehicle's row comes from the lobby too. An upgrade that the row cannot price, or prices below zero, is
// not offered: its button cannot be pressed, and a press sends nothing.
TEST_F(ArsenalTest, AnUpgradeThatCannotBePricedIsNotOffered) {
    using StaticData::vehicle;
    // The extremes matter because the price is a product turned into an int. -3e38 is a valid
    // float, yet far below what an int can hold, and a value that is not a number fails every
    // comparison.
    const std::pair<const char*, std::function<void(vehicle&)>> cases[] = {
        {"price", [](vehicle& row) { row.price = std::nullopt; }},
        {"lowest price", [](vehicle& row) { row.price = std::numeric_limits<int>::min(); }},
        {"multiplier", [](vehicle& row) { row.upgrade_price_mult = std::nullopt; }},
        {"negative multiplier", [](vehicle& row) { row.upgrade_price_mult = -1.0f; }},
        {"multiplier below any int", [](vehicle& row) { row.upgrade_price_mult = -3e38f; }},
        {"multiplier not a number",
         [](vehicle& row) { row.upgrade_price_mult = std::numeric_limits<float>::quiet_NaN(); }},
    };
    OpenArsenal();
    const auto row = StaticDb::Instance().vehicle[0];
    const vehicle kept = *row;
    auto& upgrade = The<UpgradeInfoView>();
    for (const auto& [cell, damage] : cases) {
        SCOPED_TRACE(cell);
        damage(*row);
        // Choosing the part again makes the page read the damaged row; the page itself was opened
        // while the row was whole.
        ui.Press("Parts/Tower");
        EXPECT_EQ(log.Errors(), "");
        EXPECT_FALSE(upgrade.m_buttonStartUpgrade->IsInteractable());
        EXPECT_EQ(ui.TextOf("StartUpgrade/Price"), "");
        // Called directly, as the disabled button would swallow a press. The handler has to refuse
        // by itself as well.
        upgrade.PressStartUpgrade();
        Settle();
        EXPECT_EQ(lobby.Count<Net::Cl2Rc_TryStartUpgrade>(), 1) << "Only the status at login.";
        EXPECT_FALSE(ui.Shows("ExchangeDialog"));
        *row = kept;
    }
    // With the row whole again the price returns, so a failed case leaves nothing behind in the
    // page.
    ui.Press("Parts/Tower");
    EXPECT_EQ(ui.TextOf("StartUpgrade/Price"), "90");
}

TEST_F(ArsenalTest, ARatingThatTheRowLacksIsNotShown) {
    StaticDb::Instance().vehicle[0]->speed = std::nullopt;
    OpenArsenal();
    EXPECT_FALSE(ui.Shows("Ratings/Speed"));
    EXPECT_EQ(Rating("Damage"), "112 +4");
    EXPECT_EQ(log.Errors(), "");
}

// The lobby can replace a design table with one that lacks rows. Each case takes a row away, or has the lobby name
// one that is not there, and opens what read it.
struct MissingRow {
    const char* name;
    // Runs before the login. It is empty where the row has to be there at first and is taken away,
    // or named by the lobby, within open.
    std::function<void()> drop;
    // Opens the screen and checks it. Cases that need no weapon slot take a plain StoreTest, which
    // the fixture also is.
    std::function<void(WeaponSetupTest&)> open;
};

template <class Row>
void DropRow(StaticData::Table<Row>& table, std::int64_t id) {
    // The table is rebuilt without the row. The copy has to be made before Clear, which empties
    // what is being read; the other rows are then added again in their former order, and an id
    // that is not there changes nothing.
    const std::vector kept(table.begin(), table.end());
    table.Clear();
    for (const auto& [key, row] : kept)
        if (key != id)
            table.Add(key, row);
}

const MissingRow kMissingRows[] = {
    {"Consumable", [] { DropRow(StaticDb::Instance().weapon, 34); },
     [](StoreTest& test) {
         test.StartOnline();
         EXPECT_FALSE(test.ui.Shows("Consumables/Helmet"));
         EXPECT_TRUE(test.ui.Shows("Consumables/Armor"));
     }},
    {"StandardRifle", [] { DropRow(StaticDb::Instance().weapon, 14); },
     [](StoreTest& test) {
         test.StartOnline();
         test.ui.Press("Weapons");
         test.ui.Press(fmt::format("Slot{}", int(ESlotType::AUTO1)));
         test.Advance(0.3);
         EXPECT_TRUE(test.ui.Shows("Carousel"));
     }},
    {"SelectedVehicle", [] {},
     [](StoreTest& test) {
         test.StartOnline();
         test.Settle();
         // The row goes only after the login has finished, so just the opening of the arsenal has
         // to cope without it.
         DropRow(StaticDb::Instance().vehicle, StoreTest::Profile().m_selectedMech);
         test.ui.Press("Arsenal");
         test.Advance(0.3);
         EXPECT_TRUE(test.ui.Shows("ArsenalPage"));
     }},
    {"UpgradedVehicle", [] { DropRow(StaticDb::Instance().vehicle, 18); },
     [](StoreTest& test) {
         test.lobby.GiveVehicle(18);
         test.lobby.BeginUpgrade(18, EUpgradeType::eENGINE);
         // Answers each request to end the upgrade with code 1, so that the client has a reason to
         // ask again and the count below can catch it.
         test.lobby.On<Net::Cl2Rc_TryEndUpgrade>([](const auto&, auto& response) { response.m_retCode = 1; });
         test.StartOnline();
         test.Settle();
         test.Advance(2);
         // Without the row the upgrade can be neither timed nor priced: the lobby is asked once whether it is over.
         EXPECT_LE(test.lobby.Count<Net::Cl2Rc_TryEndUpgrade>(), 1);
         EXPECT_FALSE(test.ui.Shows("UpgradeStatus/FinishNow"));
     }},
    {"RifleBullet", [] { DropRow(StaticDb::Instance().bullet, 12); },
     [](WeaponSetupTest& test) {
         test.OpenSlot(ESlotType::AUTO1);
         EXPECT_EQ(test.Centred(), "Warden");
         // Damage and Range come from the bullet's row and vanish with it; the name and the other
         // lines come from the weapon's row and stay.
         EXPECT_EQ(test.ShownStats(), "AttackSpeed Magazine Reload ");
     }},
    {"RifleBulletEffect", [] { DropRow(StaticDb::Instance().interactor, 1); },
     [](WeaponSetupTest& test) {
         test.OpenSlot(ESlotType::AUTO1);
         EXPECT_EQ(test.ShownStats(), "AttackSpeed Range Magazine Reload ");
     }},
    {"ShownWeapon", [] {},
     [](WeaponSetupTest& test) {
         test.OpenSlot(ESlotType::AUTO1);
         DropRow(StaticDb::Instance().weapon, 14);
         // The weapon is already on display when its row goes. Updating has to clear the old name,
         // stats and Buy, not leave them standing.
         test.The<WeaponInfo>().UpdateData(14);
         EXPECT_EQ(test.Centred(), "");
         EXPECT_EQ(test.ShownStats(), "");
         EXPECT_FALSE(test.ui.Shows("WeaponInfo/Buy"));
     }},
    {"BoughtWeapon", [] {},
     [](WeaponSetupTest& test) {
         // The lobby confirms a purchase but names a weapon that has no row. The client must take
         // the answer without an error and log no purchase event.
         test.lobby.On<Net::Cl2Rc_TryBuyWeapon>([](const auto&, auto& response) {
             response.m_success = true;
             response.m_weaponId = 999;
         });
         test.DropWeapons();
         test.OpenSlot(ESlotType::ARMOR_HEAD);
         test.ui.PressAt(Widget::Of(test.Items().back()->Object()).ScreenRect().Center());
         test.Step();
         ASSERT_TRUE(test.ui.Shows("WeaponInfo/Buy"));
         test.PressAndSettle("WeaponInfo/Buy");
         EXPECT_EQ(test.lobby.Count<Net::Cl2Rc_TryBuyWeapon>(), 1);
         EXPECT_THAT(test.analytics->events, Not(Contains(StartsWith("BuyWeapon"))));
     }},
};

class MissingRowTest : public WeaponSetupTest, public testing::WithParamInterface<MissingRow> {};

TEST_P(MissingRowTest, LeavesOutWhatTheRowWouldHaveShown) {
    // The row has to be gone before open logs in and builds the screens.
    GetParam().drop();
    GetParam().open(*this);
    EXPECT_EQ(log.Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Tables, MissingRowTest, testing::ValuesIn(kMissingRows),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace qv
