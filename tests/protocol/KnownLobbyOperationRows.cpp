#include "protocol/KnownDatagrams.h"

// The lobby operations, and those among the lobby and the game servers and the command tool. Every field holds a value
// of its own, so a swapped pair, a wrong width or a wrong kind shows.
namespace qv::MMO::Common::KnownRows {

void AddLobbyOperations(std::vector<KnownDatagram>& rows) {
    Sv2Rc_GameResult::Request gameResultAsked;
    gameResultAsked.m_arAddGolds.emplace().Add(12, -40000);
    gameResultAsked.m_arAddGolds->Add(300, -7);
    gameResultAsked.m_arAddXp.emplace().Add(70000, 45);
    gameResultAsked.m_arAddXp->Add(-1000, 123456);
    gameResultAsked.m_gameToken = "Jo";
    gameResultAsked.m_respects.emplace().Add(99, -2);
    gameResultAsked.m_respects->Add(5000, 17);
    rows.push_back(
        RequestDatagram<Sv2Rc_GameResult>("Sv2Rc_GameResult request", 201, gameResultAsked,
                                          "6F 0A C9 00 00 00 "                // tag, operation 10, request id 201
                                          "00 "                               // the record
                                          "00 04 18 FF F0 04 D8 04 0D "       // arAddGolds: 12 to -40000, 300 to -7
                                          "00 04 E0 C5 08 5A CF 0F 80 89 0F " // arAddXp: 70000 to 45, -1000 to 123456
                                          "42 4A 6F "                         // gameToken "Jo"
                                          "00 04 C6 01 03 90 4E 22"));        // respects: 99 to -2, 5000 to 17

    rows.push_back(ResponseDatagram<Sv2Rc_GameResult>(
        "Sv2Rc_GameResult response", 202, {},
        "6F 00 0A CA 00 00 00 00")); // tag, Ok, operation 10, request id 202, the record

    Cl2Rc_TryChangeName::Request tryChangeNameAsked;
    tryChangeNameAsked.m_name = "Kim";
    rows.push_back(RequestDatagram<Cl2Rc_TryChangeName>("Cl2Rc_TryChangeName request", 203, tryChangeNameAsked,
                                                        "6F 0D CB 00 00 00 " // tag, operation 13, request id 203
                                                        "00 "                // the record
                                                        "43 4B 69 6D"));     // name "Kim"

    Cl2Rc_TryChangeName::Response tryChangeNameAnswered;
    tryChangeNameAnswered.m_iErrorCode = 99;
    rows.push_back(
        ResponseDatagram<Cl2Rc_TryChangeName>("Cl2Rc_TryChangeName response", 204, tryChangeNameAnswered,
                                              "6F 00 0D CC 00 00 00 " // tag, Ok, operation 13, request id 204
                                              "00 "                   // the record
                                              "63"));                 // iErrorCode 99

    Sv2Rc_BalansingStateChange::Request balansingStateChangeAsked;
    balansingStateChangeAsked.m_newState = 3;
    balansingStateChangeAsked.m_gameToken = "Lu";
    rows.push_back(RequestDatagram<Sv2Rc_BalansingStateChange>("Sv2Rc_BalansingStateChange request", 205,
                                                               balansingStateChangeAsked,
                                                               "6F 0E CD 00 00 00 " // tag, operation 14, request id 205
                                                               "00 "                // the record
                                                               "03 42 4C 75"));     // newState 3, gameToken "Lu"

    rows.push_back(ResponseDatagram<Sv2Rc_BalansingStateChange>(
        "Sv2Rc_BalansingStateChange response", 206, {},
        "6F 00 0E CE 00 00 00 00")); // tag, Ok, operation 14, request id 206, the record

    Cmd2Rc_ExecCommand::Request execCommandAsked;
    execCommandAsked.m_command = "Max";
    rows.push_back(RequestDatagram<Cmd2Rc_ExecCommand>("Cmd2Rc_ExecCommand request", 207, execCommandAsked,
                                                       "6F 10 CF 00 00 00 " // tag, operation 16, request id 207
                                                       "00 "                // the record
                                                       "43 4D 61 78"));     // command "Max"

    Cmd2Rc_ExecCommand::Response execCommandAnswered;
    execCommandAnswered.m_bIsCorrect = true;
    execCommandAnswered.m_text = "Ned";
    rows.push_back(ResponseDatagram<Cmd2Rc_ExecCommand>("Cmd2Rc_ExecCommand response", 208, execCommandAnswered,
                                                        "6F 00 10 D0 00 00 00 " // tag, Ok, operation 16, request id 208
                                                        "00 "                   // the record
                                                        "01 43 4E 65 64"));     // bIsCorrect true, text "Ned"

    Sv2Rc_GameEnd::Request gameEndAsked;
    gameEndAsked.m_gameToken = "Oz";
    rows.push_back(RequestDatagram<Sv2Rc_GameEnd>("Sv2Rc_GameEnd request", 209, gameEndAsked,
                                                  "6F 11 D1 00 00 00 " // tag, operation 17, request id 209
                                                  "00 "                // the record
                                                  "42 4F 7A"));        // gameToken "Oz"

    rows.push_back(ResponseDatagram<Sv2Rc_GameEnd>(
        "Sv2Rc_GameEnd response", 210, {},
        "6F 00 11 D2 00 00 00 00")); // tag, Ok, operation 17, request id 210, the record

    Cl2Rc_ChatState::Request chatStateAsked;
    chatStateAsked.m_iChatChannelId = -300000;
    chatStateAsked.m_state = 170;
    chatStateAsked.m_iMessageId = 1234;
    rows.push_back(
        RequestDatagram<Cl2Rc_ChatState>("Cl2Rc_ChatState request", 211, chatStateAsked,
                                         "6F 12 D3 00 00 00 "   // tag, operation 18, request id 211
                                         "00 "                  // the record
                                         "BF CF 24 AA A4 13")); // iChatChannelId -300000, state 170, iMessageId 1234

    rows.push_back(ResponseDatagram<Cl2Rc_ChatState>(
        "Cl2Rc_ChatState response", 212, {},
        "6F 00 12 D4 00 00 00 00")); // tag, Ok, operation 18, request id 212, the record

    rows.push_back(ResponseDatagram<Cl2Rc_ChatMessage>(
        "Cl2Rc_ChatMessage response", 213, {},
        "6F 00 13 D5 00 00 00 00")); // tag, Ok, operation 19, request id 213, the record

    Cl2Rc_ChatBan::Request chatBanAsked;
    chatBanAsked.m_iChannelId = 65;
    chatBanAsked.m_userName = "Pia";
    chatBanAsked.m_message = "Rex";
    chatBanAsked.m_iHours = -64;
    chatBanAsked.m_iAccId = 8000000;
    rows.push_back(
        RequestDatagram<Cl2Rc_ChatBan>("Cl2Rc_ChatBan request", 214, chatBanAsked,
                                       "6F 14 D6 00 00 00 "             // tag, operation 20, request id 214
                                       "00 "                            // the record
                                       "82 01 43 50 69 61 43 52 65 78 " // iChannelId 65, userName "Pia", message "Rex"
                                       "7F 80 C8 D0 07"));              // iHours -64, iAccId 8000000

    rows.push_back(ResponseDatagram<Cl2Rc_ChatBan>(
        "Cl2Rc_ChatBan response", 215, {},
        "6F 00 14 D7 00 00 00 00")); // tag, Ok, operation 20, request id 215, the record

    Cl2Rc_FindFriend::Request findFriendAsked;
    findFriendAsked.m_name = "Sue";
    rows.push_back(RequestDatagram<Cl2Rc_FindFriend>("Cl2Rc_FindFriend request", 216, findFriendAsked,
                                                     "6F 15 D8 00 00 00 " // tag, operation 21, request id 216
                                                     "00 "                // the record
                                                     "43 53 75 65"));     // name "Sue"

    Cl2Rc_FindFriend::Response findFriendAnswered;
    findFriendAnswered.m_arNames.emplace().Add(2, "Tom");
    findFriendAnswered.m_arNames->Add(640, "Una");
    rows.push_back(ResponseDatagram<Cl2Rc_FindFriend>(
        "Cl2Rc_FindFriend response", 217, findFriendAnswered,
        "6F 00 15 D9 00 00 00 "                     // tag, Ok, operation 21, request id 217
        "00 "                                       // the record
        "00 04 04 43 54 6F 6D 80 0A 43 55 6E 61")); // arNames: 2 to "Tom", 640 to "Una"

    Cl2Rc_GetUserInfo::Request getUserInfoAsked;
    getUserInfoAsked.m_accId = -33;
    rows.push_back(RequestDatagram<Cl2Rc_GetUserInfo>("Cl2Rc_GetUserInfo request", 218, getUserInfoAsked,
                                                      "6F 16 DA 00 00 00 " // tag, operation 22, request id 218
                                                      "00 "                // the record
                                                      "41"));              // accId -33

    Cl2Rc_GetUserInfo::Response getUserInfoAnswered;
    getUserInfoAnswered.m_id = 4000;
    getUserInfoAnswered.m_name = "Vic";
    getUserInfoAnswered.m_xp = 11;
    getUserInfoAnswered.m_online = true;
    getUserInfoAnswered.m_onlineDateH = 2000000000;
    rows.push_back(
        ResponseDatagram<Cl2Rc_GetUserInfo>("Cl2Rc_GetUserInfo response", 219, getUserInfoAnswered,
                                            "6F 00 16 DB 00 00 00 "    // tag, Ok, operation 22, request id 219
                                            "00 "                      // the record
                                            "C0 3E 43 56 69 63 16 01 " // id 4000, name "Vic", xp 11, online true
                                            "80 D0 AC F3 0E"));        // onlineDateH 2000000000

    Cl2Rc_TryAddFriend::Request tryAddFriendAsked;
    tryAddFriendAsked.m_id = -5;
    rows.push_back(RequestDatagram<Cl2Rc_TryAddFriend>("Cl2Rc_TryAddFriend request", 220, tryAddFriendAsked,
                                                       "6F 17 DC 00 00 00 " // tag, operation 23, request id 220
                                                       "00 "                // the record
                                                       "09"));              // id -5

    rows.push_back(ResponseDatagram<Cl2Rc_TryAddFriend>(
        "Cl2Rc_TryAddFriend response", 221, {},
        "6F 00 17 DD 00 00 00 00")); // tag, Ok, operation 23, request id 221, the record

    Cl2Rc_AddFriendSuccess::Request addFriendSuccessAsked;
    addFriendSuccessAsked.m_id = 777;
    rows.push_back(RequestDatagram<Cl2Rc_AddFriendSuccess>("Cl2Rc_AddFriendSuccess request", 222, addFriendSuccessAsked,
                                                           "6F 18 DE 00 00 00 " // tag, operation 24, request id 222
                                                           "00 "                // the record
                                                           "92 0C"));           // id 777

    rows.push_back(ResponseDatagram<Cl2Rc_AddFriendSuccess>(
        "Cl2Rc_AddFriendSuccess response", 223, {},
        "6F 00 18 DF 00 00 00 00")); // tag, Ok, operation 24, request id 223, the record

    Cl2Rc_TryAddToGroup::Request tryAddToGroupAsked;
    tryAddToGroupAsked.m_id = 63;
    rows.push_back(RequestDatagram<Cl2Rc_TryAddToGroup>("Cl2Rc_TryAddToGroup request", 224, tryAddToGroupAsked,
                                                        "6F 19 E0 00 00 00 " // tag, operation 25, request id 224
                                                        "00 "                // the record
                                                        "7E"));              // id 63

    rows.push_back(ResponseDatagram<Cl2Rc_TryAddToGroup>(
        "Cl2Rc_TryAddToGroup response", 225, {},
        "6F 00 19 E1 00 00 00 00")); // tag, Ok, operation 25, request id 225, the record

    Cl2Rc_AddToGroupSuccess::Request addToGroupSuccessAsked;
    addToGroupSuccessAsked.m_id = 150000;
    rows.push_back(RequestDatagram<Cl2Rc_AddToGroupSuccess>("Cl2Rc_AddToGroupSuccess request", 226,
                                                            addToGroupSuccessAsked,
                                                            "6F 1A E2 00 00 00 " // tag, operation 26, request id 226
                                                            "00 "                // the record
                                                            "E0 A7 12"));        // id 150000

    rows.push_back(ResponseDatagram<Cl2Rc_AddToGroupSuccess>(
        "Cl2Rc_AddToGroupSuccess response", 227, {},
        "6F 00 1A E3 00 00 00 00")); // tag, Ok, operation 26, request id 227, the record

    Cl2Rc_GroupAction::Request groupActionAsked;
    groupActionAsked.m_action = 42;
    rows.push_back(RequestDatagram<Cl2Rc_GroupAction>("Cl2Rc_GroupAction request", 228, groupActionAsked,
                                                      "6F 1B E4 00 00 00 " // tag, operation 27, request id 228
                                                      "00 "                // the record
                                                      "2A"));              // action 42

    rows.push_back(ResponseDatagram<Cl2Rc_GroupAction>(
        "Cl2Rc_GroupAction response", 229, {},
        "6F 00 1B E5 00 00 00 00")); // tag, Ok, operation 27, request id 229, the record

    Cl2Rc_TryStartUpgrade::Request tryStartUpgradeAsked;
    tryStartUpgradeAsked.m_vehicleId = -129;
    tryStartUpgradeAsked.m_upgrateType = 255;
    tryStartUpgradeAsked.m_checkStatusOnly = true;
    rows.push_back(
        RequestDatagram<Cl2Rc_TryStartUpgrade>("Cl2Rc_TryStartUpgrade request", 230, tryStartUpgradeAsked,
                                               "6F 1C E6 00 00 00 " // tag, operation 28, request id 230
                                               "00 "                // the record
                                               "81 02 FF 01")); // vehicleId -129, upgrateType 255, checkStatusOnly true

    Cl2Rc_TryStartUpgrade::Response tryStartUpgradeAnswered;
    tryStartUpgradeAnswered.m_iErrorCode = 5;
    tryStartUpgradeAnswered.m_upgradeTimeSec = 88;
    tryStartUpgradeAnswered.m_upgradeLevel = 1000000;
    tryStartUpgradeAnswered.m_itemId = 12;
    tryStartUpgradeAnswered.m_upgradeType = 128;
    tryStartUpgradeAnswered.m_golds = -40000;
    rows.push_back(ResponseDatagram<Cl2Rc_TryStartUpgrade>(
        "Cl2Rc_TryStartUpgrade response", 231, tryStartUpgradeAnswered,
        "6F 00 1C E7 00 00 00 "    // tag, Ok, operation 28, request id 231
        "00 "                      // the record
        "05 B0 01 80 89 7A 18 80 " // iErrorCode 5, upgradeTimeSec 88, upgradeLevel 1000000, itemId 12, upgradeType 128
        "FF F0 04"));              // golds -40000

    Cl2Rc_TryEndUpgrade::Request tryEndUpgradeAsked;
    tryEndUpgradeAsked.m_itemId = 300;
    tryEndUpgradeAsked.m_upgrateType = 77;
    tryEndUpgradeAsked.m_useMoney = true;
    rows.push_back(RequestDatagram<Cl2Rc_TryEndUpgrade>("Cl2Rc_TryEndUpgrade request", 232, tryEndUpgradeAsked,
                                                        "6F 1D E8 00 00 00 " // tag, operation 29, request id 232
                                                        "00 "                // the record
                                                        "D8 04 4D 01")); // itemId 300, upgrateType 77, useMoney true

    Cl2Rc_TryEndUpgrade::Response tryEndUpgradeAnswered;
    tryEndUpgradeAnswered.m_retCode = 7;
    tryEndUpgradeAnswered.m_money = -7;
    rows.push_back(
        ResponseDatagram<Cl2Rc_TryEndUpgrade>("Cl2Rc_TryEndUpgrade response", 233, tryEndUpgradeAnswered,
                                              "6F 00 1D E9 00 00 00 " // tag, Ok, operation 29, request id 233
                                              "00 "                   // the record
                                              "07 0D"));              // retCode 7, money -7

    Cl2Rc_GetReward::Request getRewardAsked;
    getRewardAsked.m_token = "Wes";
    rows.push_back(RequestDatagram<Cl2Rc_GetReward>("Cl2Rc_GetReward request", 234, getRewardAsked,
                                                    "6F 1F EA 00 00 00 " // tag, operation 31, request id 234
                                                    "00 "                // the record
                                                    "43 57 65 73"));     // token "Wes"

    Cl2Rc_GetReward::Response getRewardAnswered;
    getRewardAnswered.m_success = true;
    getRewardAnswered.m_money = 70000;
    getRewardAnswered.m_gold = 45;
    getRewardAnswered.m_xp = -1000;
    getRewardAnswered.m_parentToken = "Yul";
    rows.push_back(
        ResponseDatagram<Cl2Rc_GetReward>("Cl2Rc_GetReward response", 235, getRewardAnswered,
                                          "6F 00 1F EB 00 00 00 " // tag, Ok, operation 31, request id 235
                                          "00 "                   // the record
                                          "01 E0 C5 08 5A CF 0F " // success true, money 70000, gold 45, xp -1000
                                          "43 59 75 6C"));        // parentToken "Yul"

    rows.push_back(
        RequestDatagram<Cl2Rc_GetTopInfo>("Cl2Rc_GetTopInfo request", 236, {},
                                          "6F 20 EC 00 00 00 00")); // tag, operation 32, request id 236, the record

    Cl2Rc_GetTopInfo::Response getTopInfoAnswered;
    getTopInfoAnswered.m_success = true;
    getTopInfoAnswered.m_topName1 = "Zed";
    getTopInfoAnswered.m_topName2 = "Renée";
    getTopInfoAnswered.m_topName3 = "Ann";
    getTopInfoAnswered.m_topName4 = "Bo";
    getTopInfoAnswered.m_topName5 = "Cy";
    getTopInfoAnswered.m_myPlusOneName = "Dee";
    getTopInfoAnswered.m_myMinusOneName = "Eve";
    getTopInfoAnswered.m_topXp1 = 123456;
    getTopInfoAnswered.m_topXp2 = 99;
    getTopInfoAnswered.m_topXp3 = -2;
    getTopInfoAnswered.m_topXp4 = 5000;
    getTopInfoAnswered.m_topXp5 = 17;
    getTopInfoAnswered.m_myPlusOneXp = -300000;
    getTopInfoAnswered.m_myMinusOneXp = 1234;
    getTopInfoAnswered.m_myPos = 65;
    getTopInfoAnswered.m_myXp = -64;
    rows.push_back(ResponseDatagram<Cl2Rc_GetTopInfo>(
        "Cl2Rc_GetTopInfo response", 237, getTopInfoAnswered,
        "6F 00 20 ED 00 00 00 "          // tag, Ok, operation 32, request id 237
        "00 "                            // the record
        "01 43 5A 65 64 "                // success true, topName1 "Zed"
        "46 52 65 6E C3 A9 65 "          // topName2 "Renée"
        "43 41 6E 6E 42 42 6F 42 43 79 " // topName3 "Ann", topName4 "Bo", topName5 "Cy"
        "43 44 65 65 43 45 76 65 "       // myPlusOneName "Dee", myMinusOneName "Eve"
        "80 89 0F C6 01 03 90 4E 22 "    // topXp1 123456, topXp2 99, topXp3 -2, topXp4 5000, topXp5 17
        "BF CF 24 A4 13 82 01 7F"));     // myPlusOneXp -300000, myMinusOneXp 1234, myPos 65, myXp -64

    Cl2Rc_TrySaveLoadAcc::Request trySaveLoadAccAsked;
    trySaveLoadAccAsked.m_type = 200;
    trySaveLoadAccAsked.m_account = "Flo";
    rows.push_back(RequestDatagram<Cl2Rc_TrySaveLoadAcc>("Cl2Rc_TrySaveLoadAcc request", 238, trySaveLoadAccAsked,
                                                         "6F 27 EE 00 00 00 " // tag, operation 39, request id 238
                                                         "00 "                // the record
                                                         "C8 43 46 6C 6F"));  // type 200, account "Flo"

    Cl2Rc_TrySaveLoadAcc::Response trySaveLoadAccAnswered;
    trySaveLoadAccAnswered.m_error = 33;
    trySaveLoadAccAnswered.m_otherAccounts.emplace().Add("Gus", "Hal");
    trySaveLoadAccAnswered.m_otherAccounts->Add("Ivy", "Jo");
    rows.push_back(ResponseDatagram<Cl2Rc_TrySaveLoadAcc>(
        "Cl2Rc_TrySaveLoadAcc response", 239, trySaveLoadAccAnswered,
        "6F 00 27 EF 00 00 00 "                                 // tag, Ok, operation 39, request id 239
        "00 "                                                   // the record
        "21 "                                                   // error 33
        "00 04 43 47 75 73 43 48 61 6C 43 49 76 79 42 4A 6F")); // otherAccounts: "Gus" to "Hal", "Ivy" to "Jo"

    rows.push_back(RequestDatagram<Cl2Rc_GetGameServersList>(
        "Cl2Rc_GetGameServersList request", 240, {},
        "6F 28 F0 00 00 00 00")); // tag, operation 40, request id 240, the record

    Cl2Rc_GetGameServersList::Response getGameServersListAnswered;
    getGameServersListAnswered.m_servers.emplace().Add("Kim", "Lu");
    getGameServersListAnswered.m_servers->Add("Max", "Ned");
    rows.push_back(ResponseDatagram<Cl2Rc_GetGameServersList>(
        "Cl2Rc_GetGameServersList response", 241, getGameServersListAnswered,
        "6F 00 28 F1 00 00 00 "                                 // tag, Ok, operation 40, request id 241
        "00 "                                                   // the record
        "00 04 43 4B 69 6D 42 4C 75 43 4D 61 78 43 4E 65 64")); // servers: "Kim" to "Lu", "Max" to "Ned"

    rows.push_back(ResponseDatagram<Cl2Rc_UpdateGameServersInfo>(
        "Cl2Rc_UpdateGameServersInfo response", 242, {},
        "6F 00 29 F2 00 00 00 00")); // tag, Ok, operation 41, request id 242, the record

    Cl2Rc_CreateCustomGame::Request createCustomGameAsked;
    createCustomGameAsked.m_maxPlayers = 8000000;
    createCustomGameAsked.m_minPlayersToStart = 2;
    createCustomGameAsked.m_region = "Oz";
    createCustomGameAsked.m_map = "Pia";
    createCustomGameAsked.m_rules = "Rex";
    createCustomGameAsked.m_password = "Sue";
    createCustomGameAsked.m_reservedParams = "Tom";
    createCustomGameAsked.m_vehicleId = 640;
    rows.push_back(RequestDatagram<Cl2Rc_CreateCustomGame>(
        "Cl2Rc_CreateCustomGame request", 243, createCustomGameAsked,
        "6F 2A F3 00 00 00 "               // tag, operation 42, request id 243
        "00 "                              // the record
        "80 C8 D0 07 04 42 4F 7A "         // maxPlayers 8000000, minPlayersToStart 2, region "Oz"
        "43 50 69 61 43 52 65 78 "         // map "Pia", rules "Rex"
        "43 53 75 65 43 54 6F 6D 80 0A")); // password "Sue", reservedParams "Tom", vehicleId 640

    Cl2Rc_CreateCustomGame::Response createCustomGameAnswered;
    createCustomGameAnswered.m_success = true;
    createCustomGameAnswered.m_gameGuid = "Una";
    rows.push_back(
        ResponseDatagram<Cl2Rc_CreateCustomGame>("Cl2Rc_CreateCustomGame response", 244, createCustomGameAnswered,
                                                 "6F 00 2A F4 00 00 00 " // tag, Ok, operation 42, request id 244
                                                 "00 "                   // the record
                                                 "01 43 55 6E 61"));     // success true, gameGuid "Una"

    rows.push_back(RequestDatagram<Cl2Rc_GetOpenGameRooms>(
        "Cl2Rc_GetOpenGameRooms request", 245, {},
        "6F 2B F5 00 00 00 00")); // tag, operation 43, request id 245, the record

    Cl2Rc_GetOpenGameRooms::Response getOpenGameRoomsAnswered;
    SGameRoomInfo room;
    room.m_guid = "Vic";
    room.m_name = "Wes";
    room.m_map = "Yul";
    room.m_region = "Zed";
    room.m_player = -33;
    room.m_maxPlayer = 4000;
    room.m_isPrivate = true;
    getOpenGameRoomsAnswered.m_rooms.emplace().push_back(room);
    rows.push_back(
        ResponseDatagram<Cl2Rc_GetOpenGameRooms>("Cl2Rc_GetOpenGameRooms response", 246, getOpenGameRoomsAnswered,
                                                 "6F 00 2B F6 00 00 00 "       // tag, Ok, operation 43, request id 246
                                                 "00 "                         // the record
                                                 "00 02 "                      // rooms: one
                                                 "00 43 56 69 63 43 57 65 73 " //   the room, guid "Vic", name "Wes"
                                                 "43 59 75 6C 43 5A 65 64 41 " //   map "Yul", region "Zed", player -33
                                                 "C0 3E 01"));                 //   maxPlayer 4000, isPrivate true

    Cl2Rc_JoinToCustomGame::Request joinToCustomGameAsked;
    joinToCustomGameAsked.m_guid = "Renée";
    joinToCustomGameAsked.m_password = "Ann";
    rows.push_back(RequestDatagram<Cl2Rc_JoinToCustomGame>("Cl2Rc_JoinToCustomGame request", 247, joinToCustomGameAsked,
                                                           "6F 2C F7 00 00 00 "    // tag, operation 44, request id 247
                                                           "00 "                   // the record
                                                           "46 52 65 6E C3 A9 65 " // guid "Renée"
                                                           "43 41 6E 6E"));        // password "Ann"

    Cl2Rc_JoinToCustomGame::Response joinToCustomGameAnswered;
    joinToCustomGameAnswered.m_success = true;
    rows.push_back(
        ResponseDatagram<Cl2Rc_JoinToCustomGame>("Cl2Rc_JoinToCustomGame response", 248, joinToCustomGameAnswered,
                                                 "6F 00 2C F8 00 00 00 " // tag, Ok, operation 44, request id 248
                                                 "00 "                   // the record
                                                 "01"));                 // success true

    Cl2Rc_TryCreateClan::Request tryCreateClanAsked;
    tryCreateClanAsked.m_name = "Bo";
    tryCreateClanAsked.m_shortName = "Cy";
    rows.push_back(RequestDatagram<Cl2Rc_TryCreateClan>("Cl2Rc_TryCreateClan request", 249, tryCreateClanAsked,
                                                        "6F 2D F9 00 00 00 "   // tag, operation 45, request id 249
                                                        "00 "                  // the record
                                                        "42 42 6F 42 43 79")); // name "Bo", shortName "Cy"

    Cl2Rc_TryCreateClan::Response tryCreateClanAnswered;
    tryCreateClanAnswered.m_retCode = 129;
    tryCreateClanAnswered.m_clanId = 11;
    rows.push_back(
        ResponseDatagram<Cl2Rc_TryCreateClan>("Cl2Rc_TryCreateClan response", 250, tryCreateClanAnswered,
                                              "6F 00 2D FA 00 00 00 " // tag, Ok, operation 45, request id 250
                                              "00 "                   // the record
                                              "81 16"));              // retCode 129, clanId 11

    rows.push_back(
        RequestDatagram<Cl2Rc_GetTopClans>("Cl2Rc_GetTopClans request", 251, {},
                                           "6F 2E FB 00 00 00 00")); // tag, operation 46, request id 251, the record

    Cl2Rc_GetTopClans::Response getTopClansAnswered;
    Cl2Rc_GetTopClans::CashItem topClan;
    topClan.m_id = 2000000000;
    topClan.m_name = "Dee";
    topClan.m_members = -5;
    topClan.m_score = 777;
    getTopClansAnswered.m_clans.emplace().push_back(topClan);
    rows.push_back(
        ResponseDatagram<Cl2Rc_GetTopClans>("Cl2Rc_GetTopClans response", 252, getTopClansAnswered,
                                            "6F 00 2E FC 00 00 00 "          // tag, Ok, operation 46, request id 252
                                            "00 "                            // the record
                                            "00 02 "                         // clans: one
                                            "00 80 D0 AC F3 0E 43 44 65 65 " //   the topClan, id 2000000000, name "Dee"
                                            "09 92 0C"));                    //   members -5, score 777

    Cl2Rc_GetClanInfo::Request getClanInfoAsked;
    getClanInfoAsked.m_clanId = 63;
    rows.push_back(RequestDatagram<Cl2Rc_GetClanInfo>("Cl2Rc_GetClanInfo request", 253, getClanInfoAsked,
                                                      "6F 2F FD 00 00 00 " // tag, operation 47, request id 253
                                                      "00 "                // the record
                                                      "7E"));              // clanId 63

    Cl2Rc_KickFromClan::Request kickFromClanAsked;
    kickFromClanAsked.m_playerId = 150000;
    kickFromClanAsked.m_clanId = -129;
    rows.push_back(RequestDatagram<Cl2Rc_KickFromClan>("Cl2Rc_KickFromClan request", 254, kickFromClanAsked,
                                                       "6F 30 FE 00 00 00 " // tag, operation 48, request id 254
                                                       "00 "                // the record
                                                       "E0 A7 12 81 02"));  // playerId 150000, clanId -129

    rows.push_back(ResponseDatagram<Cl2Rc_KickFromClan>(
        "Cl2Rc_KickFromClan response", 255, {},
        "6F 00 30 FF 00 00 00 00")); // tag, Ok, operation 48, request id 255, the record

    Cl2Rc_ServerQuestionResult::Request serverQuestionResultAsked;
    serverQuestionResultAsked.m_guid = "Eve";
    serverQuestionResultAsked.m_result = true;
    rows.push_back(RequestDatagram<Cl2Rc_ServerQuestionResult>("Cl2Rc_ServerQuestionResult request", 256,
                                                               serverQuestionResultAsked,
                                                               "6F 31 00 01 00 00 " // tag, operation 49, request id 256
                                                               "00 "                // the record
                                                               "43 45 76 65 01"));  // guid "Eve", result true

    rows.push_back(ResponseDatagram<Cl2Rc_ServerQuestionResult>(
        "Cl2Rc_ServerQuestionResult response", 257, {},
        "6F 00 31 01 01 00 00 00")); // tag, Ok, operation 49, request id 257, the record

    Cl2Rc_InviteToClan::Request inviteToClanAsked;
    inviteToClanAsked.m_playerId = 88;
    rows.push_back(RequestDatagram<Cl2Rc_InviteToClan>("Cl2Rc_InviteToClan request", 258, inviteToClanAsked,
                                                       "6F 32 02 01 00 00 " // tag, operation 50, request id 258
                                                       "00 "                // the record
                                                       "B0 01"));           // playerId 88

    rows.push_back(ResponseDatagram<Cl2Rc_InviteToClan>(
        "Cl2Rc_InviteToClan response", 259, {},
        "6F 00 32 03 01 00 00 00")); // tag, Ok, operation 50, request id 259, the record

    Cl2Rc_TryBuyWeapon::Request tryBuyWeaponAsked;
    tryBuyWeaponAsked.m_weaponId = 1000000;
    rows.push_back(RequestDatagram<Cl2Rc_TryBuyWeapon>("Cl2Rc_TryBuyWeapon request", 260, tryBuyWeaponAsked,
                                                       "6F 33 04 01 00 00 " // tag, operation 51, request id 260
                                                       "00 "                // the record
                                                       "80 89 7A"));        // weaponId 1000000

    Cl2Rc_TryBuyWeapon::Response tryBuyWeaponAnswered;
    tryBuyWeaponAnswered.m_success = true;
    tryBuyWeaponAnswered.m_golds = 12;
    tryBuyWeaponAnswered.m_money = -40000;
    tryBuyWeaponAnswered.m_itemId = 300;
    tryBuyWeaponAnswered.m_weaponId = -7;
    tryBuyWeaponAnswered.m_count = 70000;
    rows.push_back(ResponseDatagram<Cl2Rc_TryBuyWeapon>(
        "Cl2Rc_TryBuyWeapon response", 261, tryBuyWeaponAnswered,
        "6F 00 33 05 01 00 00 "    // tag, Ok, operation 51, request id 261
        "00 "                      // the record
        "01 18 FF F0 04 D8 04 0D " // success true, golds 12, money -40000, itemId 300, weaponId -7
        "E0 C5 08"));              // count 70000

    Sv2Rc_PlayerGameResult::Request playerGameResultAsked;
    playerGameResultAsked.m_gameToken = "Flo";
    playerGameResultAsked.m_accountId = 45;
    playerGameResultAsked.m_kills = -1000;
    playerGameResultAsked.m_addGolds = 123456;
    playerGameResultAsked.m_addMoney = 99;
    playerGameResultAsked.m_addXp = -2;
    playerGameResultAsked.m_place = 5000;
    rows.push_back(RequestDatagram<Sv2Rc_PlayerGameResult>(
        "Sv2Rc_PlayerGameResult request", 262, playerGameResultAsked,
        "6F 36 06 01 00 00 "             // tag, operation 54, request id 262
        "00 "                            // the record
        "43 46 6C 6F 5A CF 0F 80 89 0F " // gameToken "Flo", accountId 45, kills -1000, addGolds 123456
        "C6 01 03 90 4E"));              // addMoney 99, addXp -2, place 5000

    rows.push_back(ResponseDatagram<Sv2Rc_PlayerGameResult>(
        "Sv2Rc_PlayerGameResult response", 263, {},
        "6F 00 36 07 01 00 00 00")); // tag, Ok, operation 54, request id 263, the record

    Cl2Rc_TryBuyCustomItem::Request tryBuyCustomItemAsked;
    tryBuyCustomItemAsked.m_customItemId = 17;
    rows.push_back(RequestDatagram<Cl2Rc_TryBuyCustomItem>("Cl2Rc_TryBuyCustomItem request", 264, tryBuyCustomItemAsked,
                                                           "6F 38 08 01 00 00 " // tag, operation 56, request id 264
                                                           "00 "                // the record
                                                           "22"));              // customItemId 17

    Cl2Rc_TryBuyCustomItem::Response tryBuyCustomItemAnswered;
    tryBuyCustomItemAnswered.m_success = true;
    tryBuyCustomItemAnswered.m_golds = -300000;
    tryBuyCustomItemAnswered.m_money = 1234;
    tryBuyCustomItemAnswered.m_itemId = 65;
    tryBuyCustomItemAnswered.m_customItemId = -64;
    rows.push_back(ResponseDatagram<Cl2Rc_TryBuyCustomItem>(
        "Cl2Rc_TryBuyCustomItem response", 265, tryBuyCustomItemAnswered,
        "6F 00 38 09 01 00 00 "         // tag, Ok, operation 56, request id 265
        "00 "                           // the record
        "01 BF CF 24 A4 13 82 01 7F")); // success true, golds -300000, money 1234, itemId 65, customItemId -64

    Cl2Rc_DeleteFriend::Request deleteFriendAsked;
    deleteFriendAsked.m_friendId = 8000000;
    rows.push_back(RequestDatagram<Cl2Rc_DeleteFriend>("Cl2Rc_DeleteFriend request", 266, deleteFriendAsked,
                                                       "6F 39 0A 01 00 00 " // tag, operation 57, request id 266
                                                       "00 "                // the record
                                                       "80 C8 D0 07"));     // friendId 8000000

    Cl2Rc_DeleteFriend::Response deleteFriendAnswered;
    deleteFriendAnswered.m_success = true;
    deleteFriendAnswered.m_friendId = 2;
    rows.push_back(ResponseDatagram<Cl2Rc_DeleteFriend>("Cl2Rc_DeleteFriend response", 267, deleteFriendAnswered,
                                                        "6F 00 39 0B 01 00 00 " // tag, Ok, operation 57, request id 267
                                                        "00 "                   // the record
                                                        "01 04"));              // success true, friendId 2

    Cl2Rc_ConsumeWeapon::Request consumeWeaponAsked;
    consumeWeaponAsked.m_weaponId = 640;
    rows.push_back(RequestDatagram<Cl2Rc_ConsumeWeapon>("Cl2Rc_ConsumeWeapon request", 268, consumeWeaponAsked,
                                                        "6F 3B 0C 01 00 00 " // tag, operation 59, request id 268
                                                        "00 "                // the record
                                                        "80 0A"));           // weaponId 640

    Cl2Rc_ConsumeWeapon::Response consumeWeaponAnswered;
    consumeWeaponAnswered.m_success = true;
    consumeWeaponAnswered.m_weaponId = -33;
    consumeWeaponAnswered.m_count = 4000;
    rows.push_back(
        ResponseDatagram<Cl2Rc_ConsumeWeapon>("Cl2Rc_ConsumeWeapon response", 269, consumeWeaponAnswered,
                                              "6F 00 3B 0D 01 00 00 " // tag, Ok, operation 59, request id 269
                                              "00 "                   // the record
                                              "01 41 C0 3E"));        // success true, weaponId -33, count 4000

    Cl2Rc_GetBundles::Request getBundlesAsked;
    getBundlesAsked.m_accId = 11;
    rows.push_back(RequestDatagram<Cl2Rc_GetBundles>("Cl2Rc_GetBundles request", 270, getBundlesAsked,
                                                     "6F 3D 0E 01 00 00 " // tag, operation 61, request id 270
                                                     "00 "                // the record
                                                     "16"));              // accId 11

    Cl2Rc_GetBundles::Response getBundlesAnswered;
    getBundlesAnswered.m_bSuccess = true;
    getBundlesAnswered.m_rotate_bundle = 2000000000;
    getBundlesAnswered.m_starter_bundle = -5;
    getBundlesAnswered.m_rotate_bundle_endtime = TimeSpan{36000000000};
    getBundlesAnswered.m_starter_bundle_endtime = TimeSpan{6048000000000};
    rows.push_back(ResponseDatagram<Cl2Rc_GetBundles>(
        "Cl2Rc_GetBundles response", 271, getBundlesAnswered,
        "6F 00 3D 0F 01 00 00 "   // tag, Ok, operation 61, request id 271
        "00 "                     // the record
        "01 80 D0 AC F3 0E 09 "   // bSuccess true, rotate_bundle 2000000000, starter_bundle -5
        "80 A0 A3 9C 8C 02 "      // rotate_bundle_endtime 36000000000 ticks
        "80 80 A2 8E 85 E0 02")); // starter_bundle_endtime 6048000000000 ticks
}

} // namespace qv::MMO::Common::KnownRows
