#pragma once

#include <string>
#include <typeinfo>

namespace qv::Fenwix {

/// The type's own name, without namespaces and template arguments, for messages.
std::string TypeName(const std::type_info& type);

} // namespace qv::Fenwix
