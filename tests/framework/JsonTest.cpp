/*
 * Pins down the JSON text format and how forgiving its reader is. Text first becomes a tree of
 * nodes, which is then mapped to C++ types through their member lists and class names; the tests
 * check the two stages separately and then together. The last ones cover the callers that turn
 * failures into skipped values, a false result or a logged default.
 */
#include "FrameworkTest.h"
#include "framework/core/Core.h"
#include "framework/core/GeneralExtensions.h"

namespace qv::Fenwix {
namespace {

using testing::ElementsAre;
using JsonTest = FrameworkTest;

struct Profile {
    std::string m_accessToken = "unset";
    int m_selectedMech = 0;
    std::optional<std::vector<int>> m_mechSlots;
    int m_parachuteId = -1;
    int m_hatId = -1;

    QV_MEMBERS(m_accessToken, m_selectedMech, m_mechSlots, m_parachuteId, m_hatId)
    static constexpr std::string_view kJsonName = "Core.LocalStorage";
};

enum class Tint { Red, Blue = 200 };

struct Shape {
    virtual ~Shape() = default;
    Tint tint = Tint::Red;
    int unlisted = 0;

    QV_MEMBERS(tint)
    static constexpr std::string_view kJsonName = "Test.Shape";
};

// Its own members are written before those of the base. The cached value can be read and cloned
// but is left out of the text.
struct Circle : Shape {
    float radius = 0;
    JsonIgnoreAttribute<int> cached;

    QV_MEMBERS_WITH_BASE(Shape, radius, cached)
    static constexpr std::string_view kJsonName = "Test.Circle";
};

// The instantiations share one class name, which makes a lookup by that name ambiguous once two
// are registered.
template <int Number>
struct Twin {
    QV_MEMBERS()
    static constexpr std::string_view kJsonName = "Test.Twin";
};

// Wraps the element in an array because a bare scalar is not a tree: "5" alone gives no result,
// "[5]" gives one element. Mapping failures pass through as exceptions, which ReadFailure relies
// on.
template <class T>
T ReadOne(const std::string& element) {
    return JSON::Parse<std::vector<T>>("[" + element + "]")->at(0);
}

template <class T>
std::string ReadFailure(const std::string& element) {
    return FailureOf([&] { ReadOne<T>(element); });
}

TEST_F(JsonTest, StoredFormIsExact) {
    const Profile profile{"", 3, {{12, -1, -1, -1, -1, -1, -1, -1}}, -1, 5};
    Core::Save("storage", profile);
    RestartEngine();
    EXPECT_EQ(TryCatchPrefs::GetString("storage", ""),
              R"({"m_accessToken":"", "m_selectedMech":"3", "m_mechSlots":[ "12", "-1", "-1", "-1", "-1", "-1", "-1", )"
              R"("-1" ], "m_parachuteId":"-1", "m_hatId":"5", "__class":"Core.LocalStorage"})");

    const auto loaded = Core::Load<Profile>("storage");
    ASSERT_TRUE(loaded);
    // The token was stored as "". The tree reader drops empty strings, so the member keeps its
    // default.
    EXPECT_EQ(loaded->m_accessToken, "unset");
    EXPECT_EQ(loaded->m_mechSlots, profile.m_mechSlots);
    EXPECT_EQ(loaded->m_hatId, 5);

    FenwixConfig config{2, true};
    EXPECT_EQ(JSON::Serialize(config), R"({"version":"2", "enableAnalitics":"True", "__class":"Fenwix.FenwixConfig"})");
    config.keys.emplace().Add("mode", "x");
    EXPECT_EQ(JSON::Serialize(config),
              R"({"version":"2", "enableAnalitics":"True", "keys":{"mode":"x"}, "__class":"Fenwix.FenwixConfig"})");
}

TEST_F(JsonTest, ValuesAreWrittenAsQuotedText) {
    // Time spans count units of 100 ns, so this adds 0.12345 s; the text keeps four decimals and
    // cuts the rest, giving .1234.
    const DateTime noon = DateTime::From({2024, 2, 29, 12}).value() + TimeSpan{1'234'500};
    const std::pair<std::string, const char*> cases[] = {
        {JSON::Serialize(std::shared_ptr<Profile>()), R"("null")"},
        {JSON::Serialize(std::vector{0.1f, 1234567.f, 12345678.f, 0.00001f}),
         R"([ "0.1", "1234567", "1.234568E+07", "1E-05" ])"},
        {JSON::Serialize(1.0 / 3), R"("0.333333333333333")"},
        {JSON::Serialize(std::uint8_t{200}), R"("200")"},
        {JSON::Serialize(noon), R"("2024-02-29 12:00:00.1234")"},
        {JSON::Serialize(std::string("\\\"\n\r\t\b\f/ż")), R"("\\\"\n\r\t\b\f/ż")"},
        {JSON::Serialize(std::vector<std::optional<std::string>>(1)), R"([ "null" ])"},
        {JSON::Serialize(std::vector<int>()), "[  ]"},
        {JSON::Serialize(Dictionary<int, bool>()), "{}"},
        {JSON::Serialize(Dictionary<Tint, bool>{{Tint::Blue, false}, {Tint::Red, true}}),
         R"({"Blue":"False", "Red":"True"})"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST_F(JsonTest, TreeReaderIsLenient) {
    // Empty strings vanish from objects and arrays, an unknown escape such as \q leaves its
    // letter, half a surrogate pair becomes U+FFFD, and a repeated key keeps its first place but
    // takes the last value.
    const std::pair<const char*, const char*> cases[] = {
        {"{ a : 5,\n\t\"b c\":[true, null] }", R"({"a":"5", "b c":[ "true", "null" ]})"},
        {R"({"a":"", "b":["", "x"], "c":"{,:]"})", R"({"b":[ "x" ], "c":"{,:]"})"},
        {R"(["\u017c\q\/\n", "\ud83d\ude00", "\ud83d\u0041"])", "[ \"żq/\\n\", \"😀\", \"\uFFFDA\" ]"},
        {R"({"a":1, "b":2, "a":3})", R"({"a":"3", "b":"2"})"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(JSON::Parse(text).value().ToString(), expected);
        EXPECT_EQ(JSON::Parse(JSON::Format(text)).value().ToString(), expected);
    }
    // Having no tree is an empty result and not a failure. The last text is what a null pointer is
    // written as, so null reads back as nothing.
    for (const char* noTree : {"", "5", R"("null")"})
        EXPECT_FALSE(JSON::Parse(noTree)) << noTree;
}

TEST_F(JsonTest, TreeReaderRefusesBrokenText) {
    // The million open brackets must end in an ordinary exception and not exhaust the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"{}}", "JSON Parse: Too many closing brackets"},
        {R"({"a)", "JSON Parse: Quotation marks seems to be messed up."},
        {R"({"a":1)", "JSON Parse: Missing closing bracket"},
        {R"(["\u12"])", "JSON Parse: Bad character code"},
        {std::string(1'000'000, '['), "JSON Parse: Nested too deeply"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(FailureOf([&] { JSON::Parse(entry.first); }), entry.second);
}

TEST_F(JsonTest, ScalarsAreReadForgivingly) {
    // 12x is no number and 3000000000 exceeds an int, so both become 0. A 64-bit integer refuses
    // 12x instead, as the mapping failures show.
    EXPECT_THAT(ReadOne<std::vector<int>>("[5, \"-5\", 12x, 3000000000]"), ElementsAre(5, -5, 0, 0));
    // The word false counts despite its capitals and the blanks around it, while 0 reads as true.
    EXPECT_THAT(ReadOne<std::vector<bool>>("[1, 0, \" FALSE \", true]"), ElementsAre(true, true, false, true));
    EXPECT_THAT(ReadOne<std::vector<float>>("[1.5E+02, x, -Infinity]"), ElementsAre(150, 0, -INFINITY));
    EXPECT_THAT((ReadOne<std::array<int, 3>>("[4]")), ElementsAre(4, 0, 0));
    // The value wraps to eight bits: 300 - 256 = 44.
    EXPECT_EQ(ReadOne<std::uint8_t>("300"), 44);
    EXPECT_EQ(ReadOne<std::optional<int>>("NULL"), std::nullopt);
    // For an optional string null stays text, whereas an optional number takes it as no value.
    EXPECT_EQ(ReadOne<std::optional<std::string>>("null"), "null");
    EXPECT_EQ(ReadOne<std::shared_ptr<Shape>>("null"), nullptr);

    const DateTime day = DateTime::From({2024, 2, 29}).value();
    EXPECT_EQ(ReadOne<DateTime>(R"("2024-02-29 00:00:00.1234")"), day + TimeSpan{1'234'000});
    EXPECT_EQ(JSON::ParseDateTime("2024-02-29T00:00:01.5Z"), day + TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(JSON::ParseDateTime("02/29/2024"), day);
}

TEST_F(JsonTest, MappingFailuresSayWhatIsWrong) {
    JSON::Register<Twin<1>>();
    JSON::Register<Twin<2>>();
    // The keys 1 and 01 differ as text but are the same int, hence the duplicate. Enum names are
    // case-sensitive, and 2023 has no 29 February.
    const std::pair<std::string, const char*> cases[] = {
        {ReadFailure<int>("[1]"), R"(Type mismatch - expected 'int' but found [ "1" ])"},
        {ReadFailure<std::vector<int>>("1"), R"(Type mismatch - expected an array but found "1")"},
        {ReadFailure<Shape>("1"), R"(Type mismatch - expected a class node but found "1")"},
        {ReadFailure<std::int64_t>("12x"), "'12x' is not a 64-bit integer"},
        {ReadFailure<DateTime>("2023-02-29"), "'2023-02-29' is not a date"},
        {ReadFailure<Tint>("red"), "Wrong enum value: 'red' is not defined in Tint enum"},
        {ReadFailure<Dictionary<int, int>>("{1:1, 01:2}"), "The key '01' occurs twice"},
        {ReadFailure<Shape>("{__class:Nope}"), "Cannot find requested type to deserialize - Nope"},
        {ReadFailure<Shape>("{__class:Test.Twin}"), "Class name ambiguity: found 2 types with name Test.Twin"},
        {ReadFailure<Profile>("{__class:Test.Shape}"),
         "Type mismatch - field with type Profile cannot be assigned from incoming type Test.Shape (Shape)"},
    };
    for (const auto& [failure, expected] : cases)
        EXPECT_EQ(failure, expected);
}

TEST_F(JsonTest, DerivedObjectKeepsItsClassThroughTextAndCloning) {
    JSON::Register<Circle>();
    const auto shape = JSON::Parse<Shape>("{tint:Blue, radius:2.5, cached:7, other:1, __class:Test.Circle}");
    // Set in memory on a member that is not listed. The clone has 0 again, so cloning carries the
    // listed members and not the whole object; cached keeps its 7 although writing leaves it out.
    shape->unlisted = 9;

    const auto clone = std::dynamic_pointer_cast<Circle>(GeneralExtensions::MemberwiseClone(shape));
    ASSERT_TRUE(clone);
    EXPECT_NE(clone, shape);
    EXPECT_EQ(clone->cached.value, 7);
    EXPECT_EQ(clone->unlisted, 0);
    EXPECT_EQ(JSON::Serialize<Shape>(*clone), R"({"radius":"2.5", "tint":"Blue", "__class":"Test.Circle"})");
}

TEST_F(JsonTest, ErrorsAreSkippedOrReportedAsAsked) {
    log.ExpectMatching("Could not parse json: .*");
    // Two values do not fit: an array for an int and an object for a slot. Skipping drops the bad
    // slot, giving 1 and 3, rather than putting 0 in its place.
    const char* text = "{m_hatId:4, m_selectedMech:[], m_mechSlots:[1, {}, 3]}";
    const auto skipped = JSON::ParseAndSkipErrors<Profile>(text);
    EXPECT_EQ(skipped->m_hatId, 4);
    EXPECT_THAT(skipped->m_mechSlots.value(), ElementsAre(1, 3));
    EXPECT_EQ(JSON::ParseAndSkipErrors<Profile>("}"), nullptr);

    Profile profile;
    EXPECT_TRUE(JSON::TryParse("{m_hatId:4}", profile));
    EXPECT_EQ(profile.m_hatId, 4);
    EXPECT_FALSE(JSON::TryParse("", profile, true));
    EXPECT_FALSE(JSON::TryParse(text, profile, true));
    // After the failed calls the object holds its default, not the 4 read before.
    EXPECT_EQ(profile.m_hatId, -1);
    EXPECT_EQ(log.Count("Could not parse json: "), 1);
}

TEST_F(JsonTest, PreferenceReadsNeverFailAndNeverLogTheContent) {
    log.ExpectMatching("The stored object 'storage' cannot be read: .*");
    log.Expect("The preference 'storage' is not of type int");
    TryCatchPrefs::SaveObject("none", std::shared_ptr<Profile>());
    EXPECT_EQ(TryCatchPrefs::LoadObject<Profile>("none"), nullptr);
    EXPECT_EQ(TryCatchPrefs::LoadObjectOrCreateDefault<Profile>("missing")->m_hatId, -1);
    EXPECT_EQ(TryCatchPrefs::GetInt("missing", 7), 7);
    // Up to here a null object and missing keys were read, which are normal outcomes and log no
    // error.
    EXPECT_EQ(log.Errors(), "");

    // An array where an object is expected. Mapping messages quote the node they found, here with
    // the token in it, so the log line has to do without that text.
    TryCatchPrefs::SetStringAndSave("storage", R"([{"m_accessToken":"secret"}])");
    EXPECT_EQ(TryCatchPrefs::LoadObject<Profile>("storage"), nullptr);
    EXPECT_EQ(TryCatchPrefs::GetInt("storage", 7), 7);
    EXPECT_EQ(log.Count("'storage'"), 2);
    EXPECT_FALSE(log.Contains("secret"));
}

} // namespace
} // namespace qv::Fenwix
