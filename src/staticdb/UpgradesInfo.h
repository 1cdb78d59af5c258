#pragma once

#include "staticdb/Records.h"

#include <optional>

namespace qv::StaticData::Upgrades {

/// What an upgrade level adds, costs and takes. The lobby computes the same figures, so every step is rounded to
/// single precision in a fixed order. Every figure saturates at the range of an int, whatever the inputs.
class UpgradesInfo {
public:
    // These raise the ratings of `record` in place: pass a scratch record, never a table row. A rating that the record
    // lacks stays absent.
    static void ApplyUpgradeTower(vehicle& record, int iLevel);
    static void ApplyUpgradeGun(vehicle& record, int iLevel);
    static void ApplyUpgradeArmor(vehicle& record, int iLevel);
    static void ApplyUpgradeTrack(vehicle& record, int iLevel);
    static void ApplyUpgradeEngine(vehicle& record, int iLevel);

    /// Golds to start the upgrade. Like the next two, throws for a vehicle that the table lacks, or whose row lacks a
    /// cell that the rule reads: for a vehicle named from outside, use the ...Of forms.
    static int CalcStartPrice(int iLevel, int iVehicleId);
    static int CalcTimeSeconds(int iLevel, int iVehicleId);
    /// Money to finish the upgrade at once; at least 1.
    static int CalcEndPrice(int iLevel, int iVehicleId);

    // The same figures, or nothing when the upgrade cannot be priced: the table lacks the vehicle, its row lacks a
    // sound price or multiplier, or the figure comes out negative, which cannot be right. Such an upgrade is not
    // offered. These never throw.
    static std::optional<int> StartPriceOf(int iLevel, int iVehicleId);
    static std::optional<int> TimeSecondsOf(int iLevel, int iVehicleId);
    static std::optional<int> EndPriceOf(int iLevel, int iVehicleId);

    /// The share iLevel / iLevelsMax of iPersentMax per cent of iVal; 0 when there are no levels.
    static int AddPersentLerp(int iVal, int iPersentMax, int iLevelsMax, int iLevel);
};

} // namespace qv::StaticData::Upgrades
