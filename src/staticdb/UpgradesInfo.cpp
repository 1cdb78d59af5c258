/*
 * Works out what an upgrade level adds to a vehicle's ratings and what it costs in price and time.
 * The priced figures share one formula but come in two forms: the Calc functions index the vehicle
 * table and throw, while the ...Of functions go through Find and Read and return nothing instead.
 * The price of finishing at once is derived from the time, so a change to the time rule moves it
 * too. The Apply functions start from the present values of the record they are given, so repeated
 * calls compound.
 */
#include "staticdb/UpgradesInfo.h"

#include "platform/core/Saturated.h"
#include "staticdb/StaticDb.h"

#include <algorithm>
#include <cmath>

namespace qv::StaticData::Upgrades {
namespace {

using platform::Saturated;

// A divisor, not a cap: level 6 gives a share of 1.2.
constexpr float kLevelsMax = 5.0f;
constexpr float kPricePercent = 10.0f;
constexpr float kTimePercent = 20.0f;

void Raise(IntCell& stat, int level, float factor) {
    const std::optional<int> before = stat.Read();
    if (!before)
        return;
    const float share = static_cast<float>(level) / kLevelsMax;
    const float fullRaise = static_cast<float>(*before) * factor;
    // Damage 100 at level 3 with factor 0.2: a share of 0.6 of the full 20 adds 12, giving 112.
    // The sum is made in double because two large ints could overflow as ints.
    stat->SetValue(Saturated(static_cast<double>(*before) + Saturated(share * fullRaise)));
}

int PercentOfPrice(int price, float percent, int level, float multiplier) {
    const auto levelFactor = static_cast<float>(level);
    // Grows with the square of the level: price 100, 10 per cent, level 3 and multiplier 1 give
    // 90. Regrouping the factors could change the float rounding.
    return Saturated(static_cast<float>(price) / 100.0f * percent * levelFactor * levelFactor * multiplier);
}

int EndPriceFor(int seconds) {
    // 900 seconds cost 30, and 0 seconds still cost 1.
    return std::max(1, Saturated(std::sqrt(static_cast<double>(seconds))));
}

/// The figure from a vehicle named from outside: nothing when its row or a cell the rule reads is not there, or when
/// the figure is negative.
std::optional<int> PercentOfPriceOf(int vehicleId, float percent, int level, FloatCell vehicle::* multiplier) {
    const auto row = StaticDb::Instance().vehicle.Find(vehicleId);
    if (!row)
        return std::nullopt;
    const std::optional<int> price = row->price.Read();
    const std::optional<float> factor = ((*row).*multiplier).Read();
    if (!price || !factor)
        return std::nullopt;
    const int figure = PercentOfPrice(*price, percent, level, *factor);
    // Read lets a negative multiplier through, so the sign is tested here; a figure of 0 is kept.
    return figure >= 0 ? std::optional(figure) : std::nullopt;
}

} // namespace

void UpgradesInfo::ApplyUpgradeTower(vehicle& record, int iLevel) {
    Raise(record.damage, iLevel, 0.2f);
}

void UpgradesInfo::ApplyUpgradeGun(vehicle& record, int iLevel) {
    Raise(record.attackspeed, iLevel, 0.1f);
}

void UpgradesInfo::ApplyUpgradeArmor(vehicle& record, int iLevel) {
    Raise(record.hardness, iLevel, 0.2f);
}

void UpgradesInfo::ApplyUpgradeTrack(vehicle& record, int iLevel) {
    // Armour raises hardness too, and the two compound: 400 at level 5 becomes 480, then 528.
    Raise(record.hardness, iLevel, 0.1f);
    Raise(record.speed, iLevel, 0.05f);
}

void UpgradesInfo::ApplyUpgradeEngine(vehicle& record, int iLevel) {
    Raise(record.speed, iLevel, 0.1f);
}

int UpgradesInfo::CalcStartPrice(int iLevel, int iVehicleId) {
    const auto row = StaticDb::Instance().vehicle[iVehicleId];
    return PercentOfPrice(row->price->Value(), kPricePercent, iLevel, row->upgrade_price_mult->Value());
}

int UpgradesInfo::CalcTimeSeconds(int iLevel, int iVehicleId) {
    const auto row = StaticDb::Instance().vehicle[iVehicleId];
    return PercentOfPrice(row->price->Value(), kTimePercent, iLevel, row->upgrade_time_mult->Value());
}

int UpgradesInfo::CalcEndPrice(int iLevel, int iVehicleId) {
    return EndPriceFor(CalcTimeSeconds(iLevel, iVehicleId));
}

std::optional<int> UpgradesInfo::StartPriceOf(int iLevel, int iVehicleId) {
    return PercentOfPriceOf(iVehicleId, kPricePercent, iLevel, &vehicle::upgrade_price_mult);
}

std::optional<int> UpgradesInfo::TimeSecondsOf(int iLevel, int iVehicleId) {
    return PercentOfPriceOf(iVehicleId, kTimePercent, iLevel, &vehicle::upgrade_time_mult);
}

std::optional<int> UpgradesInfo::EndPriceOf(int iLevel, int iVehicleId) {
    const std::optional<int> seconds = TimeSecondsOf(iLevel, iVehicleId);
    return seconds ? std::optional(EndPriceFor(*seconds)) : std::nullopt;
}

int UpgradesInfo::AddPersentLerp(int iVal, int iPersentMax, int iLevelsMax, int iLevel) {
    if (iLevelsMax == 0)
        return 0;
    const float full = static_cast<float>(iPersentMax) / 100.0f * static_cast<float>(iVal);
    return Saturated(full * (static_cast<float>(iLevel) / static_cast<float>(iLevelsMax)));
}

} // namespace qv::StaticData::Upgrades
