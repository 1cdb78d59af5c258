#include "protocol/KnownDatagrams.h"

// The core and game-server operations. Every field holds a value of its own, so a swapped pair, a wrong width or a
// wrong kind shows.
namespace qv::MMO::Common::KnownRows {

void AddGameOperations(std::vector<KnownDatagram>& rows) {
    Login::Request loginAsked;
    loginAsked.m_accessGuid = "Ann";
    loginAsked.m_dataVersion = "Bo";
    loginAsked.m_platfomType = 7;
    rows.push_back(RequestDatagram<Login>("Login request", 101, loginAsked,
                                          "6F 00 65 00 00 00 "             // tag, operation 0, request id 101
                                          "00 "                            // the record
                                          "43 41 6E 6E 45 51 4D 30 30 31 " // accessGuid "Ann", protocol "QM001" as made
                                          "42 42 6F 40 07")); // dataVersion "Bo", reserved "" as made, platfomType 7

    rows.push_back(RequestDatagram<ExitWorld>("ExitWorld request", 102, {},
                                              "6F 02 66 00 00 00 00")); // tag, operation 2, request id 102, the record

    rows.push_back(
        ResponseDatagram<ExitWorld>("ExitWorld response", 103, {},
                                    "6F 00 02 67 00 00 00 00")); // tag, Ok, operation 2, request id 103, the record

    rows.push_back(
        ResponseDatagram<Move>("Move response", 104, {},
                               "6F 00 03 68 00 00 00 00")); // tag, Ok, operation 3, request id 104, the record

    LookToPoint::Request lookToPointAsked;
    lookToPointAsked.m_itemId = 300;
    lookToPointAsked.m_itemType = 200;
    lookToPointAsked.m_fTargetPosX = 1.5F;
    lookToPointAsked.m_fTargetPosY = -2.25F;
    lookToPointAsked.m_fTargetPosZ = 0.1F;
    rows.push_back(RequestDatagram<LookToPoint>(
        "LookToPoint request", 105, lookToPointAsked,
        "6F 04 69 00 00 00 "          // tag, operation 4, request id 105
        "00 "                         // the record
        "D8 04 C8 02 C0 3F 02 10 C0 " // itemId 300, itemType 200, fTargetPosX 1.5, fTargetPosY -2.25
        "04 CD CC CC 3D"));           // fTargetPosZ 0.1

    rows.push_back(
        ResponseDatagram<LookToPoint>("LookToPoint response", 106, {},
                                      "6F 00 04 6A 00 00 00 00")); // tag, Ok, operation 4, request id 106, the record

    CreateExplosion::Request createExplosionAsked;
    createExplosionAsked.m_itemId = -7;
    createExplosionAsked.m_bulletItemId = 70000;
    createExplosionAsked.m_targetItemId = 45;
    createExplosionAsked.m_weaponDbId = -1000;
    createExplosionAsked.m_fPosX = 100.0F;
    createExplosionAsked.m_fPosY = -0.5F;
    createExplosionAsked.m_fPosZ = 12.75F;
    rows.push_back(RequestDatagram<CreateExplosion>(
        "CreateExplosion request", 107, createExplosionAsked,
        "6F 06 6B 00 00 00 "             // tag, operation 6, request id 107
        "00 "                            // the record
        "0D E0 C5 08 5A CF 0F 02 C8 42 " // itemId -7, bulletItemId 70000, targetItemId 45, weaponDbId -1000, fPosX 100
        "01 BF 02 4C 41"));              // fPosY -0.5, fPosZ 12.75

    rows.push_back(ResponseDatagram<CreateExplosion>(
        "CreateExplosion response", 108, {},
        "6F 00 06 6C 00 00 00 00")); // tag, Ok, operation 6, request id 108, the record

    GetProperties::Request getPropertiesAsked;
    getPropertiesAsked.m_itemId = 123456;
    getPropertiesAsked.m_itemType = 33;
    getPropertiesAsked.m_revision = 99;
    rows.push_back(RequestDatagram<GetProperties>("GetProperties request", 109, getPropertiesAsked,
                                                  "6F 07 6D 00 00 00 "   // tag, operation 7, request id 109
                                                  "00 "                  // the record
                                                  "80 89 0F 21 C6 01")); // itemId 123456, itemType 33, revision 99

    GetProperties::Response getPropertiesAnswered;
    getPropertiesAnswered.m_bSuccess = true;
    rows.push_back(ResponseDatagram<GetProperties>("GetProperties response", 110, getPropertiesAnswered,
                                                   "6F 00 07 6E 00 00 00 " // tag, Ok, operation 7, request id 110
                                                   "00 "                   // the record
                                                   "01"));                 // bSuccess true

    TryPickUp::Request tryPickUpAsked;
    tryPickUpAsked.m_itemId = -2;
    tryPickUpAsked.m_itemType = 129;
    tryPickUpAsked.m_weaponItemId = 5000;
    tryPickUpAsked.m_weaponSlotId = 300;
    rows.push_back(RequestDatagram<TryPickUp>(
        "TryPickUp request", 111, tryPickUpAsked,
        "6F 08 6F 00 00 00 "      // tag, operation 8, request id 111
        "00 "                     // the record
        "03 81 90 4E 02 2C 01")); // itemId -2, itemType 129, weaponItemId 5000, ushort weaponSlotId 300

    TryPickUp::Response tryPickUpAnswered;
    tryPickUpAnswered.m_bSuccess = true;
    rows.push_back(ResponseDatagram<TryPickUp>("TryPickUp response", 112, tryPickUpAnswered,
                                               "6F 00 08 70 00 00 00 " // tag, Ok, operation 8, request id 112
                                               "00 "                   // the record
                                               "01"));                 // bSuccess true

    GameRequest::Request gameRequestAsked;
    gameRequestAsked.m_iVehicleId = 17;
    rows.push_back(RequestDatagram<GameRequest>("GameRequest request", 113, gameRequestAsked,
                                                "6F 09 71 00 00 00 " // tag, operation 9, request id 113
                                                "00 "                // the record
                                                "22"));              // iVehicleId 17

    rows.push_back(
        ResponseDatagram<GameRequest>("GameRequest response", 114, {},
                                      "6F 00 09 72 00 00 00 00")); // tag, Ok, operation 9, request id 114, the record

    TryBuyVehicle::Request tryBuyVehicleAsked;
    tryBuyVehicleAsked.m_iVehicleId = -300000;
    tryBuyVehicleAsked.m_strOrder = "Cy";
    tryBuyVehicleAsked.m_strTransaction = "Dee";
    tryBuyVehicleAsked.m_strSaleToken = "Eve";
    rows.push_back(RequestDatagram<TryBuyVehicle>(
        "TryBuyVehicle request", 115, tryBuyVehicleAsked,
        "6F 0B 73 00 00 00 "             // tag, operation 11, request id 115
        "00 "                            // the record
        "BF CF 24 42 43 79 43 44 65 65 " // iVehicleId -300000, strOrder "Cy", strTransaction "Dee"
        "43 45 76 65"));                 // strSaleToken "Eve"

    TryBuyVehicle::Response tryBuyVehicleAnswered;
    tryBuyVehicleAnswered.m_bSuccess = true;
    tryBuyVehicleAnswered.m_iGolds = 1234;
    tryBuyVehicleAnswered.m_iMoney = 65;
    tryBuyVehicleAnswered.m_iItemId = -64;
    tryBuyVehicleAnswered.m_iVehicleId = 8000000;
    rows.push_back(ResponseDatagram<TryBuyVehicle>(
        "TryBuyVehicle response", 116, tryBuyVehicleAnswered,
        "6F 00 0B 74 00 00 00 "            // tag, Ok, operation 11, request id 116
        "00 "                              // the record
        "01 A4 13 82 01 7F 80 C8 D0 07")); // bSuccess true, iGolds 1234, iMoney 65, iItemId -64, iVehicleId 8000000

    Cl2Sv_BuyGolds::Request buyGoldsAsked;
    buyGoldsAsked.m_strOrder = "Flo";
    buyGoldsAsked.m_strTransaction = "Gus";
    buyGoldsAsked.m_strToken = "Hal";
    buyGoldsAsked.m_iGolds = 2;
    rows.push_back(RequestDatagram<Cl2Sv_BuyGolds>("Cl2Sv_BuyGolds request", 117, buyGoldsAsked,
                                                   "6F 0F 75 00 00 00 "       // tag, operation 15, request id 117
                                                   "00 "                      // the record
                                                   "43 46 6C 6F 43 47 75 73 " // strOrder "Flo", strTransaction "Gus"
                                                   "43 48 61 6C 04"));        // strToken "Hal", iGolds 2

    Cl2Sv_BuyGolds::Response buyGoldsAnswered;
    buyGoldsAnswered.m_bSuccess = true;
    buyGoldsAnswered.m_iGolds = 640;
    buyGoldsAnswered.m_iMoney = -33;
    buyGoldsAnswered.m_iItemId = 4000;
    buyGoldsAnswered.m_iVehicleId = 11;
    rows.push_back(ResponseDatagram<Cl2Sv_BuyGolds>(
        "Cl2Sv_BuyGolds response", 118, buyGoldsAnswered,
        "6F 00 0F 76 00 00 00 "   // tag, Ok, operation 15, request id 118
        "00 "                     // the record
        "01 80 0A 41 C0 3E 16")); // bSuccess true, iGolds 640, iMoney -33, iItemId 4000, iVehicleId 11

    Cl2Sv_AiRequest::Request aiRequestAsked;
    aiRequestAsked.m_itemId = 2000000000;
    aiRequestAsked.m_type = 64;
    aiRequestAsked.m_x = -1.1F;
    aiRequestAsked.m_y = 0.3F;
    aiRequestAsked.m_z = -7.5F;
    aiRequestAsked.m_fromX = 1000.5F;
    aiRequestAsked.m_fromY = 300000.0F;
    aiRequestAsked.m_fromZ = -0.125F;
    rows.push_back(
        RequestDatagram<Cl2Sv_AiRequest>("Cl2Sv_AiRequest request", 119, aiRequestAsked,
                                         "6F 1E 77 00 00 00 "                // tag, operation 30, request id 119
                                         "00 "                               // the record
                                         "80 D0 AC F3 0E 40 04 CD CC 8C BF " // itemId 2000000000, type 64, x -1.1
                                         "04 9A 99 99 3E 02 F0 C0 "          // y 0.3, z -7.5
                                         "03 20 7A 44 03 7C 92 48 01 BE"));  // fromX 1000.5, fromY 300000, fromZ -0.125

    rows.push_back(ResponseDatagram<Cl2Sv_AiRequest>(
        "Cl2Sv_AiRequest response", 120, {},
        "6F 00 1E 78 00 00 00 00")); // tag, Ok, operation 30, request id 120, the record

    Cl2Sv_EquipWeapon::Request equipWeaponAsked;
    equipWeaponAsked.m_weaponId = -5;
    equipWeaponAsked.m_slotId = 777;
    rows.push_back(RequestDatagram<Cl2Sv_EquipWeapon>("Cl2Sv_EquipWeapon request", 121, equipWeaponAsked,
                                                      "6F 21 79 00 00 00 " // tag, operation 33, request id 121
                                                      "00 "                // the record
                                                      "09 92 0C"));        // weaponId -5, slotId 777

    rows.push_back(ResponseDatagram<Cl2Sv_EquipWeapon>(
        "Cl2Sv_EquipWeapon response", 122, {},
        "6F 00 21 7A 00 00 00 00")); // tag, Ok, operation 33, request id 122, the record

    Cl2Sv_ChangeWeaponState::Request changeWeaponStateAsked;
    changeWeaponStateAsked.m_weaponId = 63;
    changeWeaponStateAsked.m_slotId = 250;
    changeWeaponStateAsked.m_state = 18;
    rows.push_back(RequestDatagram<Cl2Sv_ChangeWeaponState>("Cl2Sv_ChangeWeaponState request", 123,
                                                            changeWeaponStateAsked,
                                                            "6F 22 7B 00 00 00 " // tag, operation 34, request id 123
                                                            "00 "                // the record
                                                            "7E FA 12"));        // weaponId 63, slotId 250, state 18

    rows.push_back(ResponseDatagram<Cl2Sv_ChangeWeaponState>(
        "Cl2Sv_ChangeWeaponState response", 124, {},
        "6F 00 22 7C 00 00 00 00")); // tag, Ok, operation 34, request id 124, the record

    Cl2Sv_TryChangeVehicle::Request tryChangeVehicleAsked;
    tryChangeVehicleAsked.m_vehicleId = 150000;
    tryChangeVehicleAsked.m_primaryColor = Vec4(64.0F, 9.8F, -333.25F, 0.75F);
    tryChangeVehicleAsked.m_secondaryColor = Vec4(1.5F, -2.25F, 0.1F, 100.0F);
    rows.push_back(RequestDatagram<Cl2Sv_TryChangeVehicle>(
        "Cl2Sv_TryChangeVehicle request", 125, tryChangeVehicleAsked,
        "6F 23 7D 00 00 00 "                               // tag, operation 35, request id 125
        "00 "                                              // the record
        "E0 A7 12 "                                        // vehicleId 150000
        "00 02 80 42 04 CD CC 1C 41 03 A0 A6 C3 02 40 3F " // primaryColor (64, 9.8, -333.25, 0.75)
        "00 02 C0 3F 02 10 C0 04 CD CC CC 3D 02 C8 42"));  // secondaryColor (1.5, -2.25, 0.1, 100)

    Cl2Sv_TryChangeVehicle::Response tryChangeVehicleAnswered;
    tryChangeVehicleAnswered.m_success = true;
    rows.push_back(
        ResponseDatagram<Cl2Sv_TryChangeVehicle>("Cl2Sv_TryChangeVehicle response", 126, tryChangeVehicleAnswered,
                                                 "6F 00 23 7E 00 00 00 " // tag, Ok, operation 35, request id 126
                                                 "00 "                   // the record
                                                 "01"));                 // success true

    rows.push_back(
        RequestDatagram<Cl2Sv_TrySpawn>("Cl2Sv_TrySpawn request", 127, {},
                                        "6F 24 7F 00 00 00 00")); // tag, operation 36, request id 127, the record

    rows.push_back(ResponseDatagram<Cl2Sv_TrySpawn>(
        "Cl2Sv_TrySpawn response", 128, {},
        "6F 00 24 80 00 00 00 00")); // tag, Ok, operation 36, request id 128, the record

    Cl2Sv_SendEmojiMessage::Request sendEmojiMessageAsked;
    sendEmojiMessageAsked.m_emoji = "Ivy";
    rows.push_back(RequestDatagram<Cl2Sv_SendEmojiMessage>("Cl2Sv_SendEmojiMessage request", 129, sendEmojiMessageAsked,
                                                           "6F 26 81 00 00 00 " // tag, operation 38, request id 129
                                                           "00 "                // the record
                                                           "43 49 76 79"));     // emoji "Ivy"

    rows.push_back(ResponseDatagram<Cl2Sv_SendEmojiMessage>(
        "Cl2Sv_SendEmojiMessage response", 130, {},
        "6F 00 26 82 00 00 00 00")); // tag, Ok, operation 38, request id 130, the record

    rows.push_back(
        RequestDatagram<Cl2Sv_Jump>("Cl2Sv_Jump request", 131, {},
                                    "6F 34 83 00 00 00 00")); // tag, operation 52, request id 131, the record

    rows.push_back(
        ResponseDatagram<Cl2Sv_Jump>("Cl2Sv_Jump response", 132, {},
                                     "6F 00 34 84 00 00 00 00")); // tag, Ok, operation 52, request id 132, the record

    Cl2Sv_ChangeActiveWeapon::Request changeActiveWeaponAsked;
    changeActiveWeaponAsked.m_weaponId = -129;
    rows.push_back(RequestDatagram<Cl2Sv_ChangeActiveWeapon>("Cl2Sv_ChangeActiveWeapon request", 133,
                                                             changeActiveWeaponAsked,
                                                             "6F 35 85 00 00 00 " // tag, operation 53, request id 133
                                                             "00 "                // the record
                                                             "81 02"));           // weaponId -129

    rows.push_back(ResponseDatagram<Cl2Sv_ChangeActiveWeapon>(
        "Cl2Sv_ChangeActiveWeapon response", 134, {},
        "6F 00 35 86 00 00 00 00")); // tag, Ok, operation 53, request id 134, the record

    Cl2Sv_DropWeapon::Request dropWeaponAsked;
    dropWeaponAsked.m_weaponId = 88;
    dropWeaponAsked.m_slotId = 1000000;
    rows.push_back(RequestDatagram<Cl2Sv_DropWeapon>("Cl2Sv_DropWeapon request", 135, dropWeaponAsked,
                                                     "6F 3A 87 00 00 00 " // tag, operation 58, request id 135
                                                     "00 "                // the record
                                                     "B0 01 80 89 7A"));  // weaponId 88, slotId 1000000

    rows.push_back(ResponseDatagram<Cl2Sv_DropWeapon>(
        "Cl2Sv_DropWeapon response", 136, {},
        "6F 00 3A 88 00 00 00 00")); // tag, Ok, operation 58, request id 136, the record
}

} // namespace qv::MMO::Common::KnownRows
