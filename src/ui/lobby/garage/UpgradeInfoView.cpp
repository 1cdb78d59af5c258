/*
 * Drives the panel from two sources: the stored level of the chosen part and the account's running
 * upgrade, which the lobby client holds. Select reads both and shows either the start button or
 * the countdown. EachFrame advances the countdown and asks the lobby to end the upgrade when its
 * time is up. The answers to RequestStart and RequestEnd move the panel on to its next state, and
 * m_bWaitUpgrade tells whether a countdown is being shown.
 */
#include "ui/lobby/garage/UpgradeInfoView.h"

#include "gameplay/NetNames.h"
#include "platform/core/EnumName.h"
#include "platform/core/Saturated.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "platform/widgets/Canvas.h"
#include "staticdb/UpgradesInfo.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/common/LocalizedText.h"
#include "ui/lobby/common/PageParts.h"
#include "ui/lobby/main/SelectCharacterScreen.h"
#include "ui/lobby/shop/Goods.h"

namespace qv {
namespace {

using StaticData::Upgrades::UpgradesInfo;

const std::optional<Reseption::ActiveUpgrade>& RunningUpgrade() {
    return LobbyClient().ActiveUpgrade();
}

// The vehicle of an upgrade is named by the lobby, and its row may be missing or unable to price it. An upgrade that
// cannot be priced is not offered, nor finished for money.

std::optional<Price> EndPriceOf(const Reseption::ActiveUpgrade& upgrade) {
    // The sign is dropped, so -3 is priced as level 3. Taking the absolute value as a double
    // avoids the overflow that the smallest int would cause.
    const int level = Saturated(std::abs(double(upgrade.Level)));
    const std::optional<int> amount = UpgradesInfo::EndPriceOf(level, upgrade.VehicleId);
    return amount ? std::optional(Price{*amount, true}) : std::nullopt;
}

std::string AmountOf(const std::optional<Price>& price) {
    return price ? std::to_string(price->amount) : std::string();
}

} // namespace

void UpgradeInfoView::WhenStarted() {
    // Texts are looked up only when ShowTexts runs, so without this a change of language would
    // leave the old ones standing.
    LocalizedText::onLanguageChanged().Add(this, &UpgradeInfoView::ShowTexts);
}

void UpgradeInfoView::WhenEnabled() {
    if (!m_isSmallView)
        return;
    ShowControls(false, false);
    SetSmallViewShown(false);
    // The small view starts invisible; if the answer finds an upgrade running, SwicthToWaitState
    // makes it visible.
    RequestStart(true);
}

void UpgradeInfoView::Select(EUpgradeType eType, int iSelVehicleId) {
    m_eType = eType;
    m_iCurrLevel = PartLevel::Of(iSelVehicleId, eType);
    ShowTexts();
    if (m_iCurrLevel.IsUnderWay() && !RunningUpgrade()) {
        // Started in an earlier session: only the lobby knows how far it has come.
        ShowControls(false, false);
        return RequestStart(true);
    }
    const std::optional<Price> price = StartPrice();
    m_startPrice->SetText(AmountOf(price));
    ShowControls(!m_iCurrLevel.IsLast(), false);
    // At the last level the button is hidden, but while another upgrade runs or the price is
    // unknown it stays visible and cannot be pressed.
    m_buttonStartUpgrade->SetInteractable(!RunningUpgrade() && price);
    // Comes last, as it replaces the controls set above when the running upgrade is the one
    // selected.
    if (RunsHere())
        SwicthToWaitState();
}

void UpgradeInfoView::SwicthToWaitState() {
    // An upgrade must be running, because value() throws on an empty optional.
    const Reseption::ActiveUpgrade upgrade = RunningUpgrade().value();
    if (m_isSmallView) {
        // The small view takes over the part being upgraded, while the full panel keeps the one
        // given to Select.
        m_eType = upgrade.UpgradeType;
        ShowTexts();
        SetSmallViewShown(true);
    }
    ShowControls(false, true);
    // Blanked so that an earlier countdown's figures do not linger until EachFrame writes new
    // ones.
    m_time->SetText({});
    m_upgradeProgress->SetFillAmount(0);
    const std::optional<Price> price = EndPriceOf(upgrade);
    m_endPrice->SetText(AmountOf(price));
    m_buttonEndNow->SetInteractable(price.has_value());
}

void UpgradeInfoView::ShowTexts() {
    m_name->SetText(LocalizedText::GetText("UPGRADE_NAME_" + EnumName(m_eType)));
    if (m_info)
        m_info->SetText(LocalizedText::GetText("UPGRADE_INFO_" + EnumName(m_eType)));
}

void UpgradeInfoView::ShowControls(bool start, bool countdown) {
    // The flag changes together with the controls, so hiding the countdown also stops the work in
    // EachFrame.
    m_bWaitUpgrade = countdown;
    ShowPart(m_buttonStartUpgrade, start);
    ShowPart(m_buttonEndNow, countdown);
    ShowPart(m_time, countdown);
}

void UpgradeInfoView::SetSmallViewShown(bool shown) {
    CanvasGroup& group = *Handle(Object().Get<CanvasGroup>());
    group.SetAlpha(shown ? 1 : 0);
    // The object itself stays active, so while invisible it must also let pointers through to what
    // lies behind it.
    group.SetBlocksPointers(shown);
}

bool UpgradeInfoView::RunsHere() const {
    const auto& upgrade = RunningUpgrade();
    // Part and vehicle both have to match, since the same part exists on other vehicles.
    return upgrade && upgrade->UpgradeType == m_eType && upgrade->VehicleId == m_root->SelectedVehicle();
}

void UpgradeInfoView::EachFrame() {
    const auto& upgrade = RunningUpgrade();
    if (!m_bWaitUpgrade || !upgrade)
        return;
    // A duration that cannot be worked out is taken as over: the lobby, which runs the upgrade, tells whether it is.
    const std::optional<int> seconds = UpgradesInfo::TimeSecondsOf(upgrade->Level, upgrade->VehicleId);
    const int total = seconds.value_or(0);
    // TimeDiff is added to the time since the answer: 30 seconds after it, a TimeDiff of 45 makes
    // 75 passed. Of a total of 120, that leaves "0:45" and a bar at 0.625.
    const std::int64_t passed = std::int64_t(Time::Now() - upgrade->ResponceTime) + upgrade->TimeDiff;
    if (!seconds || passed > total) {
        // Hiding the controls clears m_bWaitUpgrade, without which the following frames would send
        // the request again.
        ShowControls(false, false);
        return RequestEnd(false);
    }
    // A total of 0 can get here while `passed` is not above 0; the bar is then full instead of
    // dividing by zero.
    m_upgradeProgress->SetFillAmount(total > 0 ? float(passed) / float(total) : 1);
    m_time->SetText(Time2Str(Saturated(total - passed)));
}

std::string UpgradeInfoView::Time2Str(int iTime) {
    const int hours = iTime / 3600;
    // 3725 seconds are 62 whole minutes, and 62 % 60 leaves 2 beside the 1 hour.
    const int minutes = iTime / 60 % 60;
    const int seconds = iTime % 60;
    return hours > 0 ? fmt::format("{}:{:02}:{:02}", hours, minutes, seconds)
                     : fmt::format("{}:{:02}", minutes, seconds);
}

std::optional<Price> UpgradeInfoView::StartPrice() const {
    const std::optional<int> amount = UpgradesInfo::StartPriceOf(m_iCurrLevel.Next(), m_root->SelectedVehicle());
    return amount ? std::optional(Price{*amount}) : std::nullopt;
}

// Also opens the money dialog on a refusal, so it suits a press of a button and not a mere check.
bool UpgradeInfoView::CanPay(Price price) {
    if (price.IsAffordable())
        return true;
    m_buyMoneyDlgPref.Instantiate(&m_root->Object());
    return false;
}

void UpgradeInfoView::PressStartUpgrade() {
    // An unknown price ends the test before CanPay, so no dialog opens for it.
    if (const std::optional<Price> price = StartPrice(); price && CanPay(*price))
        RequestStart(false);
}

void UpgradeInfoView::PressEndUpgrade() {
    if (!RunningUpgrade())
        return;
    if (const std::optional<Price> price = EndPriceOf(*RunningUpgrade()); price && CanPay(*price))
        RequestEnd(true);
}

void UpgradeInfoView::RequestStart(bool statusOnly) {
    // A status query and a real start use the same operation, so OnResive_TryStartUpgrade has to
    // deal with both answers.
    Net::Cl2Rc_TryStartUpgrade::SendRequest(LobbyClient(), m_eType, m_root->SelectedVehicle(), statusOnly,
                                            {this, &UpgradeInfoView::OnResive_TryStartUpgrade});
}

void UpgradeInfoView::RequestEnd(bool useMoney) {
    // Both callers, EachFrame and PressEndUpgrade, have made sure that an upgrade is running.
    const Reseption::ActiveUpgrade upgrade = RunningUpgrade().value();
    Net::Cl2Rc_TryEndUpgrade::SendRequest(LobbyClient(), upgrade.UpgradeType, upgrade.ItemId, useMoney,
                                          {this, &UpgradeInfoView::OnResive_TryEndUpgrade});
}

void UpgradeInfoView::OnResive_TryStartUpgrade(Net::Cl2Rc_TryStartUpgrade::Handler& handler, Net::EOpRet eRet) {
    if (eRet != Net::EOpRet::SUCCESS || !RunningUpgrade())
        return;
    const auto& answer = handler.Response();
    if (!Net::Cl2Rc_TryStartUpgrade::DescribesUpgrade(handler.Request(), answer))
        return;
    if (!m_isSmallView && !RunsHere()) {
        // The player has gone on to another part, which now has to wait its turn.
        return m_buttonStartUpgrade->SetInteractable(false);
    }
    SwicthToWaitState();
    // An answer with an error code can still describe a running upgrade: its countdown is shown,
    // but no start is reported.
    if (m_isSmallView || answer.m_iErrorCode != 0)
        return;
    Analytics::Instance().CustomEvent("StartUpgrade", {{"upgrade", std::to_string(answer.m_upgradeType)},
                                                       {"level", std::to_string(answer.m_upgradeLevel)},
                                                       {"item", Goods::Vehicle(RunningUpgrade()->VehicleId).Name()}});
}

void UpgradeInfoView::OnResive_TryEndUpgrade(Net::Cl2Rc_TryEndUpgrade::Handler& handler, Net::EOpRet eRet) {
    if (eRet != Net::EOpRet::SUCCESS || handler.Response().m_retCode != 0)
        return;
    // Nothing else on the small view's path resets the flag.
    m_bWaitUpgrade = false;
    if (m_isSmallView)
        SetSmallViewShown(false);
    else
        Select(m_eType, m_root->SelectedVehicle());
    // Raised after the panel has been brought up to date. In the small view, m_eType was set by
    // SwicthToWaitState.
    onUpgradeComplite.Raise(m_eType);
}

} // namespace qv
