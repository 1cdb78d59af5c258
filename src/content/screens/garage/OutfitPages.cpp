/*
 * Builds the garage page, with its lists of outfits, hats and parachutes, and the page where two
 * colours are picked. AddOutfitPages creates the GarageView first and then passes it to the
 * builders of the tabs, lists and choice buttons, which store their widgets in it and send their
 * clicks to it. A tile goes through its own GarageTile, which carries the page and the id. Both
 * pages turn the stage's one turntable by dragging. The lists are filled from the static tables
 * once, while the page is built.
 */
#include "content/models/Icons.h"
#include "content/models/Parachutes.h"
#include "content/screens/garage/GarageParts.h"
#include "gameplay/app/LocalStorage.h"
#include "platform/graphics/Camera.h"
#include "staticdb/StaticDb.h"
#include "ui/lobby/garage/CameraController.h"
#include "ui/lobby/garage/Customize.h"
#include "ui/lobby/garage/GarageView.h"

namespace qv::content {
namespace {

using EPage = GarageView::EPage;

// Room for three tiles abreast: 3 * 104 plus two gaps of 8 is 328, and the insets of 14 and 4
// leave 354. The colour pickers use the same width.
constexpr float kItemPanelWidth = 372;
constexpr float kTabsWidth = 240;
const vec2 kChoiceButtonSize{320, 72};
/// By an item's grade.
constexpr Color kGradeColors[] = {theme::kSlate, Color::Hex(0x3A7BD5), Color::Hex(0x8E55C9)};

/// Goes under the page's other widgets.
void AddTurnArea(const MainScreen& main, const UiPage& page) {
    // The page already has its header and body when this is added. Without the move to index 0 the
    // area would lie over them and take the presses meant for their buttons.
    const auto area = page.root.TouchArea("TurnArea");
    area.Object().SetSiblingIndex(0);
    auto& turner = area.Add<CameraController>();
    turner.m_cameraPivont = main.stage.turntable;
    turner.m_horizontalOnly = true;
    turner.m_invert = true;
    auto& pointers = area.Add<PointerArea>();
    pointers.onDown.Add(&turner, &CameraController::OnPointerDown);
    pointers.onUp.Add(&turner, &CameraController::OnPointerUp);
}

/// On both sides of the character.
void AddStepArrows(const UiNode& parent, Callback<> previous, Callback<> next) {
    const vec2 size{64, 64};
    parent.IconButton("Previous", Glyph::Back, Look::Glass)
        .At(Anchor::Centre, {-190, 0}, size)
        .OnClick(std::move(previous));
    parent.IconButton("Next", Glyph::Next, Look::Glass).At(Anchor::Centre, {190, 0}, size).OnClick(std::move(next));
}

// The page and id stored in the tile are how the view learns what was pressed. A null icon is
// allowed and shows a cross. An id without a cost gets no price label, and m_price then stays
// unset.
void AddItemTile(const UiNode& list, GarageView& garage, EPage page, int id, SpritePtr icon, int grade = 0) {
    const auto button = list.Button(fmt::format("Item{}", id), "", Look::Card);
    auto& tile = button.Add<GarageTile>();
    button.OnClick(&tile, &GarageTile::OnPress);
    tile.m_garage = garage;
    tile.m_page = page;
    tile.m_id = id;

    // Grades outside the table use the nearest colour: with three colours, 7 becomes 2 and -1
    // becomes 0.
    const Color color = kGradeColors[std::clamp(grade, 0, int(std::size(kGradeColors)) - 1)];
    const auto picture = button.Card("Picture", color, 9).Fill({4, 4, 4, 34});
    picture.Shape("Glow", theme::Glow(), kWhite.WithAlpha(0.35f));
    if (icon)
        picture.Icon("Icon", std::move(icon)).Fill();
    else
        picture.Icon("Icon", Glyph::Close, 40).Tint(theme::kMutedText);

    // The owned mark, the in-use card and the price share this strip, and later ones cover earlier
    // ones. What can be read depends on which of them are active.
    const auto footer = button.Group("Footer").Bottom(30, 3);
    tile.m_ownedMark = footer.Icon("Owned", Glyph::Check, 20).Tint(theme::kMutedText);
    const auto inUse = footer.Card("InUse", theme::kGood, 8).Fill({2, 2});
    inUse.Icon("Check", Glyph::Check, 20);
    tile.m_inUseMark = inUse;
    if (const std::optional<Price> cost = GarageView::GoodsOn(page, id).Cost()) {
        const auto price = AddPrice(footer, *cost).FontSize(18).Fill();
        price.Find<Image>().Area().SetSize({22, 22});
        price.Find<StackLayout>().spacing = 4;
        tile.m_price = price;
    }
    tile.m_browsedMark = AddChosenFrame(button).Hidden();
}

Ui<ScrollView> AddItemList(const UiNode& parent) {
    return parent.Panel("Panel").Right(kItemPanelWidth).GridList("Items", {104, 132}, 3, 8).Fill({14, 14, 4, 14});
}

// Unlike the other two lists, this page is not hidden, so it is the one seen first. The currency
// stands in for the grade: inMoney false gives 0, the slate picture, and true gives 1, the blue
// one.
void AddSkinList(const UiNode& parent, GarageView& garage) {
    const auto page = parent.Group("Skins");
    const auto list = AddItemList(page);
    // A row received from the lobby may lack a cell; one that cannot be filtered or priced is not listed.
    for (const auto& [id, row] : StaticDb::Instance().vehicle)
        if (const std::optional<Price> cost = Goods::Vehicle(int(id)).Cost(); cost && row->enable.ReadOr(0) != 0)
            AddItemTile(list, garage, EPage::SKINS, int(id), OutfitIcon(int(id)), int{cost->inMoney});
    // These belong to the skins page, so they are hidden along with it when another list is shown.
    AddStepArrows(page, {&garage, &GarageView::OnPressBack}, {&garage, &GarageView::OnPressNext});
    garage.m_skinPage = page;
}

// One path serves both kinds, and any page other than HATS is treated as parachutes. The two icon
// functions must keep the same signature, since one variable holds either.
Ui<> AddCustomItemList(const UiNode& parent, GarageView& garage, EPage kind) {
    const bool hats = kind == EPage::HATS;
    const auto iconOf = hats ? HatIcon : ParachuteIcon;
    const auto page = parent.Group(hats ? "Hats" : "Parachutes").Hidden();
    const auto list = AddItemList(page);
    // The choice of no hat, or of the default parachute, does not come from the loop over the
    // table. It gets the first tile and the default grade of 0.
    const int freeId = hats ? GarageView::kNoHat : GarageView::kDefaultParachute;
    AddItemTile(list, garage, kind, freeId, iconOf(freeId));
    // Type 1 marks a hat and 0 a parachute. Rows of any other type appear in neither list.
    for (const auto& [id, row] : StaticDb::Instance().custom_item)
        if (row->type->Value() == (hats ? 1 : 0))
            AddItemTile(list, garage, kind, int(id), iconOf(int(id)), row->grade->Value());
    return page;
}

void AddGarageTabs(const UiNode& parent, GarageView& garage) {
    // The height fits exactly three tabs: 3 * 64, two gaps of 8 and the inset of 12 above and
    // below make 232. Another tab needs a taller panel.
    const auto tabs = parent.Panel("Tabs").At(Anchor::TopLeft, {}, {kTabsWidth, 232}).Column("Column", 8).Fill(12);
    const auto addTab = [&](std::string name, std::string_view caption, void (GarageView::*open)()) {
        return Translated(tabs.Tab(std::move(name), caption)).Height(64).OnClick(&garage, open);
    };
    garage.m_btnSkins = addTab("SkinsTab", "GARAGE.OUTFITS", &GarageView::OnPressOpenSkins);
    garage.m_btnHats = addTab("HatsTab", "GARAGE.HATS", &GarageView::OnPressOpenHats);
    garage.m_btnParachutes = addTab("ParachutesTab", "GARAGE.PARACHUTES", &GarageView::OnPressOpenParachutes);
}

// Select and buy take the same rectangle, with buy on top because it is added later. The view
// holds handles to both, so that it can show the one that applies.
void AddGarageChoice(const UiNode& parent, GarageView& garage) {
    garage.m_selectButton = Translated(parent.Button("Select", "COMMON.SELECT", Look::Primary))
                                .FontSize(28)
                                .At(Anchor::Bottom, {}, kChoiceButtonSize)
                                .OnClick(&garage, &GarageView::OnPressSelectCurrVehicle);
    const BuyButton buy = AddBuyButton(parent);
    garage.m_buyButton =
        buy.button.At(Anchor::Bottom, {}, kChoiceButtonSize).OnClick(&garage, &GarageView::OnPressBuyVehicle);
    garage.m_buyPrice = buy.amount;
    // "Soft" stands for golds and "hard" for money; swapping the two would show the wrong currency
    // beside the amount.
    garage.m_buyPriceSoftIcon = buy.goldsIcon;
    garage.m_buyPriceHardIcon = buy.moneyIcon;
}

/// Small and leaning towards the camera, so that the whole pattern is in view.
void AddParachuteOnShow(const MainStage& stage, GarageView& garage) {
    // The holder carries the pose and the scale, so the parachute built below it keeps its own
    // transform. As a child of the turntable it turns with the drag, and it stays inactive until
    // the view shows it.
    SceneObject& holder = stage.turntable->AddChild("ParachuteOnShow", {0, -0.1f, 0.7f});
    holder.SetActive(false);
    holder.SetLocalEuler({-22, 0, 0});
    holder.SetLocalScale(vec3(0.5f));
    garage.m_parachuteMaterial = BuildParachute(holder.AddChild("Parachute")).GetMaterial();
    garage.m_parachute = holder;
}

ChangeColor& AddColorPicker(const UiNode& column, std::string name, std::string_view title, Color color) {
    const auto panel = column.Panel(std::move(name)).Height(228);
    auto& picker = panel.Add<ChangeColor>();
    const auto lines = panel.Column("Lines", 2).Fill({20, 14});
    const auto heading = lines.Row("Heading").Height(48);
    Translated(heading.Text("Title", title, TextStyle::Heading)).Flex();
    picker.m_valueView = heading.Card("Swatch", color, 10).Size(72, 40);

    // The handles are taken by reference because the lambda fills the picker's own fields. A copy
    // would leave them unset.
    const auto addChannel = [&](std::string channel, Color tint, Handle<Slider>& slider, Handle<Label>& value) {
        const auto row = lines.Row(std::move(channel), 4).Height(theme::kTouchSize);
        slider = row.Slider("Slider", tint).Flex();
        value = row.Text("Value", {}, TextStyle::Strong).Width(48).Align(Anchor::Right);
    };
    addChannel("Red", theme::kDanger, picker.m_changeR, picker.m_valueR);
    addChannel("Green", theme::kGood, picker.m_changeG, picker.m_valueG);
    addChannel("Blue", theme::kBlue, picker.m_changeB, picker.m_valueB);
    // Comes last, when the swatch, the sliders and the value labels are all bound.
    picker.SetCurrColor(color);
    return picker;
}

UiPage AddCustomizePage(const MainScreen& main) {
    const UiPage page = AddStagePage(main, "CustomizePage", "GARAGE.CUSTOMISE");
    LeadBack(main, page.back);
    AddTurnArea(main, page);
    auto& customize = page.root.Add<Customize>();
    customize.m_owner = main.screen;
    // The arrows take callbacks without arguments, so lambdas supply the 0. They capture the
    // component by reference, which works because it sits on the root of the page that holds the
    // arrows.
    AddStepArrows(page.body, {&customize, [&customize] { customize.OnPressPrevMech(0); }},
                  {&customize, [&customize] { customize.OnPressNextMech(0); }});

    const auto pickers = page.body.Column("Colours").Right(kItemPanelWidth);
    customize.m_primaryColor = AddColorPicker(pickers, "Primary", "GARAGE.MAIN_COLOUR", LocalStorage::DEF_PRIMARY);
    customize.m_secondaryColor =
        AddColorPicker(pickers, "Secondary", "GARAGE.SECOND_COLOUR", LocalStorage::DEF_SECONDARY);
    Translated(page.body.Button("Save", Glyph::Crown, "GARAGE.SAVE_VIP", Look::Primary))
        .At(Anchor::Bottom, {}, kChoiceButtonSize)
        .OnClick(&customize, &Customize::OnPressSave);
    return page;
}

} // namespace

void AddOutfitPages(const MainScreen& main) {
    constexpr std::string_view title = "GARAGE.TITLE";
    SelectCharacterScreen* screen = main.screen.Get();
    AddMenuEntry(main, "Garage", Glyph::Hat, title).OnClick(screen, &SelectCharacterScreen::OnOpenGarage);
    const UiPage page = AddStagePage(main, "GaragePage", title);
    // Back goes through the screen's own handler here, while the customise page uses LeadBack.
    page.back.OnClick(screen, &SelectCharacterScreen::OnPressBack);
    AddTurnArea(main, page);

    // Has to exist before the builders below run, since tiles, tabs and buttons keep a handle to
    // it or bind their clicks to it.
    auto& garage = page.root.Add<GarageView>();
    garage.m_root = screen;
    garage.m_camera = main.stage.camera;
    garage.m_charPlace = main.stage.stand;
    screen->m_garagePage = page.root;
    screen->m_garage = garage;
    AddParachuteOnShow(main.stage, garage);
    AddGarageTabs(page.body, garage);
    AddSkinList(page.body, garage);
    garage.m_hatPage = AddCustomItemList(page.body, garage, EPage::HATS);
    garage.m_patachutPage = AddCustomItemList(page.body, garage, EPage::PATACHUTES);
    AddGarageChoice(page.body, garage);

    Translated(page.body.Button("Customize", Glyph::Edit, "GARAGE.CUSTOMISE"))
        .At(Anchor::BottomLeft, {}, {kTabsWidth, 64})
        .OnClick(screen, &SelectCharacterScreen::OnOpenCastomize);
    // Built as a stage page of its own, not inside the garage page, so the screen keeps a separate
    // handle to its root.
    screen->m_customizePage = AddCustomizePage(main).root;
}

} // namespace qv::content
