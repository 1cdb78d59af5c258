/*
 * Encodes records to bytes and decodes them again, comparing the two sides either as Walker text
 * or against literal bytes. From builds a record from a payload and an event code passed beside
 * it, so the helpers ask a default-built record for that code. ReadData also takes a listener and
 * an offset, and gives back a handler that acts only when Exec is called.
 */
#include "protocol/HexBytes.h"
#include "protocol/RecordWalker.h"
#include "protocol/events/AllEvents.h"
#include "protocol/operations/AllOperations.h"

#include <gtest/gtest.h>

#include <numeric>

namespace qv::MMO::Common {
namespace {

using namespace Events;
using namespace Operations;

// Takes the decoder as a parameter because operations are decoded by type and events by code.
template <class T, class Decode>
void ExpectRoundTrip(Decode decode) {
    T sent;
    // Numbers step by 37, so neighbouring fields differ and a swapped pair shows up. The eighth
    // would be 296, which an unsigned byte holds as 40; the text is written after that cast, so
    // both sides still agree.
    Walker filler{.fill = true};
    filler(sent);
    const std::shared_ptr<T> received = std::dynamic_pointer_cast<T>(decode(sent.To()));
    // A null pointer here means nothing was decoded or the record has another type. The assertion
    // leaves only this helper, so the remaining types are still tested.
    ASSERT_TRUE(received) << typeid(T).name();
    Walker reader;
    reader(*received);
    EXPECT_EQ(reader.seen, filler.seen) << typeid(T).name();
}

TEST(Records, EveryOperationSurvivesTheWire) {
    // Starts with every code from 0 to 61 and strikes out those the operations claim.
    std::vector<int> unused(62);
    std::iota(unused.begin(), unused.end(), 0);
    ForEachOperation([&]<class Op>() {
        std::erase(unused, static_cast<int>(Op().OpType()));
        using Request = typename Op::Request;
        using Response = typename Op::Response;
        ExpectRoundTrip<Request>([](ByteSpan bytes) { return OperationData::From<Request>(bytes); });
        ExpectRoundTrip<Response>([](ByteSpan bytes) { return OperationData::From<Response>(bytes); });
    });
    // Pins the gaps: an operation added under a free code, or one dropped from the list, changes
    // what is left.
    EXPECT_EQ(unused, (std::vector{12, 37, 60}));
}

TEST(Records, EveryEventSurvivesTheWire) {
    std::vector<int> unused(static_cast<size_t>(EDataType::COUNT));
    std::iota(unused.begin(), unused.end(), 0);
    ForEachEvent([&]<class Record>() {
        const uint8_t code = Record().EventDataId();
        std::erase(unused, code);
        // Capturing by reference works because the decoder runs before this lambda returns.
        ExpectRoundTrip<Record>([&](ByteSpan bytes) { return EventDataReader::From(bytes, code); });
    });
    EXPECT_EQ(unused, (std::vector{18, 19}));
}

TEST(Records, KnownBytes) {
    EXPECT_EQ(ToHex(Cl2Sv_Jump::Request().To()), "00");
    EXPECT_EQ(ToHex(Login::Request().To()), "00 80 45 51 4D 30 30 31 80 40 00");
    EXPECT_EQ(ToHex(ItemJump(5, 0).To()), "00 0A 00");

    Move::Request move;
    move.SetMovePower(-1);
    move.SetRotationPower(2);
    EXPECT_EQ(ToHex(move.To()), "00 02 80 BF C0 80 C0 01");
    // The strength travels first as it reads back from its packed byte: 63 / 127, not 0.5.
    move.SetMovePower(0.5F);
    move.SetRotationPower(1.5F);
    // F8 FB FD 3E is the little-endian float nearest 63 / 127, about 0.496; an exact 0.5 would
    // give other bytes.
    EXPECT_EQ(ToHex(move.To()), "00 04 F8 FB FD 3E 02 C0 3F 3F 02 C0 3F 01");

    ItemProperties properties;
    properties.m_properties->SetInt("hp", 5);
    // 68 70 are the letters of "hp", and 0A is the value 5, doubled as in the ItemJump bytes
    // above.
    EXPECT_EQ(ToHex(properties.To()), "00 01 00 00 00 00 00 00 02 42 68 70 0A 00 00 00 00 00 00 00 00 00 00");
}

template <class T>
T Decoded(const Bytes& payload) {
    // The cast to a reference throws std::bad_cast on a wrong type, and the record is copied out
    // before the decoded one is released.
    return dynamic_cast<T&>(*EventDataReader::From(payload, T().EventDataId()));
}

TEST(Records, AShortPayloadLeavesTheInitialValues) {
    EXPECT_EQ(Decoded<ItemJump>({0}).m_itemId, -1);
    EXPECT_EQ(Decoded<Rc2Cl_ChangeGroupState>({0}).m_state, 5);
    EXPECT_EQ(Decoded<Rc2Cl_ChangeGroupState>({0}).m_name, "");
    EXPECT_EQ(Decoded<ItemMoved>({0}).m_position, Vec3::ZERO);
    // A position sent as absent replaces the initial Vec3::ZERO, unlike one the payload never
    // reaches.
    EXPECT_EQ(Decoded<ItemMoved>(FromHex("00 0A 00 00 80 01")).m_position, std::nullopt);
}

TEST(Records, DesignTablesTravelCellByCell) {
    auto row = std::make_shared<StaticData::interactor>();
    // The flag marks the cell as holding a value, which is why IsNull is false after the trip. The
    // name stays unset and must come back unset.
    row->id = SqlTables::Variant<int>(7, true);
    Rc2Cl_UpdateStaticDb update;
    update.m_replication.interactor = std::make_shared<StaticData::Table<StaticData::interactor>>();
    update.m_replication.interactor->Add(7, row);
    // Only the start is compared. 0E is 7 doubled and occurs twice, for the table key and for the
    // row's id.
    EXPECT_TRUE(ToHex(update.To()).starts_with("00 40 01 00 02 0E 00 00 0E 01")) << ToHex(update.To());

    const auto tables = Decoded<Rc2Cl_UpdateStaticDb>(update.To()).m_replication;
    EXPECT_FALSE(tables.bullet);
    EXPECT_EQ((*tables.interactor)[7]->id->Value(), 7);
    EXPECT_FALSE((*tables.interactor)[7]->id->IsNull());
    EXPECT_FALSE((*tables.interactor)[7]->name);

    StaticData::Data builtIn;
    builtIn.Init();
    const Bytes everything = Rc2Cl_UpdateStaticDb("v", builtIn.GetReplicationTables()).To();
    const auto received = Decoded<Rc2Cl_UpdateStaticDb>(everything);
    EXPECT_EQ(received.m_replication.weapon->Count(), builtIn.weapon.Count());
    // Encoding the decoded tables again must give identical bytes, which covers every cell without
    // naming any.
    EXPECT_EQ(received.To(), everything);

    Rc2Cl_UpdateStaticDb firstEffect;
    firstEffect.m_replication.interactor = std::make_shared<StaticData::Table<StaticData::interactor>>();
    firstEffect.m_replication.interactor->Add(1, builtIn.interactor[1]);
    EXPECT_EQ(ToHex(firstEffect.To()),
              "00 40 01 00 02 02 00 00 02 00 4C 61 70 70 6C 79 5F 64 61 6D 61 67 65 00 01 00 02 01 01");
}

struct JumpListener : IEventDataDb {
    std::unique_ptr<IEventHandler> Instance(EDataType type) override {
        // ItemDestroyed is deliberately given a handler for ItemJump, to provoke a type mismatch.
        if (type != EDataType::ItemJump && type != EDataType::ItemDestroyed)
            return nullptr;
        return std::make_unique<EventHandler<ItemJump>>([this](const ItemJump& jump) { jumper = jump.m_itemId; });
    }
    int jumper = 0;
};

TEST(EventDecoding, HandsTheRecordToTheHandlerOfItsCode) {
    JumpListener db;
    // Offset 2 skips 65 23, the record is read from 00 0A 00, and the trailing FF FF is ignored.
    EXPECT_TRUE(EventDataReader::ReadData(db, 35, FromHex("65 23 00 0A 00 FF FF"), 2)->Exec());
    EXPECT_EQ(db.jumper, 5);

    // Without a handler the result is null and the payload is not decoded, so even code 18, which
    // From rejects below, does not throw.
    for (const uint8_t code : {16, 18, 200})
        EXPECT_FALSE(EventDataReader::ReadData(db, code, {}, 0));
    EXPECT_THROW(EventDataReader::ReadData(db, 35, FromHex("01"), 0), DecodeError);
    EXPECT_THROW(EventDataReader::ReadData(db, 35, FromHex("00"), 2), DecodeError);
    // Code 1 gets the mismatched handler from JumpListener.
    EXPECT_THROW(EventDataReader::ReadData(db, 1, FromHex("00"), 0), std::bad_cast);
    EXPECT_THROW(EventDataReader::From(FromHex("00"), 18), DecodeError);
    EXPECT_EQ(ToString(EDataType{18}), "Cl2Rc_StartRevardedAds");
    EXPECT_EQ(ToString(EDataType{200}), "200");
}

TEST(EventDecoding, AKeptHandlerReadsEveryEventAfresh) {
    struct Listener : IEventDataDb {
        std::unique_ptr<IEventHandler> Instance(EDataType) override {
            ++made;
            return std::make_unique<EventHandler<ItemJump>>([this](const ItemJump& jump) {
                // Emptying the callback before calling it keeps the nested event from starting
                // another one.
                if (during)
                    std::exchange(during, nullptr)();
                // Read after the nested event has finished, so a shared record would show 7 here
                // instead of 6.
                seen.push_back(jump.m_itemId);
            });
        }
        int made = 0;
        std::function<void()> during;
        std::vector<int> seen;
    } db;
    const auto jump = [&](const char* payload) { EventDataReader::ReadData(db, 35, FromHex(payload), 0)->Exec(); };
    jump("00 0A");
    // A short payload leaves the initial id, not the last event's.
    jump("00");
    // An event of the same code decoded while the handler runs does not overwrite the running one's record.
    db.during = [&] { jump("00 0E"); };
    jump("00 0C");
    // The nested 7 is recorded before the outer 6, which was decoded first.
    EXPECT_EQ(db.seen, (std::vector<int>{5, -1, 7, 6}));
    // Four events, one Instance call: the handler is kept between reads.
    EXPECT_EQ(db.made, 1);
}

} // namespace
} // namespace qv::MMO::Common
