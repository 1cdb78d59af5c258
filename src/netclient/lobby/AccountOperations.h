#pragma once

#include "netclient/lobby/LobbyOperation.h"
#include "protocol/operations/LobbyOperations.h"

// What the client asks of the lobby about its account: sign-in, name, purchases, upgrades and rewards. The lobby
// decides every purchase, and the balances in its answers overwrite the account's.
namespace qv::MMO::Client {

/// Fills the account. A refusal completes with SUCCESS too: the caller reads `m_eLoginType`.
struct Login : LobbyOperation<Common::Operations::Login> {
    static HandlerPtr SendRequest(Rc& rc, std::string accessGuid, Common::EPlatfomType platform, Completion done = {});
};

/// When the lobby accepts the name, the caller sets it on the account.
struct Cl2Rc_TryChangeName : LobbyOperation<Common::Operations::Cl2Rc_TryChangeName> {
    static HandlerPtr SendRequest(Rc& rc, std::string name, Completion done = {});
};

/// Raises Rc::OnReciveOtherAcc unless the lobby reports an error.
struct Cl2Rc_TrySaveLoadAcc : LobbyOperation<Common::Operations::Cl2Rc_TrySaveLoadAcc> {
    static HandlerPtr SendRequest(Rc& rc, Common::EAccSynchType type, std::string socialId, Completion done = {});
};

/// Sent through Rc::TryBuyVehicle.
struct TryBuyVehicle : LobbyOperation<Common::Operations::TryBuyVehicle> {
    static HandlerPtr SendRequest(Rc& rc, int vehicleId, std::string order, std::string transaction,
                                  std::string saleToken, Completion done = {});
};

/// Sent through Rc::TryBuyGold, which makes the token.
struct Cl2Sv_BuyGolds : LobbyOperation<Common::Operations::Cl2Sv_BuyGolds> {
    static HandlerPtr SendRequest(Rc& rc, std::string order, std::string transaction, std::string token, int golds,
                                  Completion done = {});
};

/// Buys a hat or a parachute.
struct Cl2Rc_TryBuyCustomItem : LobbyOperation<Common::Operations::Cl2Rc_TryBuyCustomItem> {
    static HandlerPtr SendRequest(Rc& rc, int customItemId, Completion done = {});
};

/// Buys a weapon, or more of a consumable.
struct Cl2Rc_TryBuyWeapon : LobbyOperation<Common::Operations::Cl2Rc_TryBuyWeapon> {
    static HandlerPtr SendRequest(Rc& rc, int weaponId, Completion done = {});
};

/// Uses up one piece; the account takes the answer's count whether or not it succeeded.
struct Cl2Rc_ConsumeWeapon : LobbyOperation<Common::Operations::Cl2Rc_ConsumeWeapon> {
    static HandlerPtr SendRequest(Rc& rc, int weaponId, Completion done = {});
};

/// Starts an upgrade, or only asks about the one under way; either becomes Rc::ActiveUpgrade.
struct Cl2Rc_TryStartUpgrade : LobbyOperation<Common::Operations::Cl2Rc_TryStartUpgrade> {
    static HandlerPtr SendRequest(Rc& rc, Common::EUpgradeType upgradeType, int vehicleId, bool checkStatusOnly,
                                  Completion done = {});
    /// Whether the answer tells of an upgrade just started, or of the running one that was asked about.
    static bool DescribesUpgrade(const Request& asked, const Response& answer);
};

/// Completes Rc::ActiveUpgrade: at once with `useMoney`, otherwise when its time has run out.
struct Cl2Rc_TryEndUpgrade : LobbyOperation<Common::Operations::Cl2Rc_TryEndUpgrade> {
    static HandlerPtr SendRequest(Rc& rc, Common::EUpgradeType upgradeType, int itemId, bool useMoney,
                                  Completion done = {});
};

/// Claims one reward. Sending it empties Rc::Rewards.
struct Cl2Rc_GetReward : LobbyOperation<Common::Operations::Cl2Rc_GetReward> {
    static HandlerPtr SendRequest(Rc& rc, std::string token, Completion done = {});
};

/// Answers one of Rc::Tasks.
struct Cl2Rc_ServerQuestionResult : LobbyOperation<Common::Operations::Cl2Rc_ServerQuestionResult> {
    static HandlerPtr SendRequest(Rc& rc, std::string guid, bool result, Completion done = {});
};

} // namespace qv::MMO::Client
