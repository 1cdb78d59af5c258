#include "protocol/KnownDatagrams.h"

// The events of both servers, and those among the lobby and the game servers and the command tool. Every field holds a
// value of its own, so a swapped pair, a wrong width or a wrong kind shows.
namespace qv::MMO::Common::KnownRows {
namespace {

/// A table that holds the one row given.
template <class Row>
std::shared_ptr<StaticData::Table<Row>> OneRow(int64_t key, std::shared_ptr<Row> row) {
    auto table = std::make_shared<StaticData::Table<Row>>();
    table->Add(key, std::move(row));
    return table;
}

} // namespace

void AddEvents(std::vector<KnownDatagram>& rows) {
    NewObjectInVisibleArea newObjectInVisibleAreaEvent;
    newObjectInVisibleAreaEvent.m_iGuid = 777;
    newObjectInVisibleAreaEvent.m_iDbId = 63;
    newObjectInVisibleAreaEvent.m_fPositionX = -0.5F;
    newObjectInVisibleAreaEvent.m_fPositionY = 12.75F;
    newObjectInVisibleAreaEvent.m_fPositionZ = 1.1F;
    newObjectInVisibleAreaEvent.m_fRotation = 0.3F;
    rows.push_back(EventDatagram("NewObjectInVisibleArea", newObjectInVisibleAreaEvent,
                                 "65 00 "                   // tag, event 0
                                 "00 "                      // the record
                                 "92 0C 7E 01 BF 02 4C 41 " // iGuid 777, iDbId 63, fPositionX -0.5, fPositionY 12.75
                                 "04 CD CC 8C 3F "          // fPositionZ 1.1
                                 "04 9A 99 99 3E"));        // fRotation 0.3

    ItemDestroyed itemDestroyedEvent;
    itemDestroyedEvent.m_itemId = 150000;
    itemDestroyedEvent.m_itemType = 64;
    rows.push_back(EventDatagram("ItemDestroyed", itemDestroyedEvent,
                                 "65 01 "         // tag, event 1
                                 "00 "            // the record
                                 "E0 A7 12 40")); // itemId 150000, itemType 64

    ItemUnsubscribed itemUnsubscribedEvent;
    itemUnsubscribedEvent.m_interestAreaId = -129;
    itemUnsubscribedEvent.m_itemId = 88;
    itemUnsubscribedEvent.m_itemType = 250;
    rows.push_back(EventDatagram("ItemUnsubscribed", itemUnsubscribedEvent,
                                 "65 03 "            // tag, event 3
                                 "00 "               // the record
                                 "81 02 B0 01 FA")); // interestAreaId -129, itemId 88, itemType 250

    WorldExited worldExitedEvent;
    worldExitedEvent.m_strWorldName = "Gus";
    rows.push_back(EventDatagram("WorldExited", worldExitedEvent,
                                 "65 04 "         // tag, event 4
                                 "00 "            // the record
                                 "43 47 75 73")); // strWorldName "Gus"

    ItemMoved itemMovedEvent;
    itemMovedEvent.m_itemId = 1000000;
    itemMovedEvent.m_itemType = 18;
    itemMovedEvent.m_requestVel = -3;
    itemMovedEvent.m_rotation = -7.5F;
    itemMovedEvent.m_position = Vec3(1000.5F, 300000.0F, -0.125F);
    rows.push_back(EventDatagram("ItemMoved", itemMovedEvent,
                                 "65 05 "                   // tag, event 5
                                 "00 "                      // the record
                                 "80 89 7A 12 FD 02 F0 C0 " // itemId 1000000, itemType 18, requestVel -3, rotation -7.5
                                 "00 03 20 7A 44 03 7C 92 48 01 BE")); // position (1000.5, 300000, -0.125)

    ItemLookToPoint itemLookToPointEvent;
    itemLookToPointEvent.m_itemId = 12;
    itemLookToPointEvent.m_itemType = 99;
    itemLookToPointEvent.m_fTargetX = 64.0F;
    itemLookToPointEvent.m_fTargetY = 9.8F;
    itemLookToPointEvent.m_fTargetZ = -333.25F;
    rows.push_back(EventDatagram("ItemLookToPoint", itemLookToPointEvent,
                                 "65 06 "                         // tag, event 6
                                 "00 "                            // the record
                                 "18 63 02 80 42 04 CD CC 1C 41 " // itemId 12, itemType 99, fTargetX 64, fTargetY 9.8
                                 "03 A0 A6 C3"));                 // fTargetZ -333.25

    ItemChangeState itemChangeStateEvent;
    itemChangeStateEvent.m_itemId = -40000;
    itemChangeStateEvent.m_itemType = 3;
    itemChangeStateEvent.m_iNewState = 300;
    itemChangeStateEvent.m_iOldState = -7;
    rows.push_back(EventDatagram("ItemChangeState", itemChangeStateEvent,
                                 "65 07 "                  // tag, event 7
                                 "00 "                     // the record
                                 "FF F0 04 03 D8 04 0D")); // itemId -40000, itemType 3, iNewState 300, iOldState -7

    ItemTeleport itemTeleportEvent;
    itemTeleportEvent.m_itemId = 70000;
    itemTeleportEvent.m_itemType = 170;
    itemTeleportEvent.m_fTargetX = 0.75F;
    itemTeleportEvent.m_fTargetY = 1.5F;
    itemTeleportEvent.m_fTargetZ = -2.25F;
    itemTeleportEvent.m_fRotation = 0.1F;
    rows.push_back(
        EventDatagram("ItemTeleport", itemTeleportEvent,
                      "65 08 "                         // tag, event 8
                      "00 "                            // the record
                      "E0 C5 08 AA 02 40 3F 02 C0 3F " // itemId 70000, itemType 170, fTargetX 0.75, fTargetY 1.5
                      "02 10 C0 04 CD CC CC 3D"));     // fTargetZ -2.25, fRotation 0.1

    ItemProperties itemPropertiesEvent;
    itemPropertiesEvent.m_itemId = 45;
    itemPropertiesEvent.m_itemType = 42;
    itemPropertiesEvent.m_revisionId = -1000;
    itemPropertiesEvent.m_properties->SetInt("hp", 123456);
    itemPropertiesEvent.m_properties->SetString("name", "Hal");
    rows.push_back(EventDatagram("ItemProperties", itemPropertiesEvent,
                                 "65 09 "                            // tag, event 9
                                 "00 "                               // the record
                                 "5A 2A CF 0F "                      // itemId 45, itemType 42, revisionId -1000
                                 "00 "                               // properties, in the order of the types:
                                 "00 00 "                            //   no floats
                                 "00 02 42 68 70 80 89 0F "          //   ints: "hp" 123456
                                 "00 02 44 6E 61 6D 65 43 48 61 6C " //   strings: "name" "Hal"
                                 "00 00 00 00 00 00 00 00"));        //   no Vec4s, no Vec3s, no bytes, no bools

    ItemPropertiesChanged itemPropertiesChangedEvent;
    itemPropertiesChangedEvent.m_itemId = 99;
    itemPropertiesChangedEvent.m_itemType = 255;
    itemPropertiesChangedEvent.m_revisionId = -2;
    itemPropertiesChangedEvent.m_newValues->SetFloat("speed", 100.0F);
    itemPropertiesChangedEvent.m_newValues->SetByte("slot", 5);
    itemPropertiesChangedEvent.m_newValues->SetVec3("at", Vec3(-0.5F, 12.75F, 2.0F));
    rows.push_back(EventDatagram("ItemPropertiesChanged", itemPropertiesChangedEvent,
                                 "65 0A "                               // tag, event 10
                                 "00 "                                  // the record
                                 "C6 01 FF 03 "                         // itemId 99, itemType 255, revisionId -2
                                 "00 "                                  // newValues, in the order of the types:
                                 "00 02 45 73 70 65 65 64 02 C8 42 "    //   floats: "speed" 100
                                 "00 00 00 00 00 00 "                   //   no ints, no strings, no Vec4s
                                 "00 02 42 61 74 00 01 BF 02 4C 41 C0 " //   Vec3s: "at" (-0.5, 12.75, 2)
                                 "00 02 44 73 6C 6F 74 05 "             //   bytes: "slot" 5
                                 "00 00"));                             //   no bools

    SceneObjectEvent sceneObjectEventEvent;
    sceneObjectEventEvent.m_id = 5000;
    sceneObjectEventEvent.m_eventId = 17;
    sceneObjectEventEvent.m_params->SetBool("on", true);
    sceneObjectEventEvent.m_params->SetVec4("tint", Vec4(0.3F, -7.5F, 1000.5F, 300000.0F));
    sceneObjectEventEvent.m_params->SetInt("by", -300000);
    rows.push_back(EventDatagram(
        "SceneObjectEvent", sceneObjectEventEvent,
        "65 0C "                                                                   // tag, event 12
        "00 "                                                                      // the record
        "90 4E 22 "                                                                // id 5000, eventId 17
        "00 "                                                                      // params, in the order of the types:
        "00 00 "                                                                   //   no floats
        "00 02 42 62 79 BF CF 24 "                                                 //   ints: "by" -300000
        "00 00 "                                                                   //   no strings
        "00 02 44 74 69 6E 74 00 04 9A 99 99 3E 02 F0 C0 03 20 7A 44 03 7C 92 48 " //   Vec4s: "tint" (0.3, -7.5,
                                                                                   //   1000.5, 300000)
        "00 00 00 00 "                                                             //   no Vec3s, no bytes
        "00 02 42 6F 6E 01"));                                                     //   bools: "on" true

    CreateInteractor createInteractorEvent;
    createInteractorEvent.m_interactorId = 1234;
    createInteractorEvent.m_instanceId = 65;
    createInteractorEvent.m_objects = std::vector<int32_t>{-64, 8000000};
    rows.push_back(EventDatagram("CreateInteractor", createInteractorEvent,
                                 "65 0D "                  // tag, event 13
                                 "00 "                     // the record
                                 "A4 13 82 01 "            // interactorId 1234, instanceId 65
                                 "00 04 7F 80 C8 D0 07")); // objects: [-64, 8000000]

    DestroyInteractor destroyInteractorEvent;
    destroyInteractorEvent.m_instanceId = 2;
    rows.push_back(EventDatagram("DestroyInteractor", destroyInteractorEvent,
                                 "65 0E " // tag, event 14
                                 "00 "    // the record
                                 "04"));  // instanceId 2

    Rc2Sv_AddPlayer addPlayerEvent;
    addPlayerEvent.m_accountId = 640;
    addPlayerEvent.m_token = "Ivy";
    addPlayerEvent.m_vehicleId = -33;
    addPlayerEvent.m_name = "Jo";
    addPlayerEvent.m_gameToken = "Kim";
    addPlayerEvent.m_xp = 4000;
    addPlayerEvent.m_teamId = 11;
    addPlayerEvent.m_vehicleHardness = 2000000000;
    addPlayerEvent.m_vehicleAttackSpeed = -5;
    addPlayerEvent.m_vehicleSpeed = 777;
    addPlayerEvent.m_vehicleDamage = 63;
    addPlayerEvent.m_isVip = 150000;
    addPlayerEvent.m_clanId = -129;
    addPlayerEvent.m_weaponId2Count.emplace().Add(88, 1000000);
    addPlayerEvent.m_weaponId2Count->Add(12, -40000);
    rows.push_back(
        EventDatagram("Rc2Sv_AddPlayer", addPlayerEvent,
                      "65 0F "                         // tag, event 15
                      "00 "                            // the record
                      "80 0A 43 49 76 79 41 42 4A 6F " // accountId 640, token "Ivy", vehicleId -33, name "Jo"
                      "43 4B 69 6D C0 3E 16 "          // gameToken "Kim", xp 4000, teamId 11
                      "80 D0 AC F3 0E 09 92 0C 7E " // vehicleHardness 2000000000, vehicleAttackSpeed -5, vehicleSpeed
                                                    // 777, vehicleDamage 63
                      "E0 A7 12 81 02 "             // isVip 150000, clanId -129
                      "00 04 B0 01 80 89 7A 18 FF F0 04")); // weaponId2Count: 88 to 1000000, 12 to -40000

    Rc2Cl_JoinGame joinGameEvent;
    joinGameEvent.m_host = "Lu";
    joinGameEvent.m_token = "Max";
    joinGameEvent.m_levelName = "Ned";
    joinGameEvent.m_chatId = 300;
    rows.push_back(EventDatagram("Rc2Cl_JoinGame", joinGameEvent,
                                 "65 10 "                // tag, event 16
                                 "00 "                   // the record
                                 "42 4C 75 43 4D 61 78 " // host "Lu", token "Max"
                                 "43 4E 65 64 D8 04"));  // levelName "Ned", chatId 300

    GameEnd gameEndEvent;
    gameEndEvent.m_iWinnerTeamId = -7;
    gameEndEvent.m_arAddGolds.emplace().Add(70000, 45);
    gameEndEvent.m_arAddGolds->Add(-1000, 123456);
    gameEndEvent.m_arKills.emplace().Add(99, -2);
    gameEndEvent.m_arKills->Add(5000, 17);
    gameEndEvent.m_arDeath.emplace().Add(-300000, 1234);
    gameEndEvent.m_arDeath->Add(65, -64);
    gameEndEvent.m_arXp.emplace().Add(8000000, 2);
    gameEndEvent.m_arXp->Add(640, -33);
    gameEndEvent.m_clan2RespectAdd.emplace().Add(4000, 11);
    gameEndEvent.m_clan2RespectAdd->Add(2000000000, -5);
    rows.push_back(EventDatagram("GameEnd", gameEndEvent,
                                 "65 11 "                              // tag, event 17
                                 "00 "                                 // the record
                                 "0D "                                 // iWinnerTeamId -7
                                 "00 04 E0 C5 08 5A CF 0F 80 89 0F "   // arAddGolds: 70000 to 45, -1000 to 123456
                                 "00 04 C6 01 03 90 4E 22 "            // arKills: 99 to -2, 5000 to 17
                                 "00 04 BF CF 24 A4 13 82 01 7F "      // arDeath: -300000 to 1234, 65 to -64
                                 "00 04 80 C8 D0 07 04 80 0A 41 "      // arXp: 8000000 to 2, 640 to -33
                                 "00 04 C0 3E 16 80 D0 AC F3 0E 09")); // clan2RespectAdd: 4000 to 11, 2000000000 to -5

    Rc2Sv_CreateWorld createWorldEvent;
    createWorldEvent.m_levelName = "Oz";
    createWorldEvent.m_token = "Pia";
    createWorldEvent.m_rules = "Rex";
    rows.push_back(EventDatagram("Rc2Sv_CreateWorld", createWorldEvent,
                                 "65 14 "                // tag, event 20
                                 "00 "                   // the record
                                 "42 4F 7A 43 50 69 61 " // levelName "Oz", token "Pia"
                                 "43 52 65 78"));        // rules "Rex"

    Rc2Cl_StartSale startSaleEvent;
    startSaleEvent.m_saleToken = "Sue";
    startSaleEvent.m_vehicleId = 777;
    rows.push_back(EventDatagram("Rc2Cl_StartSale", startSaleEvent,
                                 "65 15 "               // tag, event 21
                                 "00 "                  // the record
                                 "43 53 75 65 92 0C")); // saleToken "Sue", vehicleId 777

    Rc2Cmd_Message messageEvent;
    messageEvent.m_message = "Tom";
    messageEvent.m_type = 128;
    rows.push_back(EventDatagram("Rc2Cmd_Message", messageEvent,
                                 "65 16 "            // tag, event 22
                                 "00 "               // the record
                                 "43 54 6F 6D 80")); // message "Tom", type 128

    Rc2Cl_AddFriendRequest addFriendRequestEvent;
    addFriendRequestEvent.m_senderAccId = 63;
    addFriendRequestEvent.m_senderName = "Una";
    rows.push_back(EventDatagram("Rc2Cl_AddFriendRequest", addFriendRequestEvent,
                                 "65 18 "            // tag, event 24
                                 "00 "               // the record
                                 "7E 43 55 6E 61")); // senderAccId 63, senderName "Una"

    Rc2Cl_ChangeFriendState changeFriendStateEvent;
    changeFriendStateEvent.m_friendId = 150000;
    changeFriendStateEvent.m_online = true;
    changeFriendStateEvent.m_friend = false;
    changeFriendStateEvent.m_name = "Vic";
    rows.push_back(
        EventDatagram("Rc2Cl_ChangeFriendState", changeFriendStateEvent,
                      "65 19 "                        // tag, event 25
                      "00 "                           // the record
                      "E0 A7 12 01 00 43 56 69 63")); // friendId 150000, online true, friend false, name "Vic"

    Rc2Cl_ChangeGroupState changeGroupStateEvent;
    changeGroupStateEvent.m_accId = -129;
    changeGroupStateEvent.m_state = 77;
    changeGroupStateEvent.m_name = "Wes";
    rows.push_back(EventDatagram("Rc2Cl_ChangeGroupState", changeGroupStateEvent,
                                 "65 1A "                  // tag, event 26
                                 "00 "                     // the record
                                 "81 02 4D 43 57 65 73")); // accId -129, state 77, name "Wes"

    Rc2Cl_GroupRequest groupRequestEvent;
    groupRequestEvent.m_accId = 88;
    groupRequestEvent.m_name = "Yul";
    rows.push_back(EventDatagram("Rc2Cl_GroupRequest", groupRequestEvent,
                                 "65 1B "               // tag, event 27
                                 "00 "                  // the record
                                 "B0 01 43 59 75 6C")); // accId 88, name "Yul"

    Rc2Cl_ChangeItemUpgrade changeItemUpgradeEvent;
    changeItemUpgradeEvent.m_vehicleId = 1000000;
    changeItemUpgradeEvent.m_upgradeTower = 7;
    changeItemUpgradeEvent.m_upgradeGun = 200;
    changeItemUpgradeEvent.m_upgradeArmor = 33;
    changeItemUpgradeEvent.m_upgradeEngine = 129;
    changeItemUpgradeEvent.m_upgradeTrack = 64;
    rows.push_back(EventDatagram("Rc2Cl_ChangeItemUpgrade", changeItemUpgradeEvent,
                                 "65 1C "                     // tag, event 28
                                 "00 "                        // the record
                                 "80 89 7A 07 C8 21 81 40")); // vehicleId 1000000, upgradeTower 7, upgradeGun 200,
                                                              // upgradeArmor 33, upgradeEngine 129, upgradeTrack 64

    Rc2Cl_HaveReward haveRewardEvent;
    haveRewardEvent.m_token = "Zed";
    haveRewardEvent.m_gold = 12;
    haveRewardEvent.m_money = -40000;
    haveRewardEvent.m_xp = 300;
    haveRewardEvent.m_type = -7;
    rows.push_back(EventDatagram("Rc2Cl_HaveReward", haveRewardEvent,
                                 "65 1D "                         // tag, event 29
                                 "00 "                            // the record
                                 "43 5A 65 64 18 FF F0 04 D8 04 " // token "Zed", gold 12, money -40000, xp 300
                                 "0D"));                          // type -7

    Sv2Cl_ShowEmoji showEmojiEvent;
    showEmojiEvent.m_itemId = 70000;
    showEmojiEvent.m_emoji = "Renée";
    rows.push_back(EventDatagram("Sv2Cl_ShowEmoji", showEmojiEvent,
                                 "65 1E "                           // tag, event 30
                                 "00 "                              // the record
                                 "E0 C5 08 46 52 65 6E C3 A9 65")); // itemId 70000, emoji "Renée"

    Rc2Cl_UpdateStaticDb updateStaticDbEvent;
    updateStaticDbEvent.m_version = "Ann";
    auto bulletRow = std::make_shared<StaticData::bullet>();
    bulletRow->id = 9;
    bulletRow->speed = 40.5F;
    auto interactorRow = std::make_shared<StaticData::interactor>();
    interactorRow->id = 3;
    interactorRow->name = "speed";
    interactorRow->max_stack = -1;
    interactorRow->is_damage = 1;
    updateStaticDbEvent.m_replication.bullet = OneRow(9, bulletRow);
    updateStaticDbEvent.m_replication.interactor = OneRow(3, interactorRow);
    updateStaticDbEvent.m_replication.vehicle = std::make_shared<StaticData::Table<StaticData::vehicle>>();
    rows.push_back(EventDatagram("Rc2Cl_UpdateStaticDb", updateStaticDbEvent,
                                 "65 1F "                         // tag, event 31
                                 "00 "                            // the record
                                 "43 41 6E 6E "                   // version "Ann"
                                 "00 02 12 "                      // bullet table: one row, key 9
                                 "00 00 12 "                      //   the row; id cell 9
                                 "01 01 "                         //   no name, no bullet_type_id
                                 "00 02 22 42 "                   //   speed cell 40.5
                                 "01 01 01 01 01 01 01 01 01 01 " //   the ten cells after it absent
                                 "00 02 06 "                      // interactor table: one row, key 3
                                 "00 00 06 00 45 73 70 65 65 64 " //   the row; id 3, name "speed"
                                 "00 01 00 02 "                   //   max_stack -1, is_damage 1
                                 "00 00 "                         // vehicle table: empty
                                 "01"));                          // weapon table: absent

    // Every cell present, one row a table: the columns of the four row records in their order.
    Rc2Cl_UpdateStaticDb fullTablesEvent;
    fullTablesEvent.m_version = "Ann";
    auto fullBulletRow = std::make_shared<StaticData::bullet>();
    fullBulletRow->id = 21;
    fullBulletRow->name = "Bo";
    fullBulletRow->bullet_type_id = -7;
    fullBulletRow->speed = 1.5F;
    fullBulletRow->explosion_radius = -2.25F;
    fullBulletRow->life_time = 0.1F;
    fullBulletRow->life_time_random = 100.0F;
    fullBulletRow->interactor_id = 70000;
    fullBulletRow->interactor_time = -0.5F;
    fullBulletRow->power = 12.75F;
    fullBulletRow->interactor2_id = 45;
    fullBulletRow->power2 = 1.25F;
    fullBulletRow->interactor2_time = 0.3F;
    fullBulletRow->trajectory_id = -1000;
    fullTablesEvent.m_replication.bullet = OneRow(21, fullBulletRow);
    auto fullInteractorRow = std::make_shared<StaticData::interactor>();
    fullInteractorRow->id = 4;
    fullInteractorRow->name = "Cy";
    fullInteractorRow->max_stack = 99;
    fullInteractorRow->is_damage = -2;
    fullTablesEvent.m_replication.interactor = OneRow(4, fullInteractorRow);
    auto fullVehicleRow = std::make_shared<StaticData::vehicle>();
    fullVehicleRow->id = 7;
    fullVehicleRow->name = "Dee";
    fullVehicleRow->price = 17;
    fullVehicleRow->is_hard_price = -300000;
    fullVehicleRow->show_in_game = 1234;
    fullVehicleRow->speed = 65;
    fullVehicleRow->hardness = -64;
    fullVehicleRow->attackspeed = 8000000;
    fullVehicleRow->damage = 2;
    fullVehicleRow->upgrade_price_mult = -7.5F;
    fullVehicleRow->upgrade_time_mult = 1000.5F;
    fullVehicleRow->gold_mult = 300000.0F;
    fullVehicleRow->level = 640;
    fullVehicleRow->type = -33;
    fullVehicleRow->can_buy = 4000;
    fullVehicleRow->enable = 11;
    fullTablesEvent.m_replication.vehicle = OneRow(7, fullVehicleRow);
    auto fullWeaponRow = std::make_shared<StaticData::weapon>();
    fullWeaponRow->id = 30;
    fullWeaponRow->name = "Eve";
    fullWeaponRow->cooldown = -0.125F;
    fullWeaponRow->reload_time = 64.0F;
    fullWeaponRow->bullets_per_attack = -5;
    fullWeaponRow->bullets_count = 777;
    fullWeaponRow->bullet_id = 63;
    fullWeaponRow->weapon_type_id = 150000;
    fullWeaponRow->scatter = 9.8F;
    fullWeaponRow->scatter_in_move = -333.25F;
    fullWeaponRow->weapon_slot_type_id = -129;
    fullWeaponRow->show_in_game = 88;
    fullWeaponRow->shoot_delay = 0.75F;
    fullWeaponRow->reticle_zoom = 1.5F;
    fullWeaponRow->can_move = 1000000;
    fullWeaponRow->can_rotate = 12;
    fullWeaponRow->price = -40000;
    fullWeaponRow->is_hard_price = 300;
    fullWeaponRow->description = "Flo";
    fullTablesEvent.m_replication.weapon = OneRow(30, fullWeaponRow);
    rows.push_back(
        EventDatagram("Rc2Cl_UpdateStaticDb with a full row in every table", fullTablesEvent,
                      "65 1F "                         // tag, event 31
                      "00 43 41 6E 6E "                // the record, version "Ann"
                      "00 02 2A 00 "                   // bullet: one row, key 21, the row:
                      "00 2A 00 42 42 6F 00 0D "       //   id 21, name "Bo", bullet_type_id -7
                      "00 02 C0 3F 00 02 10 C0 "       //   speed 1.5, explosion_radius -2.25
                      "00 04 CD CC CC 3D 00 02 C8 42 " //   life_time 0.1, life_time_random 100
                      "00 E0 C5 08 00 01 BF "          //   interactor_id 70000, interactor_time -0.5
                      "00 02 4C 41 00 5A 00 02 A0 3F " //   power 12.75, interactor2_id 45, power2 1.25
                      "00 04 9A 99 99 3E 00 CF 0F "    //   interactor2_time 0.3, trajectory_id -1000
                      "00 02 08 00 "                   // interactor: one row, key 4, the row:
                      "00 08 00 42 43 79 00 C6 01 "    //   id 4, name "Cy", max_stack 99
                      "00 03 "                         //   is_damage -2
                      "00 02 0E 00 "                   // vehicle: one row, key 7, the row:
                      "00 0E 00 43 44 65 65 00 22 "    //   id 7, name "Dee", price 17
                      "00 BF CF 24 00 A4 13 00 82 01 " //   is_hard_price -300000, show_in_game 1234, speed 65
                      "00 7F 00 80 C8 D0 07 00 04 "    //   hardness -64, attackspeed 8000000, damage 2
                      "00 02 F0 C0 00 03 20 7A 44 "    //   upgrade_price_mult -7.5, upgrade_time_mult 1000.5
                      "00 03 7C 92 48 00 80 0A 00 41 " //   gold_mult 300000, level 640, type -33
                      "00 C0 3E 00 16 "                //   can_buy 4000, enable 11
                      "00 02 3C 00 "                   // weapon: one row, key 30, the row:
                      "00 3C 00 43 45 76 65 00 01 BE " //   id 30, name "Eve", cooldown -0.125
                      "00 02 80 42 00 09 00 92 0C "    //   reload_time 64, bullets_per_attack -5, bullets_count 777
                      "00 7E 00 E0 A7 12 "             //   bullet_id 63, weapon_type_id 150000
                      "00 04 CD CC 1C 41 "             //   scatter 9.8
                      "00 03 A0 A6 C3 00 81 02 "       //   scatter_in_move -333.25, weapon_slot_type_id -129
                      "00 B0 01 00 02 40 3F "          //   show_in_game 88, shoot_delay 0.75
                      "00 02 C0 3F 00 80 89 7A 00 18 " //   reticle_zoom 1.5, can_move 1000000, can_rotate 12
                      "00 FF F0 04 00 D8 04 "          //   price -40000, is_hard_price 300
                      "00 43 46 6C 6F"));              //   description "Flo"

    Rc2Cl_QuestionTask questionTaskEvent;
    questionTaskEvent.m_guid = "Bo";
    questionTaskEvent.m_text = "Cy";
    rows.push_back(EventDatagram("Rc2Cl_QuestionTask", questionTaskEvent,
                                 "65 20 "               // tag, event 32
                                 "00 "                  // the record
                                 "42 42 6F 42 43 79")); // guid "Bo", text "Cy"

    Rc2Cl_UpdateClanInfo updateClanInfoEvent;
    updateClanInfoEvent.m_clanId = 45;
    rows.push_back(EventDatagram("Rc2Cl_UpdateClanInfo", updateClanInfoEvent,
                                 "65 21 " // tag, event 33
                                 "00 "    // the record
                                 "5A"));  // clanId 45

    ItemSynchPos itemSynchPosEvent;
    itemSynchPosEvent.m_x = -0.125F;
    itemSynchPosEvent.m_y = 64.0F;
    itemSynchPosEvent.m_z = 9.8F;
    itemSynchPosEvent.m_r = -333.25F;
    rows.push_back(EventDatagram("ItemSynchPos", itemSynchPosEvent,
                                 "65 22 "                         // tag, event 34
                                 "00 "                            // the record
                                 "01 BE 02 80 42 04 CD CC 1C 41 " // x -0.125, y 64, z 9.8
                                 "03 A0 A6 C3"));                 // r -333.25

    ItemJump itemJumpEvent;
    itemJumpEvent.m_itemId = -1000;
    itemJumpEvent.m_itemType = 250;
    rows.push_back(EventDatagram("ItemJump", itemJumpEvent,
                                 "65 23 "      // tag, event 35
                                 "00 "         // the record
                                 "CF 0F FA")); // itemId -1000, itemType 250

    PlayerGameResult playerGameResultEvent;
    playerGameResultEvent.m_kills = 123456;
    playerGameResultEvent.m_addGolds = 99;
    playerGameResultEvent.m_addMoney = -2;
    playerGameResultEvent.m_addXp = 5000;
    playerGameResultEvent.m_place = 17;
    rows.push_back(
        EventDatagram("PlayerGameResult", playerGameResultEvent,
                      "65 24 "                        // tag, event 36
                      "00 "                           // the record
                      "80 89 0F C6 01 03 90 4E 22")); // kills 123456, addGolds 99, addMoney -2, addXp 5000, place 17

    ItemChangeWeaponInSlot itemChangeWeaponInSlotEvent;
    itemChangeWeaponInSlotEvent.m_itemId = -300000;
    itemChangeWeaponInSlotEvent.m_slot = 18;
    itemChangeWeaponInSlotEvent.m_weaponId = 1234;
    itemChangeWeaponInSlotEvent.m_bulletsArmed = 200;
    itemChangeWeaponInSlotEvent.m_bulletsStorage = -2;
    rows.push_back(
        EventDatagram("ItemChangeWeaponInSlot", itemChangeWeaponInSlotEvent,
                      "65 25 "                   // tag, event 37
                      "00 "                      // the record
                      "BF CF 24 12 A4 13 01 C8 " // itemId -300000, slot 18, weaponId 1234, short bulletsArmed 200
                      "02 FE FF"));              // short bulletsStorage -2

    ItemWeaponChangeState itemWeaponChangeStateEvent;
    itemWeaponChangeStateEvent.m_itemId = 65;
    itemWeaponChangeStateEvent.m_slot = 99;
    itemWeaponChangeStateEvent.m_state = 3;
    rows.push_back(EventDatagram("ItemWeaponChangeState", itemWeaponChangeStateEvent,
                                 "65 26 "         // tag, event 38
                                 "00 "            // the record
                                 "82 01 63 03")); // itemId 65, slot 99, state 3

    Sv2Cl_DamageInfo damageInfoEvent;
    damageInfoEvent.casterItemId = -64;
    damageInfoEvent.chunkId = 170;
    damageInfoEvent.damage = 8000000;
    rows.push_back(EventDatagram("Sv2Cl_DamageInfo", damageInfoEvent,
                                 "65 27 "               // tag, event 39
                                 "00 "                  // the record
                                 "7F AA 80 C8 D0 07")); // casterItemId -64, chunkId 170, damage 8000000
}

} // namespace qv::MMO::Common::KnownRows
