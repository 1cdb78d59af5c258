/*
 * Links the part buttons, the upgrade panel and the rating bars of the arsenal. Choosing a part
 * marks its button, hands the part to the panel and builds two records from the vehicle's row: one
 * with the completed levels and one with the chosen part a level higher. The bars show the second
 * record and its difference from the first. A finished upgrade rebuilds both records without
 * touching the selection.
 */
#include "ui/lobby/garage/ArsenalView.h"

#include "platform/core/Saturated.h"
#include "staticdb/StaticDb.h"
#include "staticdb/UpgradesInfo.h"
#include "ui/lobby/garage/UpgradeInfoView.h"
#include "ui/lobby/main/SelectCharacterScreen.h"
#include "ui/lobby/shop/ShopViews.h"

#include <fmt/format.h>

namespace qv {

// Level and vehicle are read anew every half second, so a change of either appears without a
// signal.
Routine UpgradeSelectView::ShowLevel() {
    for (;;) {
        const PartLevel level = PartLevel::Of(m_root->SelectedVehicle(), m_eType);
        m_levelsCount->SetText(fmt::format("{}/{}", level.Completed(), PartLevel::kHighest));
        co_await Wait::Seconds(0.5);
    }
}

// Both records must have been set before this call, since they are dereferenced here.
void TankRoleParamsView::UpdateView() const {
    using StaticData::vehicle;
    constexpr float kFullHardness = 5000;
    constexpr float kFullRating = 200;
    ShowRating(m_rpHp, &vehicle::hardness, kFullHardness);
    ShowRating(m_rpSpeed, &vehicle::speed, kFullRating);
    ShowRating(m_rpAttackSpeed, &vehicle::attackspeed, kFullRating);
    ShowRating(m_rpDamage, &vehicle::damage, kFullRating);

    const std::optional<float> multiplier = m_currVehicle->gold_mult.Read();
    m_bonusView->SetActive(multiplier.has_value());
    if (multiplier)
        m_bonusX->SetText(fmt::format("x{}", *multiplier));
}

void TankRoleParamsView::ShowRating(const Bar& bar, StaticData::IntCell StaticData::vehicle::* rating,
                                    float fullAt) const {
    // The member pointer picks the same rating from both records. With 120 against 100 and a full
    // bar at 200, the fill is 0.6, the other share 0.5 and the difference +20.
    const std::optional<int> value = ((*m_currVehicle).*rating).Read();
    const std::optional<int> other = ((*m_diffVehicle).*rating).Read();
    bar.line->SetActive(value && other);
    if (!value || !other)
        return;
    bar.fill->SetFillAmount(float(*value) / fullAt);
    bar.value->SetText(std::to_string(*value));
    // Subtracted as doubles, because the difference of two ints may not fit an int.
    UpdateDiff(*bar.fillAdd, *bar.fillSub, *bar.valueAdd, float(*other) / fullAt,
               Saturated(double(*value) - double(*other)));
}

// The sign of iVal picks the overlay: -20 shows fillAdd, +20 shows fillSub, and 0 hides both along
// with the text.
void TankRoleParamsView::UpdateDiff(Image& fillAdd, Image& fillSub, Label& addText, float fNormVal, int iVal) {
    constexpr Color kGain{0, 1, 0, 1};
    constexpr Color kLoss{1, 0, 0, 1};
    fillAdd.Object().SetActive(iVal < 0);
    fillAdd.SetFillAmount(fNormVal);
    fillSub.Object().SetActive(iVal > 0);
    fillSub.SetFillAmount(1 - fNormVal);
    addText.Object().SetActive(iVal != 0);
    addText.SetText(fmt::format("{:+}", iVal));
    addText.SetColor(iVal > 0 ? kGain : kLoss);
}

VehicleRecord ArsenalView::ApplyUpgradeParams(int iVehicleId, const StaticData::vehicle& currParams, bool bAdd,
                                              EUpgradeType eAddType) {
    using StaticData::Upgrades::UpgradesInfo;
    // A record of its own, so that upgrades are never applied to the table's row.
    const auto record = StaticDb::InstantiateVehicleRecord();
    record->damage = currParams.damage;
    record->attackspeed = currParams.attackspeed;
    record->hardness = currParams.hardness;
    record->speed = currParams.speed;
    // A vehicle that is not owned keeps its base ratings whatever bAdd says, so its preview shows
    // no difference.
    if (!Goods::Vehicle(iVehicleId).IsOwned())
        return record;

    // Only the chosen part moves up, and not from its last level; there both records come out
    // equal.
    const auto levelOf = [&](EUpgradeType part) {
        const PartLevel level = PartLevel::Of(iVehicleId, part);
        return bAdd && part == eAddType && !level.IsLast() ? level.Next() : level.Completed();
    };
    UpgradesInfo::ApplyUpgradeTower(*record, levelOf(EUpgradeType::eTOWER));
    UpgradesInfo::ApplyUpgradeGun(*record, levelOf(EUpgradeType::eCANNON));
    UpgradesInfo::ApplyUpgradeArmor(*record, levelOf(EUpgradeType::eARMOR));
    UpgradesInfo::ApplyUpgradeTrack(*record, levelOf(EUpgradeType::eTRACK));
    UpgradesInfo::ApplyUpgradeEngine(*record, levelOf(EUpgradeType::eENGINE));
    return record;
}

void ArsenalView::WhenStarted() {
    m_upgradeView->onUpgradeComplite.Add(this, &ArsenalView::OnUpgradeComplite);
}

void ArsenalView::SelectUpgrade(EUpgradeType eType) {
    // Marked before the row is looked up, so the buttons follow the press even for a vehicle
    // without a row.
    for (const auto& category : m_arUpgradesView)
        category->SetSelect(category->m_eType == eType);
    // Prices and ratings come from the vehicle's row, which a table sent by the lobby may lack.
    if (!StaticDb::Instance().vehicle.Find(m_root->SelectedVehicle()))
        return;
    m_upgradeView->Select(eType, m_root->SelectedVehicle());
    PreviewNextLevel(eType);
}

void ArsenalView::PreviewNextLevel(EUpgradeType eType) {
    const int vehicleId = m_root->SelectedVehicle();
    const auto row = StaticDb::Instance().vehicle.Find(vehicleId);
    // Checked here too, because a completed upgrade gets here without passing through
    // SelectUpgrade.
    if (!row)
        return;
    // The present state is the one compared against, so what the upgrade adds comes out as a gain.
    m_roleParams->SetDiffVehicle(ApplyUpgradeParams(vehicleId, *row, false, eType));
    m_roleParams->SetCurrVehicle(ApplyUpgradeParams(vehicleId, *row, true, eType));
    m_roleParams->UpdateView();
}

} // namespace qv
