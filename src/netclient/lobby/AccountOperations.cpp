/*
 * Sends the account's requests to the lobby and writes the answers back into Rc. Each SendRequest
 * fills a Request from its arguments and hands it to Send with the caller's completion; where the
 * account must change, it also passes a handler that receives Rc and the answer. Handlers return
 * SUCCESS even for a refused request, so a refusal shows only in the answer's own fields.
 * Purchases add their row before the balances are set, and an upgrade is recorded by one operation
 * and finished by another.
 */
#include "netclient/lobby/AccountOperations.h"

#include "netclient/lobby/Rc.h"
#include "platform/core/Saturated.h"
#include "platform/core/Time.h"

namespace qv::MMO::Client {
namespace {

using namespace Reseption;
using StaticData::item;

constexpr std::uint8_t kUpgradeUnderWay = 2;

// Both values are totals, not differences. They are plain ints in the order golds, money, so the
// compiler will not notice a swap.
void SetBalances(Account& account, int golds, int money) {
    account.SetGolds(golds);
    account.SetMoney(money);
}

// An absent map gives an empty dictionary, and an absent text becomes an empty string, so the
// receiver needs no null checks.
Dictionary<std::string, std::string> OtherAccountsOf(const Cl2Rc_TrySaveLoadAcc::Response& answer) {
    Dictionary<std::string, std::string> accounts;
    if (answer.m_otherAccounts)
        for (const auto& [key, text] : *answer.m_otherAccounts)
            accounts.Add(key, text.value_or(""));
    return accounts;
}

// An item id of 0 or more means a new row; a negative one means that the weapon is already owned
// and only its count changes. The count is a total that replaces the old one: a row with 3 pieces
// and an answer of 8 ends at 8, not 11.
void Stock(OwnedItems& rows, const Cl2Rc_TryBuyWeapon::Response& answer) {
    if (answer.m_itemId >= 0) {
        rows.push_back(MakeOwnedItem(answer.m_itemId, &item::weapon_id, answer.m_weaponId));
        // MakeOwnedItem leaves the count null, so it has to be filled in afterwards.
        rows.back()->count = answer.m_count;
        return;
    }
    for (const OwnedItem& row : rows)
        if (Holds(*row, &item::weapon_id, answer.m_weaponId))
            row->count = answer.m_count;
}

// Keeps the upgrade in two places that must agree: the account's ActiveUpgrade and the item's
// level column, which holds the target negated. An upgrade to level 3 stores -3 there until
// CompleteUpgrades turns it into 3. If the item or part is unknown, neither place changes.
void RecordUpgrade(Account& account, const Cl2Rc_TryStartUpgrade::Response& answer) {
    const auto part = static_cast<Common::EUpgradeType>(answer.m_upgradeType);
    const ItemColumn level = UpgradeColumn(part);
    // This shared pointer refers to the same row as the account's list, so writing the level
    // through it updates the list.
    const OwnedItem row = FindOwnedItem(account.Items(), &item::id, answer.m_itemId);
    // The item is named by the lobby, and only a vehicle's can be upgraded.
    if (!row || !level || row->vehicle_id->IsNull())
        return;
    // TimeDiff and ResponceTime belong together: the seconds run so far are TimeDiff plus the game
    // time passed since ResponceTime.
    account.SetActiveUpgrade(ActiveUpgrade{
        .VehicleId = row->vehicle_id->Value(),
        .ItemId = answer.m_itemId,
        .UpgradeType = part,
        .Level = answer.m_upgradeLevel,
        .TimeDiff = answer.m_upgradeTimeSec,
        .ResponceTime = Time::Now(),
    });
    (*row).*level = Saturated(-double(answer.m_upgradeLevel));
}

// The record is cleared last because the item id is read from it. It is cleared even when the row
// is no longer found.
void CompleteActiveUpgrade(Account& account) {
    if (const auto& upgrade = account.ActiveUpgrade())
        if (const OwnedItem row = FindOwnedItem(account.Items(), &item::id, upgrade->ItemId))
            CompleteUpgrades(*row);
    account.SetActiveUpgrade(std::nullopt);
}

} // namespace

auto Login::SendRequest(Rc& rc, std::string accessGuid, Common::EPlatfomType platform, Completion done) -> HandlerPtr {
    Request request;
    request.m_accessGuid = std::move(accessGuid);
    request.m_dataVersion = StaticData::Data::DATA_VERSION;
    request.m_platfomType = static_cast<std::uint8_t>(platform);
    return Send(rc, std::move(request), std::move(done), [](Rc& rc, const Request&, const Response& answer) {
        if (answer.m_eLoginType == Common::ELoginType::eNORMAL) {
            // The account must be filled before the listener is called, since the id and token
            // passed to it are read back from the account.
            rc.ApplyLogin(answer);
            rc.Listener().OnLogining(rc.AccountId(), rc.Token());
        }
        return EOpRet::SUCCESS;
    });
}

auto Cl2Rc_TryChangeName::SendRequest(Rc& rc, std::string name, Completion done) -> HandlerPtr {
    Request request;
    request.m_name = std::move(name);
    return Send(rc, std::move(request), std::move(done));
}

auto Cl2Rc_TrySaveLoadAcc::SendRequest(Rc& rc, Common::EAccSynchType type, std::string socialId, Completion done)
    -> HandlerPtr {
    Request request;
    request.m_type = static_cast<std::uint8_t>(type);
    request.m_account = std::move(socialId);
    return Send(rc, std::move(request), std::move(done), [](Rc& rc, const Request&, const Response& answer) {
        if (answer.m_error == 0)
            rc.OnReciveOtherAcc.RaiseGuarded(OtherAccountsOf(answer));
        return EOpRet::SUCCESS;
    });
}

auto TryBuyVehicle::SendRequest(Rc& rc, int vehicleId, std::string order, std::string transaction,
                                std::string saleToken, Completion done) -> HandlerPtr {
    Request request;
    request.m_iVehicleId = vehicleId;
    request.m_strOrder = std::move(order);
    request.m_strTransaction = std::move(transaction);
    request.m_strSaleToken = std::move(saleToken);
    return Send(rc, std::move(request), std::move(done), [](Rc& rc, const Request&, const Response& answer) {
        if (answer.m_bSuccess) {
            // The row uses the ids of the answer, not those of the request. It is added before the
            // balances change, so a handler of OnGoldChanges or OnMoneyChanges already finds the
            // vehicle.
            rc.Items().push_back(MakeOwnedItem(answer.m_iItemId, &item::vehicle_id, answer.m_iVehicleId));
            SetBalances(rc, answer.m_iGolds, answer.m_iMoney);
        }
        return EOpRet::SUCCESS;
    });
}

auto Cl2Sv_BuyGolds::SendRequest(Rc& rc, std::string order, std::string transaction, std::string token, int golds,
                                 Completion done) -> HandlerPtr {
    Request request;
    request.m_strOrder = std::move(order);
    request.m_strTransaction = std::move(transaction);
    request.m_strToken = std::move(token);
    request.m_iGolds = golds;
    return Send(rc, std::move(request), std::move(done), [](Rc& rc, const Request&, const Response& answer) {
        // With an item id of 0 or less the exchange brings no item, and only the balances change.
        if (answer.m_bSuccess) {
            // The field is named for a vehicle, but what comes with an exchange is a custom item.
            if (answer.m_iItemId > 0)
                rc.Items().push_back(MakeOwnedItem(answer.m_iItemId, &item::custom_item_id, answer.m_iVehicleId));
            SetBalances(rc, answer.m_iGolds, answer.m_iMoney);
        }
        return EOpRet::SUCCESS;
    });
}

auto Cl2Rc_TryBuyCustomItem::SendRequest(Rc& rc, int customItemId, Completion done) -> HandlerPtr {
    Request request;
    request.m_customItemId = customItemId;
    return Send(rc, std::move(request), std::move(done), [](Rc& rc, const Request&, const Response& answer) {
        if (answer.m_success) {
            rc.Items().push_back(MakeOwnedItem(answer.m_itemId, &item::custom_item_id, answer.m_customItemId));
            SetBalances(rc, answer.m_golds, answer.m_money);
        }
        return EOpRet::SUCCESS;
    });
}

auto Cl2Rc_TryBuyWeapon::SendRequest(Rc& rc, int weaponId, Completion done) -> HandlerPtr {
    Request request;
    request.m_weaponId = weaponId;
    return Send(rc, std::move(request), std::move(done), [](Rc& rc, const Request&, const Response& answer) {
        if (answer.m_success) {
            // The answer decides between a new row and a new count, so a repeat purchase need not
            // lengthen the list.
            Stock(rc.Items(), answer);
            SetBalances(rc, answer.m_golds, answer.m_money);
        }
        return EOpRet::SUCCESS;
    });
}

auto Cl2Rc_ConsumeWeapon::SendRequest(Rc& rc, int weaponId, Completion done) -> HandlerPtr {
    Request request;
    request.m_weaponId = weaponId;
    return Send(rc, std::move(request), std::move(done), [](Rc& rc, const Request&, const Response& answer) {
        // Only the count is written. The row stays in the list even at 0, which is why
        // IsHaveWeapon still finds it. With no matching row, nothing changes.
        if (const OwnedItem row = FindOwnedItem(rc.Items(), &item::weapon_id, answer.m_weaponId))
            row->count = answer.m_count;
        return EOpRet::SUCCESS;
    });
}

auto Cl2Rc_TryStartUpgrade::SendRequest(Rc& rc, Common::EUpgradeType upgradeType, int vehicleId, bool checkStatusOnly,
                                        Completion done) -> HandlerPtr {
    Request request;
    request.m_vehicleId = vehicleId;
    request.m_upgrateType = static_cast<std::uint8_t>(upgradeType);
    request.m_checkStatusOnly = checkStatusOnly;
    return Send(rc, std::move(request), std::move(done), [](Rc& rc, const Request& asked, const Response& answer) {
        // Golds are taken from every answer, refused or not; the upgrade is recorded only when
        // DescribesUpgrade allows it.
        rc.SetGolds(answer.m_golds);
        if (DescribesUpgrade(asked, answer))
            RecordUpgrade(rc, answer);
        return EOpRet::SUCCESS;
    });
}

// The request is needed to read the code. Code 0 counts for both kinds of request, but code 2 only
// for a status check: a real start answered with 2 gives false, and the recorded upgrade stays as
// it was.
bool Cl2Rc_TryStartUpgrade::DescribesUpgrade(const Request& asked, const Response& answer) {
    return answer.m_iErrorCode == 0 || (answer.m_iErrorCode == kUpgradeUnderWay && asked.m_checkStatusOnly);
}

auto Cl2Rc_TryEndUpgrade::SendRequest(Rc& rc, Common::EUpgradeType upgradeType, int itemId, bool useMoney,
                                      Completion done) -> HandlerPtr {
    Request request;
    request.m_itemId = itemId;
    request.m_upgrateType = static_cast<std::uint8_t>(upgradeType);
    request.m_useMoney = useMoney;
    return Send(rc, std::move(request), std::move(done), [](Rc& rc, const Request&, const Response& answer) {
        // Money is taken over even when the upgrade could not be ended; only a return code of 0
        // completes it.
        rc.SetMoney(answer.m_money);
        if (answer.m_retCode == 0)
            CompleteActiveUpgrade(rc);
        return EOpRet::SUCCESS;
    });
}

auto Cl2Rc_GetReward::SendRequest(Rc& rc, std::string token, Completion done) -> HandlerPtr {
    // This runs at sending time, so the list is emptied even if the claim is later refused.
    rc.ClearRewardsCash();
    Request request;
    request.m_token = std::move(token);
    return Send(rc, std::move(request), std::move(done), [](Rc& rc, const Request& asked, const Response& answer) {
        if (answer.m_success) {
            SetBalances(rc, answer.m_gold, answer.m_money);
            rc.SetXp(answer.m_xp);
            // The token was set on the request before sending, so it can be dereferenced here. The
            // parent token is optional in the answer and is checked first.
            rc.RemoveReward(*asked.m_token);
            if (answer.m_parentToken)
                rc.RemoveReward(*answer.m_parentToken);
        }
        return EOpRet::SUCCESS;
    });
}

auto Cl2Rc_ServerQuestionResult::SendRequest(Rc& rc, std::string guid, bool result, Completion done) -> HandlerPtr {
    Request request;
    request.m_guid = std::move(guid);
    request.m_result = result;
    return Send(rc, std::move(request), std::move(done));
}

} // namespace qv::MMO::Client
