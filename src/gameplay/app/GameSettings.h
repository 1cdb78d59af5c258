#pragma once

#include "netclient/NetSettings.h"
#include "platform/core/Signal.h"

namespace qv {

/// A connection's settings, and, as its static members, the player's stored options. The options dialog writes the
/// preferences and then calls the Apply functions.
class GameSettings : public MMO::Client::NetSettings {
public:
    static constexpr std::string_view PlayerPrefs_RenderQuality = "Op2.RenderQuality";
    static constexpr std::string_view PlayerPrefs_ControlId = "Op2.ControlId";
    /// For the sound and the automatic attack, 0 means on.
    static constexpr std::string_view PlayerPrefs_Sound = "Op2.Sound";
    static constexpr std::string_view PlayerPrefs_AutoAttack = "Op2.AutoAttack";
    /// 0 far, 1 middle, 2 near.
    static constexpr std::string_view PlayerPrefs_MaxDist = "Op2.MaxDist";
    /// 0 to 100.
    static constexpr std::string_view PlayerPrefs_Sens = "Op2.Sens";

    GameSettings();

    static bool AutoAttackEnable();
    /// The view distance.
    static float GetMaxFar();
    static float GetCameraSens();
    /// The stored slider position behind GetCameraSens.
    static int StoredCameraSens();
    static int GetDefaultRenderQuality();
    static int StoredRenderQuality();

    static void ApplyRenderQuality();
    static void ApplySound();
    static void ApplyMaxDist() { onChangeMaxDist().Raise(); }
    static void ApplyAutoAttack() { onChangeAutoAttack().Raise(); }
    static void ApplyCameraSens() { onChangeCameraSens().Raise(); }

    static Signal<>& onChangeMaxDist();
    static Signal<>& onChangeAutoAttack();
    static Signal<>& onChangeCameraSens();
};

} // namespace qv
