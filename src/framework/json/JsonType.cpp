/*
 * Keeps the run-time list of classes mapped to JSON and finds the entry for a C++ type or for the
 * class name inside a node. Add fills the list; Of and NamedIn hand out references into it, which
 * a later Add could invalidate.
 */
#include "framework/json/JsonType.h"

#include "framework/core/TypeName.h"
#include "framework/json/JSON.h"

#include <fmt/format.h>

namespace qv::Fenwix {
namespace {

std::vector<JsonType>& KnownTypes() {
    // A local static is built on first use, so Add works from static initializers in whatever
    // order they run.
    static std::vector<JsonType> types;
    return types;
}

} // namespace

bool JsonType::Add(const JsonType& added) {
    KnownTypes().push_back(added);
    return true;
}

std::vector<const JsonType*> JsonType::AllNamed(std::string_view fullName) {
    std::vector<const JsonType*> found;
    for (const JsonType& known : KnownTypes())
        if (known.fullName == fullName)
            found.push_back(&known);
    return found;
}

const JsonType& JsonType::Of(const std::type_info& type) {
    for (const JsonType& known : KnownTypes())
        if (*known.type == type)
            return known;
    throw JsonError("The class " + TypeName(type) + " is not registered for JSON");
}

const JsonType& JsonType::NamedIn(const JsonNode& node, const std::type_info& requested) {
    const JsonNode* className = node.Find(JSON::CLASS_NAME_FIELD);
    if (!className)
        return Of(requested);

    const std::string& name = className->Text();
    const std::vector<const JsonType*> found = AllNamed(name);
    if (found.empty())
        throw JsonError("Cannot find requested type to deserialize - " + name);
    // Add accepts duplicate names, so a clash surfaces here, when a node uses the name.
    if (found.size() > 1)
        throw JsonError(fmt::format("Class name ambiguity: found {} types with name {}", found.size(), name));
    if (!found[0]->derivesFrom(requested))
        throw JsonError(fmt::format("Type mismatch - field with type {} cannot be assigned from incoming type {} ({})",
                                    TypeName(requested), name, TypeName(*found[0]->type)));
    return *found[0];
}

} // namespace qv::Fenwix
