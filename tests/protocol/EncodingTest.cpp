/*
 * Pins the serializer's byte forms by comparing values with hexadecimal text. ExpectForms goes
 * both ways through Written and ReadAs, while ExpectRefused and the tolerance tests feed ReadAs
 * bytes directly. Later tests move from single values to a whole record, then to the member order
 * that the type cache derives from properties, fields and attributes. That order matters because a
 * record carries no member names, just its values one after another.
 */
#include "protocol/HexBytes.h"
#include "protocol/encoding/PlexaSerializer.h"
#include "protocol/values/Dictionary.h"
#include "protocol/values/Mathv.h"

#include <gmock/gmock.h>

namespace qv::Vask::Plexa {
namespace {

using MMO::Common::Vec3;
using std::optional;
using testing::ElementsAre;

template <class T>
std::string Written(const T& value) {
    ByteWriter writer;
    PlexaSerializer::WriteValue(writer, value);
    return ToHex(writer.Written());
}

// Does not check that the input was used up, so bytes left after the value go unnoticed.
template <class T>
T ReadAs(const std::string& hex) {
    const Bytes bytes = FromHex(hex);
    ByteReader reader(bytes);
    T value{};
    PlexaSerializer::ReadMember(reader, value);
    return value;
}

/// Each value is written as these bytes and read back from them.
template <class T>
void ExpectForms(std::initializer_list<std::pair<T, std::string>> cases) {
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(Written(value), hex);
        // Compares with ==, under which -0.0 equals 0.0, so the sign in that row is checked by its
        // written bytes alone.
        EXPECT_TRUE(ReadAs<T>(hex) == value) << hex;
    }
}

template <class T>
void ExpectRefused(std::initializer_list<const char*> payloads) {
    for (const char* hex : payloads)
        EXPECT_THROW(ReadAs<T>(hex), DecodeError) << hex;
}

TEST(Encoding, Integers) {
    // Zig-zag first, then seven bits a byte: 300 becomes 600 (0x258), giving D8 (0x58 with the
    // continuation bit) and 04.
    ExpectForms<int32_t>({{0, "00"},
                          {1, "02"},
                          {-1, "01"},
                          {63, "7E"},
                          {64, "80 01"},
                          {300, "D8 04"},
                          {-300, "D7 04"},
                          {INT32_MAX, "FE FF FF FF 0F"},
                          {INT32_MIN, "FF FF FF FF 0F"}});
    ExpectForms<int64_t>({{INT64_MIN, "FF FF FF FF FF FF FF FF FF 01"}});
    // Unsigned values skip the zig-zag step, so 300 is AC 02 here and not D8 04.
    ExpectForms<uint32_t>({{300, "AC 02"}});
    // The count form drops a zero high byte: 200 is 01 C8, but -2 (FFFE) needs both bytes.
    ExpectForms<int16_t>(
        {{0, "80"}, {5, "85"}, {127, "FF"}, {128, "01 80"}, {200, "01 C8"}, {1000, "02 E8 03"}, {-2, "02 FE FF"}});
    ExpectForms<uint16_t>({{256, "02 00 01"}});
    ExpectForms<int8_t>({{-128, "80"}});
    // Absence takes the bit 80, which leaves six bits for a short value: 63 is 7F, while 64 and
    // negatives need 00 and the varint.
    ExpectForms<optional<int32_t>>(
        {{{}, "80"}, {0, "40"}, {5, "45"}, {63, "7F"}, {64, "00 80 01"}, {-1, "00 01"}, {1000, "00 D0 0F"}});
    ExpectForms<optional<int16_t>>({{{}, "80"}, {63, "7F"}, {64, "01 40"}, {100, "01 64"}, {-2, "02 FE FF"}});
    ExpectForms<optional<uint64_t>>({{{}, "01"}, {5, "00 45"}, {300, "00 00 AC 02"}});
    ExpectForms<optional<uint8_t>>({{{}, "01"}, {200, "00 C8"}});
}

TEST(Encoding, FloatsAndDecimals) {
    // Zero low-order bytes are dropped: 2.0 is 40000000, leaving 40, sent as C0. For -0.0 the byte
    // left is 80, which has no room for the flag, so a count precedes it.
    ExpectForms<float>({{0.0F, "80"},
                        {2.0F, "C0"},
                        {0.5F, "BF"},
                        {1.0F, "02 80 3F"},
                        {1.5F, "02 C0 3F"},
                        {-1.0F, "02 80 BF"},
                        {100.0F, "02 C8 42"},
                        {0.1F, "04 CD CC CC 3D"},
                        {-0.0F, "01 80"}});
    ExpectForms<double>({{1.0, "02 F0 3F"}, {2.0, "C0"}, {0.1, "08 9A 99 99 99 99 99 B9 3F"}});
    // After the presence marker the one-byte limit falls to 40: 0.5 leaves 3F and fits as 7F, 2.0
    // leaves 40 and needs a count.
    ExpectForms<optional<float>>({{{}, "01"}, {0.0F, "00 40"}, {0.5F, "00 7F"}, {2.0F, "00 01 40"}});
    ExpectForms<Decimal>({{{}, "80"},
                          {{{1}}, "81"},
                          {{{300}}, "02 2C 01"},
                          {{{15, 0, 0, 1 << 16}}, "0F 0F 00 00 00 00 00 00 00 00 00 00 00 00 00 01"}});
    ExpectForms<optional<Decimal>>({{{}, "01"}, {Decimal{}, "00 40"}, {Decimal{{1}}, "00 41"}});
}

TEST(Encoding, TextsAndCollections) {
    // The length counts UTF-8 bytes, not characters, so "é" has length 2. None and the empty text
    // stay distinct.
    ExpectForms<OptionalText>({{{}, "80"}, {"", "40"}, {"é", "42 C3 A9"}});
    EXPECT_THAT(Written(std::string(64, 'a')), testing::StartsWith("00 80 01 61"));
    ExpectForms<optional<Bytes>>({{{}, "01"}, {Bytes{7, 200}, "00 04 07 C8"}});
    ExpectForms<optional<std::vector<int32_t>>>({{{}, "01"}, {std::vector<int32_t>(), "00 00"}});
    ExpectForms<std::vector<optional<Vec3>>>({{{std::nullopt}, "00 02 01"}});
    ExpectForms<Array<OptionalText>>({{{"a", std::nullopt}, "00 04 41 61 80"}});
    // Entries keep the order they were added in: 3 goes out before 1.
    ExpectForms<Dictionary<int64_t, bool>>({{{{3, true}, {1, false}}, "00 04 06 01 02 00"}});
    // No tag tells which alternative was held; 5 is just its varint 0A, and the empty alternative
    // is 01.
    EXPECT_EQ(Written(std::vector<std::variant<std::monostate, int32_t, std::string>>{5, "a", {}}),
              "00 06 0A 41 61 01");
}

TEST(Encoding, OtherKinds) {
    ExpectForms<bool>({{true, "01"}, {false, "00"}});
    ExpectForms<char16_t>({{u'Ж', "16 04"}});
    ExpectForms<EnPlexaKnownType>({{EnPlexaKnownType::Int32, "04"}});
    // A kind byte comes first, then the ticks. The largest tick count has the short form 02
    // instead of its varint.
    ExpectForms<DateTime>({{{0}, "00 00"}, {{DateTime::kMaxTicks}, "00 02"}, {{300}, "00 D8 04"}});
    // The offset goes first, as a short (-60 is FFC4), then the ticks without a kind byte.
    ExpectForms<DateTimeOffset>({{{300, -60}, "02 C4 FF D8 04"}});
    ExpectForms<optional<TimeSpan>>({{{}, "01"}, {TimeSpan{-300}, "00 D7 04"}});
    ExpectForms<Guid>({{{}, "00"}, {{{1, 2}}, "20 01 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}});
    ExpectForms<Version>({{{{1, 2, 3}}, "00 45 31 2E 32 2E 33"}});
    ExpectForms<Uri>({{{"a"}, "00 41 61"}});
    ExpectForms<Vec3>({{{0, 2, 0}, "80 C0 80"}});
    EXPECT_EQ(Written(DbNull()), "");
}

TEST(Encoding, ReadersTolerateWhatWritersNeverProduce) {
    EXPECT_EQ(ReadAs<optional<int32_t>>("05 0A"), 5);
    // With both flag bits set, the one for absence wins.
    EXPECT_EQ(ReadAs<optional<int32_t>>("C5"), std::nullopt);
    EXPECT_EQ(ReadAs<optional<float>>("00 00"), std::nullopt);
    // The fifth byte is shifted by 28 and bits beyond 32 are lost, so 7F leaves F0000000.
    EXPECT_EQ(ReadAs<uint32_t>("80 80 80 80 7F"), 0xF0000000);
    // The count promises four bytes but two remain; they are taken as the high-order ones,
    // 42C80000.
    EXPECT_EQ(ReadAs<float>("04 C8 42"), 100.0F);
    EXPECT_EQ(ReadAs<optional<Vec3>>("07"), std::nullopt);
    EXPECT_TRUE(ReadAs<bool>("02"));
    // An unknown kind passes when the ticks are zero; with other ticks, kind 3 is refused in the
    // next test.
    EXPECT_EQ(ReadAs<DateTime>("09 00"), DateTime());
    EXPECT_EQ(ReadAs<DateTime>("01 D8 04"), DateTime{300});
    // A length beyond the input is cut to what remains, here one byte. A negative length is an
    // error instead.
    EXPECT_EQ(ReadAs<std::string>("00 FE FF FF FF 0F 61"), "a");
    EXPECT_EQ(ReadAs<Bytes>("00 FE FF FF FF 0F 61"), Bytes{0x61});
    EXPECT_EQ(ReadAs<std::string>("43 61 FF 62"), "a\uFFFDb");
}

TEST(Encoding, MalformedValuesAreErrors) {
    // Five bytes that all ask for another are too many for 32 bits; for 64 bits the limit is ten.
    EXPECT_THAT([] { ReadAs<int32_t>("80 80 80 80 80 00"); },
                testing::ThrowsMessage<DecodeError>("Invalid integer value in the input stream."));
    EXPECT_THAT([] { ReadAs<int64_t>("80 80 80 80 80 80 80 80 80 80 00"); },
                testing::ThrowsMessage<DecodeError>("Invalid integer long in the input stream."));
    ExpectRefused<int32_t>({"", "80"});
    ExpectRefused<float>({"05 01 02 03 04 05"});
    ExpectRefused<int16_t>({"03 01 02 03"});
    ExpectRefused<std::string>({"00 01"});
    ExpectRefused<Bytes>({"00 01"});
    // In turn: count -1, a huge count with one element behind it, and three elements promised but
    // two given. Unlike texts, lists are not cut short.
    ExpectRefused<std::vector<int32_t>>({"00 01", "00 FE FF FF FF 0F 00", "00 06 00 00"});
    // The second payload has one entry whose key is the absent text.
    ExpectRefused<Dictionary<std::string, bool>>({"00 01", "00 02 80 01"});
    ExpectRefused<Guid>({"04 01 02"});
    ExpectRefused<DateTime>({"00 01", "03 D8 04"});
    ExpectRefused<Version>({"00 41 31", "00 43 31 2E 78", "00 80"});
    // Key 1 comes twice, which raises a different exception from malformed bytes. The extra
    // parentheses keep the comma in the template arguments from splitting the macro's.
    EXPECT_THROW((ReadAs<Dictionary<int32_t, bool>>("00 04 02 01 02 00")), std::invalid_argument);
}

TEST(Encoding, CountedIntegersAndTheObjectIndicator) {
    using namespace PrimitivesConvertion;
    ByteWriter writer;
    WriteFlagged(writer, 0);
    WriteFlagged(writer, -2);
    WriteNullableObjectIndicator(writer);
    EXPECT_EQ(ToHex(writer.Written()), "01 00 04 FE FF FF FF FF");

    // Starts at the count 04, past the two bytes of the zero. The indicator check must leave that
    // byte unread when it returns false, since ReadFlagged needs it as its count.
    ByteReader reader(writer.Written(), 2);
    EXPECT_FALSE(ReadNullableObjectIndicator(reader, true));
    EXPECT_EQ(ReadFlagged<int32_t>(reader, reader.Read()), -2);
    EXPECT_TRUE(ReadNullableObjectIndicator(reader, true));
    EXPECT_TRUE(reader.AtEnd());
}

struct Sample {
    int32_t id = 0;
    // Not zero, so a record that ends early shows whether missing members keep their defaults.
    uint8_t type = 9;
    OptionalText name;
    float speed = 0;
    optional<Vec3> position;
    optional<std::vector<int32_t>> ids;
    optional<Dictionary<std::string, int32_t>> map;
    optional<int32_t> number;
    bool flag = false;
    QV_MEMBERS(id, type, name, speed, position, ids, map, number, flag)
    bool operator==(const Sample&) const = default;
};

TEST(Encoding, WholeRecord) {
    const Sample sample{5,  1,   "abc", 1.5F, Vec3(1, 0, 2), {{1, 300}}, Dictionary<std::string, int32_t>{{"k", 7}},
                        {}, true};
    ByteWriter writer;
    PlexaSerializer::Serialize(sample, writer);
    EXPECT_EQ(ToHex(writer.Written()),
              "00 0A 01 43 61 62 63 02 C0 3F 00 02 80 3F 80 C0 00 04 02 D8 04 00 02 41 6B 0E 80 01");
    EXPECT_TRUE(PlexaSerializer::Deserialize<Sample>(writer.Written()) == sample);
    // The input ends after id (0A is 5), and the remaining members keep their defaults.
    EXPECT_TRUE(PlexaSerializer::Deserialize<Sample>(FromHex("00 0A")) == Sample{.id = 5});
    EXPECT_FALSE(PlexaSerializer::Deserialize<Sample>(FromHex("01")));
    // An absent record cannot be written at the top level, although an absent member is fine.
    EXPECT_THROW(PlexaSerializer::Serialize(optional<Sample>(), writer), std::invalid_argument);
}

struct Plain {
    uint8_t P() const { return a + b; }
    // P is computed from a and b, so a value read for it is dropped.
    void SetP(uint8_t) {}
    static constexpr auto PlexaProperties() { return std::tuple(PlexaProperty("P", &Plain::P, &Plain::SetP)); }

    uint8_t a = 1;
    uint8_t b = 2;
    QV_MEMBERS(a, b)
};

struct Rearranged : Plain {
    // Moves b to the front and leaves a out; P still adds a in and stays 3.
    static constexpr std::array<PlexaMemberAttribute, 2> kMemberAttributes{{{"b", 0}, {"a", -1, false}}};
    uint8_t c = 4;
    QV_MEMBERS_WITH_BASE(Plain, c)
};

struct PropertiesOnly : Plain {
    static constexpr PlexaContractAttribute kContract{.Fields = false};
};

template <class T>
std::vector<std::string_view> MemberNames() {
    std::vector<std::string_view> names;
    for (const PlexaMemberInfo& member : PlexaTypeCache::GetTypeInfo<T>().Members)
        names.push_back(member.Name);
    return names;
}

// P precedes the fields, so Plain is 03 01 02. Any change of this order changes the bytes of the
// record.
TEST(TypeCache, ItsMemberOrderIsTheOrderOnTheWire) {
    EXPECT_THAT(MemberNames<Plain>(), ElementsAre("P", "a", "b"));
    EXPECT_EQ(Written(Plain()), "03 01 02");
    EXPECT_THAT(MemberNames<Rearranged>(), ElementsAre("b", "P", "c"));
    EXPECT_EQ(Written(Rearranged()), "02 03 04");
    EXPECT_EQ(Written(PropertiesOnly()), "03");
}

} // namespace
} // namespace qv::Vask::Plexa
