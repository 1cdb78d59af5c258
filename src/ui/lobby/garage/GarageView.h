#pragma once

#include "platform/graphics/Material.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"
#include "ui/lobby/shop/Goods.h"

namespace platform {
class Camera;
}

namespace qv {

/// The garage: browses vehicles, hats and parachutes on the main screen's stage, sells them and stores the choice.
class GarageView final : public Component {
public:
    enum class EPage { SKINS, HATS, PATACHUTES };

    static constexpr int kNoHat = -1;
    static constexpr int kDefaultParachute = 0;

    static Goods GoodsOn(EPage page, int id);
    /// Whether the player may choose it: owned, or the bare head or default parachute that everybody has.
    static bool IsAvailable(EPage page, int id);
    static bool IsActive(int iDbVhicleId) { return IsAvailable(EPage::SKINS, iDbVhicleId); }
    /// The item of that page that is used in battle.
    int StoredId(EPage page) const;
    /// The item of the open page that is on show.
    int BrowsedId() const { return m_page == EPage::SKINS ? m_selectVehicleId : m_selectCustomItemId; }

    /// Browses the page's stored item.
    void OpenPage(EPage page);
    void ShowVehicle(int vehicleId);
    void StartAnimCamera();
    void TryBuySelected();

    void OnPressOpenSkins() { OpenPage(EPage::SKINS); }
    void OnPressOpenHats() { OpenPage(EPage::HATS); }
    void OnPressOpenParachutes() { OpenPage(EPage::PATACHUTES); }
    void OnPressNext() { StepVehicle(1); }
    void OnPressBack() { StepVehicle(-1); }
    void OnPressSelectHat(int id);
    void OnPressSelectParachute(int id);
    void OnPressSelectCurrVehicle() { Store(m_page, BrowsedId()); }
    void OnPressBuyVehicle() { TryBuySelected(); }

    Handle<SelectCharacterScreen> m_root;
    Handle<SceneObject> m_selectButton;
    Handle<SceneObject> m_buyButton;
    Handle<Label> m_buyPrice;
    Handle<SceneObject> m_buyPriceSoftIcon;
    Handle<SceneObject> m_buyPriceHardIcon;
    Handle<Button> m_btnSkins;
    Handle<Button> m_btnHats;
    Handle<Button> m_btnParachutes;
    Handle<SceneObject> m_skinPage;
    Handle<SceneObject> m_hatPage;
    Handle<SceneObject> m_patachutPage;
    Handle<SceneObject> m_charPlace;
    Handle<SceneObject> m_parachute;
    /// Replaced by a copy of the view's own.
    MaterialPtr m_parachuteMaterial;
    Handle<Camera> m_camera;
    QV_REQUIRED(m_root, m_selectButton, m_buyButton, m_buyPrice, m_buyPriceSoftIcon, m_buyPriceHardIcon, m_btnSkins,
                m_btnHats, m_btnParachutes, m_skinPage, m_hatPage, m_patachutPage, m_charPlace, m_parachute,
                m_parachuteMaterial, m_camera)

private:
    void WhenCreated() override;
    void WhenEnabled() override { OpenPage(EPage::SKINS); }
    void WhenDisabled() override;
    void EachFrame() override { RefreshControls(); }
    void Browse(int& browsedId, int id);
    void StepVehicle(int step);
    void RefreshControls();
    /// Whether the browsed item has a price and may be bought now: what the Buy button stands for.
    bool IsOnOffer() const;
    void Store(EPage page, int id);
    void OnBought(EPage page, int id);
    Routine AnimateCamera();

    EPage m_page = EPage::SKINS;
    int m_selectVehicleId = 0;
    int m_selectCustomItemId = kNoHat;
    /// Keeps the buy control hidden until another item is browsed.
    bool m_ordered = false;
    vec3 m_startCameraPos;
};

/// On one item's button in a garage list: marks it as browsed, in use, owned or priced.
class GarageTile final : public Component {
public:
    void OnPress();

    Handle<GarageView> m_garage;
    GarageView::EPage m_page = GarageView::EPage::SKINS;
    int m_id = 0;
    Handle<SceneObject> m_browsedMark;
    Handle<SceneObject> m_inUseMark;
    Handle<SceneObject> m_ownedMark;
    /// Empty for what is never sold.
    Handle<SceneObject> m_price;
    QV_REQUIRED(m_garage, m_browsedMark, m_inUseMark, m_ownedMark)

private:
    void LateFrame() override;
};

} // namespace qv
