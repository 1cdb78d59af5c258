/*
 * Shortens a type's name to the bare class name, starting from the raw name if demangling fails.
 */
#include "framework/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace qv::Fenwix {

std::string TypeName(const std::type_info& type) {
    if (type == typeid(std::string))
        return "string";
    const auto release = [](char* text) { std::free(text); };
    const std::unique_ptr<char, decltype(release)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    std::string_view name = readable ? readable.get() : type.name();
    // Arguments are cut first, as they may hold colons too: a::Box<b::C> becomes a::Box, then Box.
    name = name.substr(0, name.find('<'));
    return std::string(name.substr(name.rfind(':') + 1));
}

} // namespace qv::Fenwix
