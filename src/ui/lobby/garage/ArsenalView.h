#pragma once

#include "platform/widgets/Label.h"
#include "staticdb/Records.h"
#include "ui/lobby/garage/PartLevel.h"

#include <vector>

namespace qv {

class SelectCharacterScreen;
class UpgradeInfoView;

using VehicleRecord = std::shared_ptr<const StaticData::vehicle>;

/// The button of one part, with its completed level.
class UpgradeSelectView final : public Component {
public:
    void SetSelect(bool selected) { m_selection->SetActive(selected); }

    Handle<SelectCharacterScreen> m_root;
    EUpgradeType m_eType = EUpgradeType::eTOWER;
    Handle<Label> m_levelsCount;
    Handle<SceneObject> m_selection;
    QV_REQUIRED(m_root, m_levelsCount, m_selection)

private:
    void WhenEnabled() override { StartRoutine(ShowLevel()); }
    void WhenDisabled() override { StopRoutines(); }
    Routine ShowLevel();
};

/// The bars of a vehicle's four ratings, each with its difference from another record's.
class TankRoleParamsView final : public Component {
public:
    struct Bar {
        /// The whole line, hidden for a rating that the record lacks.
        Handle<SceneObject> line;
        Handle<Image> fill;
        /// Shown for a loss, filled up to the other record's value.
        Handle<Image> fillAdd;
        /// Shown for a gain, filled from the far end down to the other record's value.
        Handle<Image> fillSub;
        Handle<Label> value;
        Handle<Label> valueAdd;
        QV_MEMBERS(line, fill, fillAdd, fillSub, value, valueAdd)
    };

    void SetCurrVehicle(VehicleRecord record) { m_currVehicle = std::move(record); }
    void SetDiffVehicle(VehicleRecord record) { m_diffVehicle = std::move(record); }
    void UpdateView() const;
    static void UpdateDiff(Image& fillAdd, Image& fillSub, Label& addText, float fNormVal, int iVal);

    Bar m_rpHp;
    Bar m_rpSpeed;
    Bar m_rpAttackSpeed;
    Bar m_rpDamage;
    /// The golds multiplier and its badge.
    Handle<Label> m_bonusX;
    Handle<SceneObject> m_bonusView;
    QV_REQUIRED(m_rpHp, m_rpSpeed, m_rpAttackSpeed, m_rpDamage, m_bonusX, m_bonusView)

private:
    void ShowRating(const Bar& bar, StaticData::IntCell StaticData::vehicle::* rating, float fullAt) const;

    VehicleRecord m_currVehicle;
    VehicleRecord m_diffVehicle;
};

/// The arsenal: picks a part of the selected vehicle for the upgrade panel, and previews what its next level brings.
class ArsenalView final : public Component {
public:
    /// The ratings of `currParams` with the account's completed upgrades and, with `bAdd`, one part's next level.
    static VehicleRecord ApplyUpgradeParams(int iVehicleId, const StaticData::vehicle& currParams, bool bAdd,
                                            EUpgradeType eAddType);

    void SelectUpgrade(EUpgradeType eType);
    void OnUpgradeComplite(EUpgradeType eType) { PreviewNextLevel(eType); }
    void OnPressSelectTower() { SelectUpgrade(EUpgradeType::eTOWER); }
    void OnPressSelectCannon() { SelectUpgrade(EUpgradeType::eCANNON); }
    void OnPressSelectArmor() { SelectUpgrade(EUpgradeType::eARMOR); }
    void OnPressSelectTrack() { SelectUpgrade(EUpgradeType::eTRACK); }
    void OnPressSelectEngine() { SelectUpgrade(EUpgradeType::eENGINE); }

    Handle<SelectCharacterScreen> m_root;
    Handle<TankRoleParamsView> m_roleParams;
    std::vector<Handle<UpgradeSelectView>> m_arUpgradesView;
    Handle<UpgradeInfoView> m_upgradeView;
    QV_REQUIRED(m_root, m_roleParams, m_arUpgradesView, m_upgradeView)

private:
    void WhenStarted() override;
    void WhenEnabled() override { SelectUpgrade(EUpgradeType::eTOWER); }
    void PreviewNextLevel(EUpgradeType eType);
};

} // namespace qv
