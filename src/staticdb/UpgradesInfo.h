#pragma once

#include "staticdb/Records.h"

namespace qv::StaticData::Upgrades {

/// What an upgrade level adds, costs and takes. The lobby computes the same figures, so every step is rounded to
/// single precision in a fixed order.
class UpgradesInfo {
public:
    // These raise the ratings of `record` in place: pass a scratch record, never a table row.
    static void ApplyUpgradeTower(vehicle& record, int iLevel);
    static void ApplyUpgradeGun(vehicle& record, int iLevel);
    static void ApplyUpgradeArmor(vehicle& record, int iLevel);
    static void ApplyUpgradeTrack(vehicle& record, int iLevel);
    static void ApplyUpgradeEngine(vehicle& record, int iLevel);

    /// Golds to start the upgrade. Like the next two, throws for a vehicle that the table lacks.
    static int CalcStartPrice(int iLevel, int iVehicleId);
    static int CalcTimeSeconds(int iLevel, int iVehicleId);
    /// Money to finish the upgrade at once; at least 1.
    static int CalcEndPrice(int iLevel, int iVehicleId);

    /// The share iLevel / iLevelsMax of iPersentMax per cent of iVal.
    static int AddPersentLerp(int iVal, int iPersentMax, int iLevelsMax, int iLevel);
};

} // namespace qv::StaticData::Upgrades
