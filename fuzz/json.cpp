// Any text either maps or fails with a JsonError, and whatever is written can be read again.

#include "framework/core/Core.h"

#include <cstdlib>

namespace {

using namespace qv;
using namespace qv::Fenwix;

enum class Mode { Off, On };

struct Base {
    virtual ~Base() = default;
    std::string s;
    Mode e = Mode::Off;

    QV_MEMBERS(s, e)
    static constexpr std::string_view kJsonName = "B";
};

/// One member of every kind, with names short enough for the fuzzer to find.
struct Everything : Base {
    bool b = false;
    std::uint8_t u = 0;
    std::optional<int> i;
    std::int64_t l = 0;
    float f = 0;
    double d = 0;
    DateTime t;
    std::array<int, 2> a{};
    Dictionary<int, std::string> m;
    std::vector<std::shared_ptr<Base>> c;

    QV_MEMBERS_WITH_BASE(Base, b, u, i, l, f, d, t, a, m, c)
    static constexpr std::string_view kJsonName = "E";
};

void Require(bool condition) {
    if (!condition)
        std::abort();
}

template <class T>
void Map(std::string_view text) {
    T strict;
    const bool isSound = JSON::TryParse(text, strict);
    const std::shared_ptr<T> lenient = JSON::ParseAndSkipErrors<T>(text);
    if (isSound && lenient)
        Require(JSON::Serialize(strict) == JSON::Serialize(*lenient));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Map<Everything>(text);
    Map<FenwixConfig>(text);

    std::optional<JsonNode> tree;
    try {
        tree = JSON::Parse(text);
    } catch (const JsonError&) {
        return 0;
    }
    if (tree)
        Require(JSON::Parse(tree->ToIndentedString()).value().ToString() == tree->ToString());
    return 0;
}
