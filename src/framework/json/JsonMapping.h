/*
 * Converts C++ values to JSON trees and back, choosing the rule for each type at compile time.
 * Write and Read are the two entry points; containers, pointers and class members call back into
 * them for what they hold. Mapped classes go through a JsonType record, which lets a pointer to a
 * base write and read a derived object. When errors are skipped, TryRead confines a failure to one
 * member, element or entry.
 */
#pragma once

#include "framework/core/TypeName.h"
#include "framework/json/JsonScalars.h"
#include "framework/json/JsonType.h"
#include "platform/core/EnumName.h"

#include <array>
#include <utility>

namespace qv::Fenwix {

/// A member of this type is read like a T but never written.
template <class T>
struct JsonIgnoreAttribute {
    T value{};
};

/// The rules between values and trees. Use them through `JSON`.
namespace json {

inline constexpr std::string_view kClassMember = "__class";

template <class T, template <class...> class Family>
inline constexpr bool kIsA = false;
// Matches only the plain type: a const or reference T is not recognised.
template <template <class...> class Family, class... Args>
inline constexpr bool kIsA<Family<Args...>, Family> = true;

template <class T>
concept Nullable = kIsA<T, std::optional> || kIsA<T, std::shared_ptr>;
template <class T>
concept Keyed = requires { typename T::mapped_type; };
template <class T>
concept List = kIsA<T, std::vector>;
// The size of std::array is a number, which a family of type parameters cannot match. The type is
// therefore compared with an array rebuilt from its element type and size.
template <class T>
concept FixedArray = std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;

// Declared ahead because the helpers below call these two recursively, and they call the helpers.
template <class T>
JsonNode Write(const T& value);
template <class T>
T Read(const JsonNode& node, bool skipErrors);

/// Empty for a node that cannot be read while errors are skipped.
template <class T>
std::optional<T> TryRead(const JsonNode& node, bool skipErrors) {
    try {
        // The outer optional is filled even when T is itself an optional that came out empty. A
        // null in the text thus clears an optional number instead of counting as unreadable.
        return std::optional<T>(std::in_place, Read<T>(node, skipErrors));
    } catch (const JsonError&) {
        if (!skipErrors)
            throw;
        return std::nullopt;
    }
}

template <HasMembers T>
JsonNode WriteMembers(const T& object) {
    JsonNode node = JsonNode::Object();
    ForEachMember(object, [&node]<class Member>(std::string_view name, const Member& member) {
        // An empty member is left out altogether. Empty elements of a list are written as null by
        // Write instead, so that the others keep their places.
        if constexpr (Nullable<Member>)
            if (!member)
                return;
        if constexpr (!kIsA<Member, JsonIgnoreAttribute>)
            node.Set(name, Write(member));
    });
    // Set after the members, so the class name comes last in the text.
    node.Set(kClassMember, JsonNode::Value(std::string(T::kJsonName)));
    return node;
}

template <HasMembers T>
void ReadMembers(T& object, const JsonNode& node, bool skipErrors) {
    ForEachMember(object, [&]<class Member>(std::string_view name, Member& member) {
        // The value is read in full before it is assigned. A member that is absent, or unreadable
        // while errors are skipped, keeps what the new object was created with.
        if (const JsonNode* child = node.Find(name))
            if (std::optional<Member> value = TryRead<Member>(*child, skipErrors))
                member = std::move(*value);
    });
}

template <class T>
bool DerivesFrom(const std::type_info& base) {
    // The walk follows MemberBase up to void. A type counts as derived from itself, since its own
    // typeid is compared first.
    if constexpr (std::is_void_v<T>)
        return false;
    else
        return typeid(T) == base || DerivesFrom<typename T::MemberBase>(base);
}

template <class T>
void* CastTo(T* object, const std::type_info& base) {
    // Each step up converts the pointer implicitly, which adjusts the address where the base does
    // not lie at the start of the object. Null means that the base is not on the chain.
    if constexpr (std::is_void_v<T>)
        return nullptr;
    else
        return typeid(T) == base ? object : CastTo<typename T::MemberBase>(object, base);
}

/// Naming this variable anywhere in the program makes T known from the start.
template <HasMembers T>
inline const bool kKnown = JsonType::Add({
    .fullName = T::kJsonName,
    .type = &typeid(T),
    .create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
    .clone = [](const void* object) -> std::shared_ptr<void> {
        return CloneListedMembers(*static_cast<const T*>(object));
    },
    .write = [](const void* object) { return WriteMembers(*static_cast<const T*>(object)); },
    .read = [](void* object, const JsonNode& node, bool skip) { ReadMembers(*static_cast<T*>(object), node, skip); },
    .castTo = [](void* object, const std::type_info& base) { return CastTo(static_cast<T*>(object), base); },
    .derivesFrom = &DerivesFrom<T>,
});

template <HasMembers T>
JsonNode WriteObject(const T& object) {
    // Mentioning the variable is what makes the compiler instantiate it and so register T.
    static_cast<void>(kKnown<T>);
    // For a polymorphic T, typeid gives the class the object really has, and the cast to void
    // gives the address of that whole object. The record's write casts straight back to that
    // class, so the address of the T part could be wrong.
    if constexpr (std::is_polymorphic_v<T>)
        return JsonType::Of(typeid(object)).write(dynamic_cast<const void*>(&object));
    else
        return WriteMembers(object);
}

template <HasMembers T>
std::shared_ptr<T> ReadObject(const JsonNode& node, bool skipErrors) {
    static_cast<void>(kKnown<T>);
    if (!node.IsObject())
        ThrowMismatch("a class node", node);
    // The object is created and filled as the class the record describes and only then converted
    // to T, because read expects the very pointer that create returned.
    const JsonType& type = JsonType::NamedIn(node, typeid(T));
    const std::shared_ptr<void> object = type.create();
    type.read(object.get(), node, skipErrors);
    return type.As<T>(object);
}

template <class T>
T ReadEnum(const JsonNode& node) {
    if (!node.IsValue())
        ThrowMismatch("a class node", node);
    if (const std::optional<T> value = EnumFromName<T, kNamedEnumValues>(node.Text()))
        return *value;
    throw JsonError("Wrong enum value: '" + node.Text() + "' is not defined in " + TypeName(typeid(T)) + " enum");
}

template <class Element>
std::vector<Element> ReadElements(const JsonNode& node, bool skipErrors) {
    if (!node.IsArray())
        ThrowMismatch("an array", node);
    std::vector<Element> elements;
    // Skipped elements leave no gap: if the second of three cannot be read, the third ends up at
    // index 1.
    for (const JsonNode& child : node.Children())
        if (std::optional<Element> element = TryRead<Element>(child, skipErrors))
            elements.push_back(std::move(*element));
    return elements;
}

template <Keyed T>
T ReadDictionary(const JsonNode& node, bool skipErrors) {
    using Key = typename T::key_type;
    using Value = typename T::mapped_type;
    if (!node.IsObject())
        ThrowMismatch("a class node", node);

    T dictionary;
    for (const JsonNode& child : node.Children()) {
        // The name is wrapped as a value node, so a key is read by the same rules as any scalar or
        // enumeration.
        std::optional<Key> key = TryRead<Key>(JsonNode::Value(child.Name()), skipErrors);
        std::optional<Value> value = TryRead<Value>(child, skipErrors);
        if (!key || !value)
            continue;
        // Equal names were already merged by JsonNode::Set, so this catches different names that
        // read as the same key. It throws even when errors are skipped, and the surrounding
        // TryRead then drops the whole dictionary.
        if (dictionary.contains(*key))
            throw JsonError("The key '" + child.Name() + "' occurs twice");
        dictionary[*key] = std::move(*value);
    }
    return dictionary;
}

template <Nullable T>
T ReadNullable(const JsonNode& node, bool skipErrors) {
    using Inner = std::remove_reference_t<decltype(*std::declval<T&>())>;
    // The word null is a text like any other, and it is no array.
    constexpr bool kTakesNull = !std::same_as<Inner, std::string> && !List<Inner> && !FixedArray<Inner>;
    if (kTakesNull && IsNull(node))
        return {};
    // An optional holds the declared class itself. A shared pointer to a mapped class takes the
    // object from ReadObject as it is, because copying it into a new Inner would cut off the
    // derived part.
    if constexpr (kIsA<T, std::optional>)
        return Read<Inner>(node, skipErrors);
    else if constexpr (HasMembers<Inner>)
        return ReadObject<Inner>(node, skipErrors);
    else
        return std::make_shared<Inner>(Read<Inner>(node, skipErrors));
}

template <class T>
JsonNode Write(const T& value) {
    if constexpr (Nullable<T>) {
        return value ? Write(*value) : JsonNode::Value("null");
    } else if constexpr (Scalar<T>) {
        return JsonNode::Value(ScalarText(value));
    } else if constexpr (std::is_enum_v<T>) {
        return JsonNode::Value(EnumName<T, kNamedEnumValues>(value));
    } else if constexpr (List<T> || FixedArray<T>) {
        JsonNode node = JsonNode::Array();
        for (const typename T::value_type& element : value)
            node.Append(Write(element));
        return node;
    } else if constexpr (Keyed<T>) {
        JsonNode node = JsonNode::Object();
        // The key is reduced to its text, so it must be of a type that is written as a value;
        // arrays and objects have no text.
        for (const auto& entry : value)
            node.Set(Write(entry.first).Text(), Write(entry.second));
        return node;
    } else {
        return WriteObject(value);
    }
}

template <class T>
T Read(const JsonNode& node, bool skipErrors) {
    if constexpr (Nullable<T>) {
        return ReadNullable<T>(node, skipErrors);
    } else if constexpr (kIsA<T, JsonIgnoreAttribute>) {
        return {Read<decltype(T::value)>(node, skipErrors)};
    } else if constexpr (Scalar<T>) {
        if (!node.IsValue())
            ThrowMismatch("'" + TypeName(typeid(T)) + "'", node);
        T value{};
        ReadScalar(node.Text(), value);
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return ReadEnum<T>(node);
    } else if constexpr (List<T>) {
        return ReadElements<typename T::value_type>(node, skipErrors);
    } else if constexpr (FixedArray<T>) {
        auto elements = ReadElements<typename T::value_type>(node, skipErrors);
        T slots{};
        // Makes the count fit the array: with four slots, two elements are followed by two default
        // ones, and of six the last two are dropped.
        elements.resize(slots.size());
        std::move(elements.begin(), elements.end(), slots.begin());
        return slots;
    } else if constexpr (Keyed<T>) {
        return IsNull(node) ? T{} : ReadDictionary<T>(node, skipErrors);
    } else {
        // A null gives a default T. Otherwise the object is moved out of its pointer, and if the
        // text named a derived class only the T part remains.
        return IsNull(node) ? T{} : std::move(*ReadObject<T>(node, skipErrors));
    }
}

} // namespace json
} // namespace qv::Fenwix
