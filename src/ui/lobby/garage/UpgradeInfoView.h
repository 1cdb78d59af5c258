#pragma once

#include "netclient/lobby/AccountOperations.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"
#include "ui/lobby/garage/PartLevel.h"
#include "ui/lobby/shop/Goods.h"

namespace qv {

/// The panel that starts the upgrade of one part, counts it down and finishes it. As the small view, on an object with
/// a canvas group, it shows whichever upgrade the account has under way and is invisible otherwise.
class UpgradeInfoView final : public Component {
public:
    void Select(EUpgradeType eType, int iSelVehicleId);
    /// Shows the countdown of the account's running upgrade.
    void SwicthToWaitState();
    void PressStartUpgrade();
    void PressEndUpgrade();
    /// As "0:59" or "1:02:05".
    static std::string Time2Str(int iTime);

    Handle<SelectCharacterScreen> m_root;
    /// The small view needs neither this nor `m_startPrice` and `m_info`.
    Handle<Button> m_buttonStartUpgrade;
    Handle<Button> m_buttonEndNow;
    Handle<Label> m_time;
    Handle<Image> m_upgradeProgress;
    Handle<Label> m_name;
    Handle<Label> m_info;
    Handle<Label> m_startPrice;
    Handle<Label> m_endPrice;
    bool m_isSmallView = false;
    /// Opened for an account that cannot pay.
    Template<> m_buyMoneyDlgPref;
    QV_REQUIRED(m_root, m_buttonEndNow, m_time, m_upgradeProgress, m_name, m_endPrice, m_buyMoneyDlgPref)
    EUpgradeType m_eType = EUpgradeType::eTOWER;
    Signal<EUpgradeType> onUpgradeComplite;

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void EachFrame() override;
    void ShowTexts();
    void ShowControls(bool start, bool countdown);
    void SetSmallViewShown(bool shown);
    bool RunsHere() const;
    /// Nothing when the next level cannot be priced.
    std::optional<Price> StartPrice() const;
    bool CanPay(Price price);
    void RequestStart(bool statusOnly);
    void RequestEnd(bool useMoney);
    void OnResive_TryStartUpgrade(MMO::Client::Cl2Rc_TryStartUpgrade::Handler& handler, MMO::Common::EOpRet eRet);
    void OnResive_TryEndUpgrade(MMO::Client::Cl2Rc_TryEndUpgrade::Handler& handler, MMO::Common::EOpRet eRet);

    PartLevel m_iCurrLevel;
    bool m_bWaitUpgrade = false;
};

} // namespace qv
