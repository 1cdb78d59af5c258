/*
 * Declares the requests a client makes during a match: entering, moving, attacking, handling
 * weapons, changing vehicle, spawning and driving bots. Each class fixes its code through the
 * Operation base and nests a Request and a Response, whose fields QV_MEMBERS hands to the encoder.
 * Many responses are empty, so there the ReturnCode alone tells the outcome. Enum values mostly
 * travel as raw bytes, with the enum named beside the field.
 */
#pragma once

#include "protocol/operations/Operation.h"
#include "protocol/values/Enums.h"
#include "protocol/values/Mathv.h"

// What the client asks of a game server.
// The order of the members is their order on the wire.
namespace qv::MMO::Common::Operations {

/// Joins the match; the answer names the player's own avatar.
struct EnterToWorld : Operation<EType::EnterToWorld> {
    // The account id and the token travel together, followed by the two cosmetic ids. A field left
    // out of QV_MEMBERS would not be listed for the encoder, so a new one must be added in both
    // places.
    struct Request : Record<Request> {
        int32_t m_iAccountId = 0;
        OptionalText m_strToken;
        int32_t m_parachuteId = 0;
        int32_t m_hatId = 0;
        QV_MEMBERS(m_iAccountId, m_strToken, m_parachuteId, m_hatId)
    };
    // The position, the two corners and the tile dimensions are sent as single floats rather than
    // as Vec3, so each group of three must stay together and in X, Y, Z order.
    struct Response : Record<Response> {
        int32_t m_itemId = 0;
        float m_fPositionX = 0;
        float m_fPositionY = 0;
        float m_fPositionZ = 0;
        OptionalText m_strWorldName;
        float m_fBottomRightX = 0;
        float m_fBottomRightY = 0;
        float m_fBottomRightZ = 0;
        float m_fTopLeftX = 0;
        float m_fTopLeftY = 0;
        float m_fTopLeftZ = 0;
        float m_fTileDimensionsX = 0;
        float m_fTileDimensionsY = 0;
        float m_fTileDimensionsZ = 0;
        QV_MEMBERS(m_itemId, m_fPositionX, m_fPositionY, m_fPositionZ, m_strWorldName, m_fBottomRightX, m_fBottomRightY,
                   m_fBottomRightZ, m_fTopLeftX, m_fTopLeftY, m_fTopLeftZ, m_fTileDimensionsX, m_fTileDimensionsY,
                   m_fTileDimensionsZ)
    };
};

// Both records are empty, so the operation code is the whole message.
struct ExitWorld : Operation<EType::ExitWorld> {
    struct Request : Record<Request> {};
    struct Response : Record<Response> {};
};

/// The strength and the rotation travel twice, as properties and then as fields; the fields are what remains.
struct Move : Operation<EType::Move> {
    struct Request : Record<Request> {
        // Holds the packed power. A signed byte has 256 values, so MovePower() can return only
        // that many different results and may differ slightly from the float given to
        // SetMovePower().
        int8_t m_movePower = 0;
        float m_rotation = 0;
        // The position may be absent, so test it before use.
        std::optional<Vec3> m_pos;

        // Unpacks on each call and keeps no float copy, so the byte stays the single source for
        // both the property and the field.
        float MovePower() const { return Mathv::Flt::UnPackSByte(m_movePower); }
        void SetMovePower(float power) { m_movePower = Mathv::Flt::PackSByte(power); }
        // Unlike the power, the rotation is stored as a full float and passes through unchanged.
        float RotationPower() const { return m_rotation; }
        void SetRotationPower(float rotation) { m_rotation = rotation; }

        // Pairs each property name with a getter and a setter over the same storage as the fields,
        // so when a record is written both copies come from one value. The power is a float as a
        // property and a packed byte as a field. When a record is read, SetMovePower first fills
        // m_movePower and the field that follows overwrites it.
        static constexpr auto PlexaProperties() {
            return std::tuple(
                Vask::Plexa::PlexaProperty("MovePower", &Request::MovePower, &Request::SetMovePower),
                Vask::Plexa::PlexaProperty("RotationPower", &Request::RotationPower, &Request::SetRotationPower));
        }
        QV_MEMBERS(m_movePower, m_rotation, m_pos)
    };
    struct Response : Record<Response> {};
};

// Sends the target as a point with three coordinates, where Move sends a rotation.
struct LookToPoint : Operation<EType::LookToPoint> {
    struct Request : Record<Request> {
        int32_t m_itemId = 0;
        // A raw byte can hold a number that EItemType does not define, so check it before casting.
        uint8_t m_itemType = 0; ///< EItemType
        float m_fTargetPosX = 0;
        float m_fTargetPosY = 0;
        float m_fTargetPosZ = 0;
        QV_MEMBERS(m_itemId, m_itemType, m_fTargetPosX, m_fTargetPosY, m_fTargetPosZ)
    };
    struct Response : Record<Response> {};
};

// Describes a shot by its start position and direction, with the weapon, the slot and the target
// named by id. The answer returns the bullet counts, so the client can bring its own into line.
struct TryAttack : Operation<EType::TryAttack> {
    struct Request : Record<Request> {
        int32_t m_itemId = 0;
        uint8_t m_itemType = 0; ///< EItemType
        float m_fSpawnPosX = 0;
        float m_fSpawnPosY = 0;
        float m_fSpawnPosZ = 0;
        float m_fSpawnDirX = 0;
        float m_fSpawnDirY = 0;
        float m_fSpawnDirZ = 0;
        // Sixteen bits wide, while Cl2Sv_EquipWeapon holds its weapon id in 32. Ids must stay at
        // or below 65535 to fit: 65537 would turn into 1.
        uint16_t m_iWeaponId = 0;
        uint16_t m_iSlotId = 0;
        int32_t m_itemTargetId = 0;
        uint8_t m_chunkId = 0; ///< The part of the target that was hit; 0 for none.
        QV_MEMBERS(m_itemId, m_itemType, m_fSpawnPosX, m_fSpawnPosY, m_fSpawnPosZ, m_fSpawnDirX, m_fSpawnDirY,
                   m_fSpawnDirZ, m_iWeaponId, m_iSlotId, m_itemTargetId, m_chunkId)
    };
    struct Response : Record<Response> {
        // Starts as false, so a response that nobody filled in reads as a refusal.
        bool m_bSuccess = false;
        int16_t m_bulletsCount = 0;
        int16_t m_storateBulletsCount = 0;
        QV_MEMBERS(m_bSuccess, m_bulletsCount, m_storateBulletsCount)
    };
};

/// Reports where a bullet item went off.
struct CreateExplosion : Operation<EType::CreateExplosion> {
    // The three item ids and the weapon id are all plain int32_t, so the compiler does not notice
    // when two are exchanged.
    struct Request : Record<Request> {
        int32_t m_itemId = 0;
        int32_t m_bulletItemId = 0;
        int32_t m_targetItemId = 0;
        int32_t m_weaponDbId = 0;
        float m_fPosX = 0;
        float m_fPosY = 0;
        float m_fPosZ = 0;
        QV_MEMBERS(m_itemId, m_bulletItemId, m_targetItemId, m_weaponDbId, m_fPosX, m_fPosY, m_fPosZ)
    };
    // Carries no damage or hit result, so the sender cannot learn the effect from this answer.
    struct Response : Record<Response> {};
};

/// The properties themselves arrive as an event.
struct GetProperties : Operation<EType::GetProperties> {
    struct Request : Record<Request> {
        int32_t m_itemId = 0;
        uint8_t m_itemType = 0; ///< EItemType
        int32_t m_revision = 0;
        QV_MEMBERS(m_itemId, m_itemType, m_revision)
    };
    struct Response : Record<Response> {
        // The flag is all this record holds. A caller that needs the properties has to wait for
        // the event instead of reading them here.
        bool m_bSuccess = false;
        QV_MEMBERS(m_bSuccess)
    };
};

struct TryPickUp : Operation<EType::TryPickUp> {
    struct Request : Record<Request> {
        int32_t m_itemId = 0;
        uint8_t m_itemType = 0; ///< EItemType
        int32_t m_weaponItemId = 0;
        // The slot has 16 bits here, 32 in Cl2Sv_EquipWeapon and 8 in Cl2Sv_ChangeWeaponState, so
        // a value passed between them must fit the narrowest.
        uint16_t m_weaponSlotId = 0;
        QV_MEMBERS(m_itemId, m_itemType, m_weaponItemId, m_weaponSlotId)
    };
    struct Response : Record<Response> {
        bool m_bSuccess = false;
        QV_MEMBERS(m_bSuccess)
    };
};

/// An action of a bot that this client controls.
struct Cl2Sv_AiRequest : Operation<EType::Cl2Sv_AiRequest> {
    // The values are implicit, from eATTACK = 0 to eEXPLOSION = 3, and travel in m_type. Add new
    // ones at the end, because inserting one would renumber those after it.
    enum class EAiReqType : uint8_t { eATTACK, eMOVE, eALT_ATTACK, eEXPLOSION };

    struct Request : Record<Request> {
        int32_t m_itemId = 0;
        // Needs a cast from EAiReqType when filled and a range check when read, since values above
        // 3 have no enumerator.
        uint8_t m_type = 0; ///< EAiReqType
        float m_x = 0;
        float m_y = 0;
        float m_z = 0;
        float m_fromX = 0;
        float m_fromY = 0;
        float m_fromZ = 0;
        QV_MEMBERS(m_itemId, m_type, m_x, m_y, m_z, m_fromX, m_fromY, m_fromZ)
    };
    struct Response : Record<Response> {};
};

struct Cl2Sv_EquipWeapon : Operation<EType::Cl2Sv_EquipWeapon> {
    struct Request : Record<Request> {
        int32_t m_weaponId = 0;
        int32_t m_slotId = 0;
        QV_MEMBERS(m_weaponId, m_slotId)
    };
    struct Response : Record<Response> {};
};

struct Cl2Sv_ChangeWeaponState : Operation<EType::Cl2Sv_ChangeWeaponState> {
    struct Request : Record<Request> {
        int32_t m_weaponId = 0;
        // One byte, so slots run from 0 to 255; 256 would become 0.
        uint8_t m_slotId = 0;
        uint8_t m_state = 0; ///< EWeaponState
        QV_MEMBERS(m_weaponId, m_slotId, m_state)
    };
    struct Response : Record<Response> {};
};

struct Cl2Sv_TryChangeVehicle : Operation<EType::Cl2Sv_TryChangeVehicle> {
    struct Request : Record<Request> {
        int32_t m_vehicleId = 0;
        // Each colour is optional on its own, so a request may carry both, one or neither.
        std::optional<Vec4> m_primaryColor;
        std::optional<Vec4> m_secondaryColor;
        QV_MEMBERS(m_vehicleId, m_primaryColor, m_secondaryColor)
    };
    struct Response : Record<Response> {
        bool m_success = false;
        QV_MEMBERS(m_success)
    };
};

// The request names no vehicle and no place, so the server can work only from what it already
// knows about the sender. The vehicle is named separately, by Cl2Sv_TryChangeVehicle.
struct Cl2Sv_TrySpawn : Operation<EType::Cl2Sv_TrySpawn> {
    struct Request : Record<Request> {};
    struct Response : Record<Response> {};
};

struct Cl2Sv_SendEmojiMessage : Operation<EType::Cl2Sv_SendEmojiMessage> {
    struct Request : Record<Request> {
        // Sent as text, not as a number, and it may be absent.
        OptionalText m_emoji;
        QV_MEMBERS(m_emoji)
    };
    struct Response : Record<Response> {};
};

// Has no fields for height or direction; the message says only that the jump was asked for.
struct Cl2Sv_Jump : Operation<EType::Cl2Sv_Jump> {
    struct Request : Record<Request> {};
    struct Response : Record<Response> {};
};

// Names the weapon only, without the slot that Cl2Sv_EquipWeapon and Cl2Sv_DropWeapon also send.
struct Cl2Sv_ChangeActiveWeapon : Operation<EType::Cl2Sv_ChangeActiveWeapon> {
    struct Request : Record<Request> {
        int32_t m_weaponId = 0;
        QV_MEMBERS(m_weaponId)
    };
    struct Response : Record<Response> {};
};

/// The event numbers are the rules' own, such as CTF::EClientEvents.
struct Cl2Sv_SendGameRulesEvent : Operation<EType::Cl2Sv_SendGameRulesEvent> {
    struct Request : Record<Request> {
        // The same number can mean different things under different rules, so interpret it only
        // once the rules of the current match are known.
        int32_t m_eventId = 0;
        // Keys are plain strings and so cannot be null, but the dictionary and each value can be
        // absent. Check both before reading a parameter.
        std::optional<Dictionary<std::string, OptionalText>> m_params;
        QV_MEMBERS(m_eventId, m_params)
    };
    struct Response : Record<Response> {
        bool m_success = false;
        QV_MEMBERS(m_success)
    };
};

// Takes the weapon and the slot together, in the same order as Cl2Sv_EquipWeapon.
struct Cl2Sv_DropWeapon : Operation<EType::Cl2Sv_DropWeapon> {
    struct Request : Record<Request> {
        int32_t m_weaponId = 0;
        int32_t m_slotId = 0;
        QV_MEMBERS(m_weaponId, m_slotId)
    };
    struct Response : Record<Response> {};
};

} // namespace qv::MMO::Common::Operations
