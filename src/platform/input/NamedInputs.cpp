/*
 * Keeps one map of named vectors and one look vector, which their writers overwrite and their
 * readers poll.
 */
#include "platform/input/NamedInputs.h"

#include "platform/core/Failure.h"
#include "platform/core/RunLocal.h"

#include <map>
#include <string>

namespace platform::NamedInputs {
namespace {

// The transparent comparison finds a string_view without building a string.
RunLocal<std::map<std::string, vec4, std::less<>>> s_values;
RunLocal<vec2> s_lookDelta;

} // namespace

// A stored zero reads like a missing entry; Has tells them apart.
vec4 Get(std::string_view name) {
    const vec4* value = ValueAt(*s_values, name);
    return value ? *value : vec4(0);
}

void Set(std::string_view name, vec4 value) {
    (*s_values)[std::string(name)] = value;
}

bool Has(std::string_view name) {
    return s_values->contains(name);
}

vec2 LookDelta() {
    return *s_lookDelta;
}

void SetLookDelta(vec2 delta) {
    *s_lookDelta = delta;
}

} // namespace platform::NamedInputs
