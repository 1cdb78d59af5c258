// Feeds a sequence of datagrams to a signed-in Rc that waits for an answer of every kind that changes it. Each
// datagram follows its length byte; a length of zero asks everything again. Run it with -dict=fuzz/lobby.dict.

#include "Datagrams.h"
#include "netclient/Peer.h"
#include "netclient/lobby/Rc.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"

#include <cstdlib>

namespace {

using namespace qv;
using namespace qv::MMO;
using namespace qv::MMO::Client;
using namespace qv::MMO::Client::Reseption;

// SignIn gives these ids to the account and AskEverything asks with them again, so the two must
// agree.
constexpr int kAccount = 1;
constexpr int kClan = 2;

// Says yes to every connect and request and sends nothing, so a request stays open until a
// datagram from the input answers it.
class SilentPeer final : public Peer {
public:
    using Peer::Peer;
    bool Connect(const std::string&, int, const std::string&, int) override { return true; }
    bool RequestOperation(const Network::OperationRequest&, bool) override { return true; }
};

class SilentListener final : public IRcListener {
    void OnConnect() override {}
    void OnLogining(int, const std::string&) override {}
    void OnDisconnect(Network::StatusCode) override {}
};

/// The ids are small, so that the fuzzer hits them.
void SignIn(Rc& rc) {
    rc.Init(std::make_shared<SilentPeer>(rc, true));
    // The silent peer reports no connection of its own, so the status is passed on by hand, after
    // Init has given the Rc its peer.
    rc.OnStatusChanged(Network::StatusCode::Connect);
    Login::Response account;
    account.m_iAccontId = kAccount;
    account.m_clanId = kClan;
    account.m_friends = {{3, "Friend"}};
    account.m_vehicles = {{1, Common::Operations::SItemInfo{0, -1, 0, 0, 0, 0, -1, -1, 0}},
                          {2, Common::Operations::SItemInfo{-1, 0, 0, 0, 0, 0, 4, -1, 3}}};
    rc.ApplyLogin(account);
}

// Asks with the ids that SignIn set up, such as vehicle 1 and friend 3, so that an answer finds
// something to change. Asking again reopens what earlier datagrams have answered.
void AskEverything(Rc& rc) {
    const auto part = Common::EUpgradeType::eARMOR;
    Login::SendRequest(rc, "access", Common::EPlatfomType::MOBILE);
    Cl2Rc_TrySaveLoadAcc::SendRequest(rc, Common::EAccSynchType::NONE, "player");
    rc.TryBuyVehicle(1, "", "", "");
    rc.TryBuyGold(2500);
    Cl2Rc_TryBuyCustomItem::SendRequest(rc, 1);
    Cl2Rc_TryBuyWeapon::SendRequest(rc, 4);
    Cl2Rc_ConsumeWeapon::SendRequest(rc, 4);
    Cl2Rc_TryStartUpgrade::SendRequest(rc, part, 0, true);
    Cl2Rc_TryEndUpgrade::SendRequest(rc, part, 1, false);
    Cl2Rc_GetReward::SendRequest(rc, "");
    Cl2Rc_GetGameServersList::SendRequest(rc);
    Cl2Rc_GetOpenGameRooms::SendRequest(rc);
    Cl2Rc_FindFriend::SendRequest(rc, "Friend");
    Cl2Rc_DeleteFriend::SendRequest(rc, 3);
    rc.Top5Info().TryUpdateData(rc);
    Cl2Rc_GetTopClans::SendRequest(rc);
    Cl2Rc_GetClanInfo::SendRequest(rc, kClan);
    Cl2Rc_KickFromClan::SendRequest(rc, kAccount, kClan);
}

void Require(bool holds) {
    if (!holds)
        std::abort();
}

/// What the screens take for granted.
void CheckAccount(Rc& rc) {
    for (const OwnedItem& row : rc.Items())
        ForEachMember(*row, [](std::string_view, const StaticData::IntCell& cell) { Require(bool(cell)); });
    // With no upgrade under way this holds at once; with one, its type must have a column.
    Require(!rc.ActiveUpgrade() || UpgradeColumn(rc.ActiveUpgrade()->UpgradeType));
    // The index starts at 0 in each channel, so three messages must carry the ids 0, 1 and 2 in
    // that order. The time may have fewer than five characters, but not more.
    for (const int channel : rc.NotReadedMessages())
        for (int index = 0; const SChatMessage& message : rc.GetChatMessages(channel))
            Require(message.m_iMessageId == index++ && message.m_strTime.size() <= 5);
    Require(rc.VipEndSecondsTime() <= 0 || rc.IsVip());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::SetTerminalOutput(false);
    Time::SetSource(std::make_unique<ManualClock>());
    Engine engine;
    // Locals are destroyed in reverse order, so the listener and the engine outlive the Rc.
    SilentListener listener;
    Rc rc(listener, {});
    SignIn(rc);
    AskEverything(rc);

    // One Rc takes all the datagrams, so each meets the state that the earlier ones left. The
    // account is checked once, after the last.
    for (const Bytes& datagram : fuzz::SplitDatagrams({data, size})) {
        if (datagram.empty())
            AskEverything(rc);
        else
            Network::DeliverDatagram(rc, datagram);
    }
    CheckAccount(rc);
    return 0;
}
