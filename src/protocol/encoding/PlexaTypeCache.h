#pragma once

#include "protocol/encoding/PlexaRecord.h"
#include "protocol/encoding/PlexaTypes.h"
#include "staticdb/Variant.h"

#include <memory>
#include <span>

// Describes a type to the serializer: its kind, whether it can be absent, and a record's members in wire order.
// The compiler works all of it out, so the cache is a set of constants.
namespace qv::Vask::Plexa {

enum class EnPlexaMemberType { Object, Property, Field };

struct PlexaMemberInfo {
    EnPlexaKnownType KnownType = EnPlexaKnownType::Unknown;
    EnPlexaMemberType MemberType = EnPlexaMemberType::Object;
    bool IsNullable = false;
    bool IsGeneric = false;
    bool IsDictionary = false;
    bool IsCollection = false;
    bool IsArray = false;
    /// The value's own form can say that it is absent, so it has no presence marker.
    bool IsSupportedPrimitive = false;
    bool IsContainerObject = false;
    /// A record held by value. One held in a std::optional or a pointer is a class, and has a marker.
    bool IsStruct = false;
    /// A member's name, and its place among the record's properties or among its fields.
    std::string_view Name;
    size_t Slot = 0;

    constexpr bool HasMarker() const { return IsNullable && !IsSupportedPrimitive; }
};

struct PlexaTypeInfo : PlexaMemberInfo {
    std::span<const PlexaMemberInfo> Members;
};

/// As `static constexpr PlexaContractAttribute kContract` in a record, switches a group of members off.
struct PlexaContractAttribute {
    bool Fields = true;
    bool Properties = true;
};

/// In `static constexpr std::array kMemberAttributes` of a record, moves or excludes the member of that name.
struct PlexaMemberAttribute {
    std::string_view Member;
    int Index = -1;
    bool Included = true;
};

namespace ReflectionHelper {

/// std::optional, a shared pointer or a table cell: holds a value or none.
template <class T>
concept Holder = requires(T holder) {
    *holder;
    static_cast<bool>(holder);
};

template <class T>
concept KeyedCollection = requires { typename T::mapped_type; };

template <class T>
concept Collection = requires(T collection) { collection.push_back(std::declval<typename T::value_type>()); };

template <class T>
struct Underlying {
    using Type = T;
};
template <Holder T>
struct Underlying<T> {
    using Type = std::remove_cvref_t<decltype(*std::declval<T&>())>;
};
template <class T>
using UnNullify = typename Underlying<T>::Type;

template <class T>
constexpr bool kIsArray = false;
template <class T>
constexpr bool kIsArray<Array<T>> = true;

template <class T>
constexpr auto kProperties = [] {
    if constexpr (requires { T::PlexaProperties(); })
        return T::PlexaProperties();
    else
        return std::tuple();
}();

/// The design tables lie below the protocol, so their cell is described here.
template <class T>
constexpr auto kProperties<SqlTables::Variant<T>> =
    std::tuple(PlexaProperty("Value", &SqlTables::Variant<T>::Value, &SqlTables::Variant<T>::SetValue));

template <class T, size_t Slot>
using PropertyType = std::remove_cvref_t<decltype((std::declval<T&>().*std::get<Slot>(kProperties<T>).get)())>;

/// References to the listed fields: the record's own, then its base's.
template <class T>
constexpr auto FieldsOf(T& record) {
    if constexpr (!HasMembers<T>) {
        return std::tuple();
    } else {
        const auto own = record.ApplyToMembers([](auto&... fields) { return std::tie(fields...); });
        using Base = typename T::MemberBase;
        if constexpr (std::is_void_v<Base>)
            return own;
        else
            return std::tuple_cat(own, FieldsOf<std::conditional_t<std::is_const_v<T>, const Base, Base>>(record));
    }
}

template <class T>
using Fields = decltype(FieldsOf(std::declval<T&>()));

template <class T>
constexpr std::string_view FieldName(size_t slot) {
    using Base = typename T::MemberBase;
    if constexpr (std::is_void_v<Base>) {
        return platform::detail::kSplitMemberNames<T, std::tuple_size_v<Fields<T>>>[slot];
    } else {
        constexpr size_t kOwn = std::tuple_size_v<Fields<T>> - std::tuple_size_v<Fields<Base>>;
        return slot < kOwn ? platform::detail::kSplitMemberNames<T, kOwn>[slot] : FieldName<Base>(slot - kOwn);
    }
}

} // namespace ReflectionHelper

namespace detail {

template <class T>
constexpr EnPlexaKnownType KindOf() {
    using Kind = EnPlexaKnownType;
    if constexpr (requires { T::kKnownType; })
        return T::kKnownType;
    constexpr std::pair<bool, Kind> kKinds[] = {
        {std::is_same_v<T, std::string>, Kind::String}, {std::is_same_v<T, char16_t>, Kind::Char},
        {std::is_same_v<T, bool>, Kind::Bool},          {std::is_same_v<T, DateTime>, Kind::DateTime},
        {std::is_same_v<T, Bytes>, Kind::ByteArray},    {std::is_enum_v<T>, Kind::Enum},
        {std::is_same_v<T, TimeSpan>, Kind::TimeSpan},  {std::is_same_v<T, int16_t>, Kind::Int16},
        {std::is_same_v<T, int32_t>, Kind::Int32},      {std::is_same_v<T, int64_t>, Kind::Int64},
        {std::is_same_v<T, uint16_t>, Kind::UInt16},    {std::is_same_v<T, uint32_t>, Kind::UInt32},
        {std::is_same_v<T, uint64_t>, Kind::UInt64},    {std::is_same_v<T, double>, Kind::Double},
        {std::is_same_v<T, float>, Kind::Single},       {std::is_same_v<T, uint8_t>, Kind::Byte},
        {std::is_same_v<T, int8_t>, Kind::SByte},
    };
    for (const auto& [matches, kind] : kKinds) {
        if (matches)
            return kind;
    }
    return Kind::Unknown;
}

/// Whatever the encoding does not know is taken for a record, and a record that lists nothing has no bytes: so a
/// number of a kind that has no form, or a record without its list, would go out empty without a word.
template <class T>
constexpr bool kHasMemberList = HasMembers<T> || std::tuple_size_v<decltype(ReflectionHelper::kProperties<T>)> > 0 ||
                                std::derived_from<T, PlexaRecord> || std::is_empty_v<T>;

template <class Declared>
constexpr PlexaMemberInfo Classify() {
    using T = ReflectionHelper::UnNullify<Declared>;
    using Kind = EnPlexaKnownType;
    constexpr Kind kKind = KindOf<T>();
    constexpr bool kComposite = kKind == Kind::Unknown;
    constexpr bool kList = kComposite && ReflectionHelper::Collection<T>;
    static_assert(!kComposite || !std::is_arithmetic_v<T>,
                  "The encoding has no form for this number type: use a fixed-width integer, bool, char16_t, float or "
                  "double");
    static_assert(!kComposite || std::is_arithmetic_v<T> || kList || ReflectionHelper::KeyedCollection<T> ||
                      kHasMemberList<T>,
                  "A record that is encoded needs QV_MEMBERS beside its fields");

    PlexaMemberInfo info;
    info.KnownType = kKind;
    info.IsDictionary = ReflectionHelper::KeyedCollection<T>;
    info.IsArray = kList || kKind == Kind::ByteArray;
    info.IsCollection = kList && !ReflectionHelper::kIsArray<T>;
    info.IsGeneric = info.IsDictionary || info.IsCollection;
    info.IsContainerObject = kComposite && !info.IsDictionary && !kList;
    info.IsStruct = info.IsContainerObject && !ReflectionHelper::Holder<Declared>;
    info.IsSupportedPrimitive = kKind == Kind::String || (kKind >= Kind::Int16 && kKind <= Kind::Int64);
    // The other side may leave a text or a collection out whether or not this side can hold that.
    info.IsNullable = ReflectionHelper::Holder<Declared> || info.IsDictionary || info.IsArray ||
                      kKind == Kind::String || kKind == Kind::Version || kKind == Kind::Uri;
    return info;
}

/// The members of the record T, collected in wire order.
template <class T>
struct MemberList {
    static constexpr size_t kPropertyCount = std::tuple_size_v<decltype(ReflectionHelper::kProperties<T>)>;
    static constexpr size_t kFieldCount = std::tuple_size_v<ReflectionHelper::Fields<T>>;

    constexpr MemberList() {
        PlexaContractAttribute contract;
        if constexpr (requires { T::kContract; })
            contract = T::kContract;
        if (contract.Properties)
            AddProperties(std::make_index_sequence<kPropertyCount>());
        if (contract.Fields)
            AddFields(std::make_index_sequence<kFieldCount>());
    }

    template <size_t... Slot>
    constexpr void AddProperties(std::index_sequence<Slot...>) {
        (Add(Classify<ReflectionHelper::PropertyType<T, Slot>>(), EnPlexaMemberType::Property,
             std::get<Slot>(ReflectionHelper::kProperties<T>).name, Slot),
         ...);
    }

    template <size_t... Slot>
    constexpr void AddFields(std::index_sequence<Slot...>) {
        (Add(Classify<std::remove_cvref_t<std::tuple_element_t<Slot, ReflectionHelper::Fields<T>>>>(),
             EnPlexaMemberType::Field, ReflectionHelper::FieldName<T>(Slot), Slot),
         ...);
    }

    constexpr void Add(PlexaMemberInfo member, EnPlexaMemberType type, std::string_view name, size_t slot) {
        const PlexaMemberAttribute attribute = AttributeOf(name);
        if (!attribute.Included)
            return;
        const size_t position = attribute.Index < 0 ? count : static_cast<size_t>(attribute.Index);
        if (position > count)
            throw std::invalid_argument("A member's index lies beyond the members listed before it");
        for (size_t i = count++; i > position; --i)
            members[i] = members[i - 1];
        member.MemberType = type;
        member.Name = name;
        member.Slot = slot;
        members[position] = member;
    }

    static constexpr PlexaMemberAttribute AttributeOf([[maybe_unused]] std::string_view name) {
        if constexpr (requires { T::kMemberAttributes; }) {
            for (const PlexaMemberAttribute& attribute : T::kMemberAttributes) {
                if (attribute.Member == name)
                    return attribute;
            }
        }
        return {};
    }

    std::array<PlexaMemberInfo, kPropertyCount + kFieldCount + 1> members{};
    size_t count = 0;
};

template <class T>
inline constexpr MemberList<T> kMemberList;

template <class T>
inline constexpr PlexaTypeInfo kTypeInfo = [] {
    PlexaTypeInfo info{Classify<T>(), {}};
    if constexpr (Classify<T>().IsContainerObject) {
        const auto& list = kMemberList<ReflectionHelper::UnNullify<T>>;
        info.Members = {list.members.data(), list.count};
    }
    return info;
}();

} // namespace detail

struct PlexaTypeCache {
    template <class T>
    static constexpr const PlexaTypeInfo& GetTypeInfo() {
        return detail::kTypeInfo<T>;
    }
};

} // namespace qv::Vask::Plexa
