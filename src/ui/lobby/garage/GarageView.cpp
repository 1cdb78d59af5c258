/*
 * Runs the garage's pages for vehicles, hats and parachutes over one set of buy and select
 * controls. Each page has a browsed id, which is only previewed, and a stored id, which is in use;
 * the controls and tiles are derived from comparing the two with what is owned. Browsing changes
 * the preview, and buying stores the item once the answer brings its id. m_ordered keeps the buy
 * button away after an order, until another item or page is opened.
 */
#include "ui/lobby/garage/GarageView.h"

#include "framework/analytics/AnalyticsManager.h"
#include "gameplay/app/LocalStorage.h"
#include "gameplay/avatars/TankView.h"
#include "gameplay/battle/Factory.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/widgets/ScrollView.h"
#include "staticdb/StaticDb.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/garage/VehicleRing.h"
#include "ui/lobby/main/SelectCharacterScreen.h"
#include "ui/lobby/shop/ShopViews.h"

namespace qv {
namespace {

TexturePtr CanopyTexture(int parachuteId) {
    // An id without a texture falls back to the default canopy; null is left only when that one is
    // missing too.
    for (const int id : {parachuteId, GarageView::kDefaultParachute})
        if (const SpritePtr* sprite = ElementAt(Factory::Instance().m_parachuteTextures, id); sprite && *sprite)
            return (*sprite)->GetTexture();
    return nullptr;
}

} // namespace

Goods GarageView::GoodsOn(EPage page, int id) {
    return page == EPage::SKINS ? Goods::Vehicle(id) : Goods::CustomItem(id);
}

bool GarageView::IsAvailable(EPage page, int id) {
    // Going without a hat and the default parachute are choices nobody buys, so they count as
    // available without an ownership check.
    return (page == EPage::HATS && id <= kNoHat) || (page == EPage::PATACHUTES && id == kDefaultParachute) ||
           GoodsOn(page, id).IsOwned();
}

int GarageView::StoredId(EPage page) const {
    switch (page) {
    // Anything stored below the lowest valid choice is read as that choice.
    case EPage::HATS: return std::max(LocalStorage::Instance().m_hatId, kNoHat);
    case EPage::PATACHUTES: return std::max(LocalStorage::Instance().m_parachuteId, kDefaultParachute);
    default: return m_root->SelectedVehicle();
    }
}

void GarageView::WhenCreated() {
    m_startCameraPos = m_camera->Object().LocalPosition();
    // The texture is swapped while browsing, so the parachute gets its own copy and the shared
    // material stays unchanged.
    m_parachuteMaterial = m_parachuteMaterial->Copy();
    Handle(m_parachute->GetInChildren<Renderer>())->SetMaterial(m_parachuteMaterial);
}

void GarageView::WhenDisabled() {
    // There is no stage to put back while the scene is being taken down.
    if (!m_root || !m_root->IsRunning() || !m_camera)
        return;
    // Puts the stored vehicle back on the stage and hides the parachute.
    OpenPage(EPage::SKINS);
    // Set directly, because the camera routine would only approach this position over several
    // frames.
    m_camera->Object().SetLocalPosition(m_startCameraPos);
}

void GarageView::OpenPage(EPage page) {
    m_page = page;
    // An order placed on the page being left must not hide the buy button on this one.
    m_ordered = false;
    m_skinPage->SetActive(page == EPage::SKINS);
    m_hatPage->SetActive(page == EPage::HATS);
    m_patachutPage->SetActive(page == EPage::PATACHUTES);
    m_btnSkins->SetInteractable(page != EPage::SKINS);
    m_btnHats->SetInteractable(page != EPage::HATS);
    m_btnParachutes->SetInteractable(page != EPage::PATACHUTES);
    m_charPlace->SetActive(page != EPage::PATACHUTES);
    m_parachute->SetActive(page == EPage::PATACHUTES);

    // The vehicle comes first, because the hat is put on the tank view that the root has selected.
    ShowVehicle(StoredId(EPage::SKINS));
    if (page == EPage::HATS)
        OnPressSelectHat(StoredId(page));
    else if (page == EPage::PATACHUTES)
        OnPressSelectParachute(StoredId(page));
    StartAnimCamera();
}

void GarageView::StartAnimCamera() {
    // One routine at a time, or two would pull the camera towards different targets.
    StopRoutines();
    StartRoutine(AnimateCamera());
}

Routine GarageView::AnimateCamera() {
    constexpr float kResponse = 10;
    // Chosen once per run, so a change of page has to restart the routine.
    const vec3 target = m_page == EPage::HATS ? vec3(0, 0, -10) : m_startCameraPos;
    for (;;) {
        SceneObject& camera = m_camera->Object();
        // Covers a share of the remaining way: at 60 frames a second about a sixth each frame,
        // fast at first and then slower.
        camera.SetLocalPosition(Lerp(camera.LocalPosition(), target, Time::Delta() * kResponse));
        co_await Wait::NextFrame();
    }
}

void GarageView::Browse(int& browsedId, int id) {
    // Pressing the item already browsed keeps its pending order; only a different id clears it.
    if (std::exchange(browsedId, id) != id)
        m_ordered = false;
}

void GarageView::ShowVehicle(int vehicleId) {
    // A vehicle that does not exist is replaced by vehicle 0.
    Browse(m_selectVehicleId, Goods::Vehicle(vehicleId).Exists() ? vehicleId : 0);
    m_root->ChangePreviewTank(m_selectVehicleId);
}

void GarageView::StepVehicle(int step) {
    const int count = StaticDb::Instance().vehicle.Count();
    if (const auto next = NextVehicle(m_selectVehicleId, step, count, &StaticData::vehicle::enable))
        ShowVehicle(*next);
}

void GarageView::OnPressSelectHat(int id) {
    Browse(m_selectCustomItemId, std::max(id, kNoHat));
    // An unknown hat still becomes the browsed id, but is not put on the tank.
    if (id <= kNoHat || Goods::CustomItem(id).Exists())
        m_root->m_currSelectedTankView->SetHat(m_selectCustomItemId);
}

void GarageView::OnPressSelectParachute(int id) {
    Browse(m_selectCustomItemId, id);
    m_parachuteMaterial->SetTexture("_MainTex", CanopyTexture(id));
}

bool GarageView::IsOnOffer() const {
    const int id = BrowsedId();
    const Goods goods = GoodsOn(m_page, id);
    // The stored id is ruled out separately from ownership, since an id in storage does not prove
    // that the item is owned.
    return !IsAvailable(m_page, id) && goods.IsForSale() && id != StoredId(m_page) && !m_ordered;
}

void GarageView::RefreshControls() {
    const int id = BrowsedId();
    const Goods goods = GoodsOn(m_page, id);
    const bool available = IsAvailable(m_page, id);
    m_selectButton->SetActive(available && id != StoredId(m_page));
    m_buyButton->SetActive(IsOnOffer());
    // The price is filled in only for an item that is not available yet and has a cost; otherwise
    // the old text stays.
    if (const std::optional<Price> cost = goods.Cost(); !available && cost)
        ShowPrice(*cost, *m_buyPrice, *m_buyPriceSoftIcon, *m_buyPriceHardIcon);
}

void GarageView::Store(EPage page, int id) {
    // The vehicle is kept by the root, while hat and parachute go to local storage and have to be
    // saved here.
    if (page == EPage::SKINS)
        return m_root->SetSelectedVehicle(id);
    LocalStorage& storage = LocalStorage::Instance();
    (page == EPage::HATS ? storage.m_hatId : storage.m_parachuteId) = id;
    storage.Save();
}

void GarageView::TryBuySelected() {
    // The button shows what the last frame offered. A press earlier in this frame may have opened another page since,
    // such as that of the parachutes, whose default has no row to price.
    if (!IsOnOffer())
        return;
    // The page is captured at the press. The player may have turned to another one by the time the
    // answer comes, and m_page would then store a hat's id as a parachute.
    const auto onAnswer = [this, page = m_page](std::optional<int> boughtId) {
        if (boughtId)
            OnBought(page, *boughtId);
    };
    m_ordered = GoodsOn(m_page, BrowsedId()).TryBuy(*m_root, {this, onAnswer});
    // Refreshed at once, so that the buy button disappears with the order and not a frame later.
    RefreshControls();
}

void GarageView::OnBought(EPage page, int id) {
    // Storing the item puts it to use straight away, without a press on select.
    Store(page, id);
    const Goods goods = GoodsOn(page, id);
    if (page == EPage::SKINS)
        return goods.ReportPurchase("BuyTank");
    const auto report = page == EPage::HATS ? &AnalyticsManager::OnBuyHat : &AnalyticsManager::OnBuyParachute;
    // An item without a cost is reported with a default price.
    const Price price = goods.Cost().value_or(Price{});
    (AnalyticsManager::Instance().*report)(goods.Name(), price.amount, price.inMoney, LobbyClient().IsVip());
}

void GarageTile::OnPress() {
    switch (m_page) {
    case GarageView::EPage::HATS: return m_garage->OnPressSelectHat(m_id);
    case GarageView::EPage::PATACHUTES: return m_garage->OnPressSelectParachute(m_id);
    default: return m_garage->ShowVehicle(m_id);
    }
}

void GarageTile::LateFrame() {
    const bool browsed = m_garage->BrowsedId() == m_id;
    const bool inUse = m_garage->StoredId(m_page) == m_id;
    const bool available = GarageView::IsAvailable(m_page, m_id);
    // The mark still holds last frame's state, so the list scrolls only when the tile becomes the
    // browsed one. Were the mark set first, the list would never scroll; without the check, it
    // would be pulled back each frame while the player scrolls.
    if (auto* list = Object().GetInParents<ScrollView>(); list && browsed && !m_browsedMark->IsActive())
        list->Reveal(Widget::Of(Object()));
    m_browsedMark->SetActive(browsed);
    m_inUseMark->SetActive(inUse);
    // In use wins over owned, and the price shows only when neither applies, so a tile carries one
    // of the three.
    m_ownedMark->SetActive(available && !inUse);
    if (m_price)
        m_price->SetActive(!available && !inUse);
}

} // namespace qv
