#include "protocol/KnownDatagrams.h"

#include <limits>

// Whole datagrams of both servers, written out byte by byte from the field tables of the records. The round trips of
// RecordsTest cannot see a member declared with the wrong type, since both ends share our declarations; these bytes
// can. Numbers: int is a zig-zag varint (n << 1 ^ n >> 31, seven bits a byte, low first); byte, sbyte and bool are one
// byte; short and ushort below 128 are 80 | n, else a length byte and the low-order bytes; a float keeps its high-order
// little-endian bytes (one below 80 becomes 80 | it, else a count comes first); a text is 40 | its length below 64,
// else 00 and the length as a varint, then UTF-8, with 80 for none; a record, list or dictionary starts with 00
// (01 for none), and a list or dictionary then gives its count as a varint.
namespace qv::MMO::Common::KnownRows {
namespace {

constexpr float kMax = std::numeric_limits<float>::max();
constexpr float kTiniest = std::numeric_limits<float>::denorm_min();

/// 70 characters: "0123456789" seven times.
const std::string kSeventy = [] {
    std::string text;
    for (int i = 0; i < 7; ++i)
        text += "0123456789";
    return text;
}();
const std::string kSeventyHex = "30 31 32 33 34 35 36 37 38 39 30 31 32 33 34 35 36 37 38 39 "
                                "30 31 32 33 34 35 36 37 38 39 30 31 32 33 34 35 36 37 38 39 "
                                "30 31 32 33 34 35 36 37 38 39 30 31 32 33 34 35 36 37 38 39 "
                                "30 31 32 33 34 35 36 37 38 39 ";

std::vector<KnownDatagram> KnownDatagrams() {
    std::vector<KnownDatagram> rows;

    Login::Response login;
    login.m_eLoginType = ELoginType::eADMIN;
    login.m_iAccontId = 123456;
    login.m_strConnectionToken = "tok";
    login.m_iMoney = 1500;
    login.m_iGolds = -5;
    login.m_strUserName = "Ann";
    login.m_vehicles.emplace().Add(7, SItemInfo{.m_vehicleId = 3,
                                                .m_upgradeArmor = 1,
                                                .m_upgradeTower = 2,
                                                .m_upgradeGun = -1,
                                                .m_upgradeTrack = 0,
                                                .m_upgradeEngine = 5,
                                                .m_weaponId = -1,
                                                .m_customItemId = -1,
                                                .m_count = 0});
    login.m_friends.emplace().Add(42, "Bo");
    login.m_friendsStates.emplace().Add(42, 250);
    login.m_xp = 64;
    login.m_iAccountType = 999;
    login.m_iChatBannedMinutesTime = -60;
    login.m_iSelectedVechicleId = 3;
    login.m_iAccontCreateSecondsTime = 1700000000;
    login.m_vipEndSecondsTime = 3600;
    login.m_clanId = -1;
    login.m_sales = SalesInfo{.small_x15 = true, .big2_x20 = true};
    rows.push_back(
        ResponseDatagram<Login>("login response", 1, login,
                                "6F 00 00 01 00 00 00 " // tag, return code Ok, operation 0, request id 1
                                "00 "                   // the record is there
                                "92 0C "                // login type eADMIN 777, an enumeration: zig-zag 1554
                                "80 89 0F "             // account 123456
                                "43 74 6F 6B "          // token "tok"
                                "B8 17 "                // money 1500
                                "09 "                   // golds -5
                                "43 41 6E 6E "          // name "Ann"
                                "00 02 0E "             // owned items: one, under the id 7
                                "00 06 01 02 FF 00 05 " // that item: vehicle 3, sbyte upgrades 1 2 -1 0 5
                                "01 01 00 "             //   weapon -1, custom item -1, count 0
                                "00 02 54 42 42 6F "    // friends: 42 to "Bo"
                                "00 02 54 FA "          // friend states: 42 to the byte 250
                                "80 01 "                // experience 64
                                "CE 0F "                // account type 999
                                "77 "                   // chat ban -60 minutes
                                "06 "                   // selected vehicle 3
                                "80 C4 9F D5 0C "       // created at 1700000000 s
                                "A0 38 "                // VIP for 3600 s
                                "01 "                   // clan -1
                                "00 01 00 00 00 00 00 00 01 00 00 " // sales: small_x15 and big2_x20 of the ten
                                "80"));                             // no platform token

    rows.push_back(PayloadRow("owned item, every value its own",
                              SItemInfo{.m_vehicleId = 300,
                                        .m_upgradeArmor = -3,
                                        .m_upgradeTower = 100,
                                        .m_upgradeGun = -128,
                                        .m_upgradeTrack = 45,
                                        .m_upgradeEngine = 127,
                                        .m_weaponId = -7,
                                        .m_customItemId = 70000,
                                        .m_count = 12},
                              "00 D8 04 "         // the record, vehicle 300
                              "FD 64 80 2D 7F "   // sbyte upgrades: armor -3, tower 100, gun -128, track 45, engine 127
                              "0D E0 C5 08 18")); // weapon -7, custom item 70000, count 12

    // Each of the ten flags takes the bits of its place (1 to 10) across these four, so two flags that traded places
    // differ in one of them.
    rows.push_back(PayloadRow(
        "sales, first bits",
        SalesInfo{.small_x15 = true, .medium_x15 = true, .big_x15 = true, .big2_x15 = true, .ultra_x15 = true},
        "00 01 00 01 00 01 00 01 00 01 00"));
    rows.push_back(PayloadRow(
        "sales, second bits",
        SalesInfo{.small_x20 = true, .medium_x15 = true, .big_x20 = true, .big2_x15 = true, .ultra_x20 = true},
        "00 00 01 01 00 00 01 01 00 00 01"));
    rows.push_back(PayloadRow("sales, third bits",
                              SalesInfo{.medium_x20 = true, .big_x15 = true, .big_x20 = true, .big2_x15 = true},
                              "00 00 00 00 01 01 01 01 00 00 00"));
    rows.push_back(PayloadRow("sales, fourth bits", SalesInfo{.big2_x20 = true, .ultra_x15 = true, .ultra_x20 = true},
                              "00 00 00 00 00 00 00 00 01 01 01"));

    EnterToWorld::Request enter;
    enter.m_iAccountId = 123456;
    enter.m_strToken = "tok";
    enter.m_parachuteId = -20;
    enter.m_hatId = 12;
    rows.push_back(RequestDatagram<EnterToWorld>("enter to world", 2, enter,
                                                 "6F 01 02 00 00 00 " // tag, operation 1, request id 2
                                                 "00 "                // the record
                                                 "80 89 0F "          // account 123456
                                                 "43 74 6F 6B "       // token "tok"
                                                 "27 18"));           // parachute -20, hat 12

    EnterToWorld::Response entered;
    entered.m_itemId = 17;
    entered.m_fPositionX = 10.5F;
    entered.m_fPositionY = 2;
    entered.m_fPositionZ = -3.25F;
    entered.m_strWorldName = "w1";
    entered.m_fBottomRightX = 100;
    entered.m_fBottomRightY = 0;
    entered.m_fBottomRightZ = -100;
    entered.m_fTopLeftX = -100;
    entered.m_fTopLeftY = 50;
    entered.m_fTopLeftZ = 100;
    entered.m_fTileDimensionsX = 1;
    entered.m_fTileDimensionsY = 0.5F;
    entered.m_fTileDimensionsZ = 1;
    rows.push_back(
        ResponseDatagram<EnterToWorld>("entered the world", 2, entered,
                                       "6F 00 01 02 00 00 00 "       // tag, Ok, operation 1, request id 2
                                       "00 22 "                      // the record, avatar item 17
                                       "02 28 41 C0 02 50 C0 "       // position 10.5 (41280000), 2 (40000000), -3.25
                                       "42 77 31 "                   // world "w1"
                                       "02 C8 42 80 02 C8 C2 "       // bottom right 100 (42C80000), 0, -100
                                       "02 C8 C2 02 48 42 02 C8 42 " // top left -100, 50 (42480000), 100
                                       "02 80 3F BF 02 80 3F"));     // tile 1 (3F800000), 0.5 (3F000000), 1

    EnterToWorld::Response enteredAlike;
    enteredAlike.m_itemId = 300;
    enteredAlike.m_fPositionX = 1.5F;
    enteredAlike.m_fPositionY = -2.25F;
    enteredAlike.m_fPositionZ = 0.1F;
    enteredAlike.m_strWorldName = "Ann";
    enteredAlike.m_fBottomRightX = 100;
    enteredAlike.m_fBottomRightY = -0.5F;
    enteredAlike.m_fBottomRightZ = 12.75F;
    enteredAlike.m_fTopLeftX = 2;
    enteredAlike.m_fTopLeftY = 0.3F;
    enteredAlike.m_fTopLeftZ = -7.5F;
    enteredAlike.m_fTileDimensionsX = 1000.5F;
    enteredAlike.m_fTileDimensionsY = 300000;
    enteredAlike.m_fTileDimensionsZ = -0.125F;
    rows.push_back(ResponseDatagram<EnterToWorld>("entered the world, every value its own", 8, enteredAlike,
                                                  "6F 00 01 08 00 00 00 "             // tag, Ok, operation 1, id 8
                                                  "00 D8 04 "                         // the record, avatar item 300
                                                  "02 C0 3F 02 10 C0 04 CD CC CC 3D " // position 1.5, -2.25, 0.1
                                                  "43 41 6E 6E "                      // world "Ann"
                                                  "02 C8 42 01 BF 02 4C 41 "          // bottom right 100, -0.5, 12.75
                                                  "C0 04 9A 99 99 3E 02 F0 C0 "       // top left 2, 0.3, -7.5
                                                  "03 20 7A 44 03 7C 92 48 01 BE"));  // tile 1000.5, 300000, -0.125

    TryAttack::Request attack;
    attack.m_itemId = 17;
    attack.m_itemType = 201;
    attack.m_fSpawnPosX = 1.5F;
    attack.m_fSpawnPosY = 2.5F;
    attack.m_fSpawnPosZ = 0.1F;
    attack.m_fSpawnDirX = -0.6F;
    attack.m_fSpawnDirY = 0.8F;
    attack.m_fSpawnDirZ = 1;
    attack.m_iWeaponId = 300;
    attack.m_iSlotId = 2;
    attack.m_itemTargetId = -1;
    attack.m_chunkId = 3;
    rows.push_back(RequestDatagram<TryAttack>("attack", 3, attack,
                                              "6F 05 03 00 00 00 "       // tag, operation 5, request id 3
                                              "00 22 C9 "                // the record, item 17, item type 201
                                              "02 C0 3F 02 20 40 "       // from 1.5 (3FC00000), 2.5 (40200000),
                                              "04 CD CC CC 3D "          //   0.1 (3DCCCCCD)
                                              "04 9A 99 19 BF "          // towards -0.6 (BF19999A),
                                              "04 CD CC 4C 3F 02 80 3F " //   0.8 (3F4CCCCD), 1
                                              "02 2C 01 82 " // ushort weapon 300 in two bytes, ushort slot 2
                                              "01 03"));     // target -1, chunk byte 3

    TryAttack::Response attacked;
    attacked.m_bSuccess = true;
    attacked.m_bulletsCount = 29;
    attacked.m_storateBulletsCount = 200;
    rows.push_back(ResponseDatagram<TryAttack>("attack answered", 3, attacked,
                                               "6F 00 05 03 00 00 00 " // tag, Ok, operation 5, request id 3
                                               "00 01 "                // the record, success
                                               "9D 01 C8"));           // short 29 in its byte, short 200 in one byte

    // The two properties travel before the fields: the strength as it reads back from its packed byte, then the
    // rotation; then the packed byte, the rotation again and the position.
    Move::Request forward;
    forward.SetMovePower(1);
    forward.SetRotationPower(kMax);
    forward.m_pos = Vec3(kMax, kTiniest, -kMax);
    rows.push_back(RequestDatagram<Move>("move forward at full strength", std::numeric_limits<int32_t>::max(), forward,
                                         "6F 03 FF FF FF 7F " // tag, operation 3, request id 2147483647
                                         "00 "                // the record
                                         "02 80 3F "          // MovePower 1: 127 / 127
                                         "04 FF FF 7F 7F "    // RotationPower, the largest float (7F7FFFFF)
                                         "7F "                // sbyte 127
                                         "04 FF FF 7F 7F "    // the rotation field
                                         "00 04 FF FF 7F 7F " // position: the largest float,
                                         "04 01 00 00 00 "    //   the smallest (00000001), keeping all four bytes,
                                         "04 FF FF 7F FF"));  //   the most negative (FF7FFFFF)

    Move::Request back;
    back.SetMovePower(-1);
    back.SetRotationPower(-kMax);
    back.m_pos = Vec3(-kMax, 0, -kTiniest);
    rows.push_back(
        RequestDatagram<Move>("move back at full strength", 1, back,
                              "6F 03 01 00 00 00 "                     // tag, operation 3, request id 1
                              "00 02 80 BF "                           // the record, MovePower -1: -128 / 128
                              "04 FF FF 7F FF "                        // RotationPower, the most negative float
                              "80 "                                    // sbyte -128
                              "04 FF FF 7F FF "                        // the rotation field
                              "00 04 FF FF 7F FF 80 04 01 00 00 80")); // position: that, 0, -smallest (80000001)

    rows.push_back(EventDatagram("subscribed with a snapshot",
                                 ItemSubscribed(1001, 7, {12.5F, 1, -7.75F}, 90, 3, 17,
                                                ItemReplicationSnapshot{.m_state = 200,
                                                                        .m_id = 5,
                                                                        .m_casterId = 17,
                                                                        .m_weaponId = 300,
                                                                        .m_slotId = 1,
                                                                        .m_targetId = -1,
                                                                        .m_forward = Vec3(0, 0, 1)}),
                                 "65 02 "                      // tag, event 2
                                 "00 D2 0F 07 "                // the record, item 1001, type byte 7
                                 "02 48 41 02 80 3F 02 F8 C0 " // at 12.5 (41480000), 1, -7.75 (C0F80000)
                                 "02 B4 42 "                   // rotation 90 (42B40000)
                                 "06 22 "                      // properties revision 3, owning avatar 17
                                 "00 C8 0A 22 D8 04 02 01 "    // snapshot: state 200, bullet 5, caster 17, weapon 300,
                                                               //   slot 1, target -1
                                 "00 80 80 02 80 3F"));        //   forward (0, 0, 1)

    ItemCustomProperties replicated;
    replicated.SetFloat("r", 2.5F);
    replicated.SetInt("hp", 5);
    replicated.SetString("n", "ab");
    replicated.SetVec4("c", Vec4(1, 0, 0, 1));
    replicated.SetVec3("b", Vec3(2, 0, 0.5F));
    replicated.SetByte("t", 200);
    replicated.SetBool("d", true);
    rows.push_back(EventDatagram("scene object with every kind of property",
                                 SceneObjectReplication(12, replicated, ItemCustomProperties()),
                                 "65 0B "                                  // tag, event 11
                                 "00 18 "                                  // the record, scene object 12
                                 "00 "                                     // its properties, in the order of the types:
                                 "00 02 41 72 02 20 40 "                   //   floats: "r" 2.5 (40200000)
                                 "00 02 42 68 70 0A "                      //   ints: "hp" 5
                                 "00 02 41 6E 42 61 62 "                   //   texts: "n" "ab"
                                 "00 02 41 63 00 02 80 3F 80 80 02 80 3F " //   Vec4s: "c" (1, 0, 0, 1)
                                 "00 02 41 62 00 C0 80 BF "                //   Vec3s: "b" (2, 0, 0.5)
                                 "00 02 41 74 C8 "                         //   bytes: "t" 200
                                 "00 02 41 64 01 "                         //   flags: "d" true
                                 "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")); // compound: seven empty dictionaries

    Cl2Sv_SendGameRulesEvent::Request rulesEvent;
    rulesEvent.m_eventId = -9;
    rulesEvent.m_params.emplace().Add("team", "2");
    rulesEvent.m_params->Add("note", std::nullopt);
    rows.push_back(RequestDatagram<Cl2Sv_SendGameRulesEvent>("rules event", 4, rulesEvent,
                                                             "6F 37 04 00 00 00 "    // tag, operation 55, request id 4
                                                             "00 11 "                // the record, event -9
                                                             "00 04 "                // two parameters
                                                             "44 74 65 61 6D 41 32 " // "team" "2"
                                                             "44 6E 6F 74 65 80"));  // "note" and no text

    Cl2Sv_SendGameRulesEvent::Response rulesEventTaken;
    rulesEventTaken.m_success = true;
    rows.push_back(
        ResponseDatagram<Cl2Sv_SendGameRulesEvent>("rules event answered", 4, rulesEventTaken,
                                                   "6F 00 37 04 00 00 00 00 01")); // header, the record, success

    Cl2Rc_GetClanInfo::Response clan;
    clan.m_name = "Owls";
    clan.m_shortName = "OW";
    clan.m_score = 1234;
    clan.m_leaderId = 42;
    clan.m_clanChatChannelId = 7;
    // 2024-03-01 12:30:00: 738945 days and 45000 s since 0001-01-01, in ticks of 100 ns.
    clan.m_members.emplace().push_back(
        Cl2Rc_GetClanInfo::MemberInfo{.m_id = 42, .m_name = "Bo", .m_onlineUtf = {638448930000000000}});
    clan.m_members->push_back(std::nullopt);
    clan.m_vipClan = true;
    rows.push_back(
        ResponseDatagram<Cl2Rc_GetClanInfo>("clan", 5, clan,
                                            "6F 00 2F 05 00 00 00 "          // tag, Ok, operation 47, request id 5
                                            "00 "                            // the record
                                            "44 4F 77 6C 73 42 4F 57 80 "    // "Owls", "OW", no description
                                            "A4 13 54 0E "                   // score 1234, leader 42, chat channel 7
                                            "00 04 "                         // two members:
                                            "00 54 42 42 6F "                //   42 "Bo", last online at
                                            "00 80 D0 86 FE E9 FA 9C DC 11 " // kind 0, ticks as a 64-bit varint
                                            "01 "                            //   and none
                                            "01"));                          // a VIP clan

    Cl2Rc_UpdateGameServersInfo::Request pings;
    pings.m_serversInfo.emplace().Add("eu", 48);
    pings.m_serversInfo->Add("us", 130);
    rows.push_back(RequestDatagram<Cl2Rc_UpdateGameServersInfo>("server pings", 6, pings,
                                                                "6F 29 06 00 00 00 " // tag, operation 41, request id 6
                                                                "00 00 04 "          // the record, two servers
                                                                "42 65 75 60 "       // "eu" 48
                                                                "42 75 73 84 02"));  // "us" 130

    Cl2Rc_ChatMessage::Request chat;
    chat.m_type = 150;
    chat.m_iChannelId = 1;
    chat.m_message = kSeventy;
    chat.m_iMessageId = -300;
    rows.push_back(RequestDatagram<Cl2Rc_ChatMessage>("chat message of 70 characters", 7, chat,
                                                      "6F 13 07 00 00 00 " // tag, operation 19, request id 7
                                                      "00 96 02 "          // the record, kind byte 150, channel 1
                                                      "00 8C 01 " +        // 70 bytes: 00, then 70 as a varint
                                                          kSeventyHex +    // "0123456789" seven times
                                                          "D7 04"));       // message id -300

    rows.push_back(EventDatagram("chat message received",
                                 Rc2Cl_ChatMessage(200, 7, "Bo", kSeventy, 300, 750, -3, 42, 77),
                                 "65 17 "      // tag, event 23
                                 "00 C8 0E "   // the record, kind byte 200, channel 7
                                 "42 42 6F "   // from "Bo"
                                 "00 8C 01 " + // 70 bytes
                                     kSeventyHex +
                                     "D8 04 "      // message 300
                                     "DC 0B "      // at 750 minutes, 12:30
                                     "05 54 4D")); // account type -3, sender 42, VIP byte 77
    AddGameOperations(rows);
    AddLobbyOperations(rows);
    AddEvents(rows);
    return rows;
}

TEST(KnownDatagrams, OurBytesAreTheFieldTablesBytesBothWays) {
    for (const KnownDatagram& row : KnownDatagrams()) {
        SCOPED_TRACE(row.name);
        const Bytes known = FromHex(row.hex);
        EXPECT_EQ(ToHex(row.written), ToHex(known));
        EXPECT_EQ(row.read(known), row.values);
        if (!row.appended.empty()) {
            EXPECT_EQ(ToHex(row.appended), ToHex(known));
        }
    }
}

TEST(KnownDatagrams, ATimeReadsTheSameWhateverItsKind) {
    // Our times have no zone and go out as kind 0; the lobby may send 1 (UTC) or 2 (local).
    for (const char* kind : {"00", "01", "02"}) {
        const auto clan = OperationData::From<Cl2Rc_GetClanInfo::Response>(FromHex(
            fmt::format("00 80 80 80 00 00 00 00 04 00 54 42 42 6F {} 80 D0 86 FE E9 FA 9C DC 11 01 01", kind)));
        ASSERT_TRUE(clan && clan->m_members && clan->m_members->at(0)) << kind;
        EXPECT_EQ(clan->m_members->at(0)->m_onlineUtf.ticks, 638448930000000000) << kind;
    }
}

} // namespace
} // namespace qv::MMO::Common::KnownRows
