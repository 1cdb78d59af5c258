#pragma once

#include "protocol/encoding/PlexaForms.h"
#include "protocol/encoding/PlexaTypeCache.h"

#include <variant>

namespace qv::Vask::Plexa {

/// The binary object encoding, generated per type from the descriptions of PlexaTypeCache. It carries no names and no
/// tags, keeps no state and throws every failure to the caller. Include it only where encoders are compiled: the
/// records of the protocol have theirs behind PlexaRecord.
class PlexaSerializer {
public:
    /// Writes a whole payload. A record is written as a class, behind its presence marker.
    template <class T>
    static void Serialize(const T& obj, ByteWriter& output) {
        if constexpr (ReflectionHelper::Holder<T>) {
            if (!obj)
                throw std::invalid_argument("Object cannot be null. Parameter name: obj");
        } else if constexpr (Info<T>().IsStruct) {
            output.Write(kPresent);
        }
        WriteValue(output, obj);
    }

    /// Reads what Serialize writes; nothing when the payload says so. Bytes behind the value are not looked at.
    template <class T>
    static std::optional<T> Deserialize(ByteSpan objectBuffer) {
        ByteReader reader(objectBuffer);
        std::conditional_t<Info<T>().IsNullable || Info<T>().IsStruct, std::optional<T>, T> value{};
        ReadMember(reader, value);
        return value;
    }

    /// Writes a member or an element of the declared type T.
    template <class T>
    static void WriteValue(ByteWriter& writer, const T& value) {
        constexpr const PlexaTypeInfo& kInfo = Info<T>();
        if constexpr (ReflectionHelper::Holder<T>) {
            if (!value)
                return writer.Write(kInfo.HasMarker() ? kAbsent : PrimitivesConvertion::NullableFlagNullNum);
        }
        if constexpr (kInfo.HasMarker())
            writer.Write(kPresent);
        if constexpr (!ReflectionHelper::Holder<T>)
            WritePresent(writer, value);
        else if constexpr (IsNumber(kInfo))
            PrimitivesConvertion::WriteVarNullable(writer, std::optional(*value));
        else
            WritePresent(writer, *value);
    }

    /// An element of an untyped list is written by the type it holds. It cannot be read back.
    template <class... Held>
    static void WriteValue(ByteWriter& writer, const std::variant<Held...>& value) {
        std::visit([&](const auto& held) { WriteValue(writer, held); }, value);
    }
    static void WriteValue(ByteWriter& writer, std::monostate) { writer.Write(kAbsent); }

    /// Reads a member or an element. An absent text or collection that T cannot hold as absent reads as empty.
    template <class T>
    static void ReadMember(ByteReader& reader, T& value) {
        constexpr const PlexaTypeInfo& kInfo = Info<T>();
        if constexpr (kInfo.HasMarker()) {
            if (reader.Read() != kPresent) {
                value = T();
                return;
            }
        }
        if constexpr (kInfo.KnownType == Kind::String) {
            if (!Forms::ReadString(reader, Renew(value)))
                value = T();
        } else if constexpr (kInfo.IsNullable && IsNumber(kInfo)) {
            value = PrimitivesConvertion::ReadVarNullable<ReflectionHelper::UnNullify<T>>(reader);
        } else {
            ReadPresent(reader, Renew(value));
        }
    }

    template <class T>
    static void WriteMembers([[maybe_unused]] ByteWriter& writer, [[maybe_unused]] const T& record) {
        [&]<size_t... I>(std::index_sequence<I...>) {
            (WriteNth<I>(writer, record), ...);
        }(std::make_index_sequence<Info<T>().Members.size()>());
    }

    /// Stops where the payload ends; the remaining members keep their values.
    template <class T>
    static void ReadMembers([[maybe_unused]] ByteReader& reader, [[maybe_unused]] T& record) {
        [&]<size_t... I>(std::index_sequence<I...>) {
            static_cast<void>((ReadNth<I>(reader, record) && ...));
        }(std::make_index_sequence<Info<T>().Members.size()>());
    }

    static int64_t ConvertDateTimeToEpochTime(DateTime time) {
        return time.ticks / kTicksPerSecond - DateTime::kUnixEpochTicks / kTicksPerSecond;
    }
    static DateTime ConvertToDateTimeFromEpoch(int64_t seconds) {
        return {DateTime::kUnixEpochTicks + seconds * kTicksPerSecond};
    }

private:
    using Kind = EnPlexaKnownType;

    static constexpr uint8_t kPresent = 0;
    static constexpr uint8_t kAbsent = 1;
    /// A count only promises a byte per element, and an element may take far more memory than that.
    static constexpr size_t kMaxReserved = 64;

    template <class T>
    static constexpr const PlexaTypeInfo& Info() {
        return PlexaTypeCache::GetTypeInfo<T>();
    }
    static constexpr bool IsNumber(const PlexaMemberInfo& info) {
        return info.KnownType >= Kind::Int16 && info.KnownType <= Kind::Single;
    }
    static constexpr bool IsFixedWidth(const PlexaMemberInfo& info) {
        return info.KnownType == Kind::Byte || info.KnownType == Kind::SByte || info.KnownType == Kind::Char;
    }

    /// Gives `target` a newly constructed value and returns that value.
    template <class T>
    static auto& Renew(T& target) {
        if constexpr (!ReflectionHelper::Holder<T>)
            return target = T();
        else if constexpr (requires { target.emplace(); })
            return target.emplace();
        else if constexpr (requires { target.use_count(); })
            return *(target = std::make_shared<typename T::element_type>());
        else
            return *(target = ReflectionHelper::UnNullify<T>());
    }

    template <class T>
    static void WritePresent(ByteWriter& writer, const T& value) {
        constexpr const PlexaTypeInfo& kInfo = Info<T>();
        if constexpr (std::derived_from<T, PlexaRecord>)
            value.WriteMembers(writer);
        else if constexpr (kInfo.IsContainerObject)
            WriteMembers(writer, value);
        else if constexpr (kInfo.KnownType == Kind::Unknown)
            WriteCollection(writer, value);
        else if constexpr (IsNumber(kInfo))
            PrimitivesConvertion::WriteVar(writer, value);
        else if constexpr (IsFixedWidth(kInfo) || kInfo.KnownType == Kind::Bool)
            PrimitivesConvertion::WriteFixed(writer, value);
        else if constexpr (kInfo.KnownType == Kind::Enum)
            WriteEnum(writer, value);
        else if constexpr (kInfo.KnownType != Kind::DbNull)
            Forms::Write(writer, value);
    }

    template <class T>
    static void ReadPresent(ByteReader& reader, T& value) {
        constexpr const PlexaTypeInfo& kInfo = Info<T>();
        if constexpr (kInfo.IsContainerObject)
            ReadMembers(reader, value);
        else if constexpr (kInfo.IsDictionary)
            ReadDictionary(reader, value);
        else if constexpr (kInfo.KnownType == Kind::Unknown)
            ReadList(reader, value);
        else if constexpr (IsNumber(kInfo))
            value = PrimitivesConvertion::ReadVar<T>(reader);
        else if constexpr (IsFixedWidth(kInfo))
            value = PrimitivesConvertion::ReadFixed<T>(reader);
        else if constexpr (kInfo.KnownType == Kind::Bool)
            value = reader.Read() != 0;
        else if constexpr (kInfo.KnownType == Kind::Enum)
            value = static_cast<T>(PrimitivesConvertion::ReadInt32Zigzag(reader));
        else
            Forms::Read(reader, value);
    }

    template <class T>
    static void WriteEnum(ByteWriter& writer, T value) {
        static_assert(std::is_same_v<std::underlying_type_t<T>, int32_t>, "Only a 32-bit enumeration can be written");
        PrimitivesConvertion::WriteIntZigzag(writer, static_cast<int32_t>(value));
    }

    template <class T>
    static void WriteCollection(ByteWriter& writer, const T& collection) {
        Forms::WriteCount(writer, static_cast<size_t>(std::distance(collection.begin(), collection.end())));
        for (const auto& element : collection) {
            if constexpr (Info<T>().IsDictionary) {
                WriteValue(writer, element.first);
                WriteValue(writer, element.second);
            } else {
                WriteValue(writer, element);
            }
        }
    }

    template <class T>
    static size_t ReadCountFor(ByteReader& reader, T& collection) {
        const size_t count = Forms::ReadCount(reader);
        if constexpr (requires { collection.reserve(count); })
            collection.reserve(std::min(count, kMaxReserved));
        return count;
    }

    template <class T>
    static void ReadList(ByteReader& reader, T& list) {
        for (size_t left = ReadCountFor(reader, list); left > 0; --left) {
            typename T::value_type element{};
            ReadMember(reader, element);
            list.push_back(std::move(element));
        }
    }

    template <class T>
    static void ReadDictionary(ByteReader& reader, T& dictionary) {
        for (size_t left = ReadCountFor(reader, dictionary); left > 0; --left) {
            typename T::key_type key{};
            if constexpr (Info<typename T::key_type>().KnownType != Kind::String)
                ReadMember(reader, key);
            else if (!Forms::ReadString(reader, key))
                throw DecodeError("A key cannot be null.");
            typename T::mapped_type value{};
            ReadMember(reader, value);
            dictionary.Add(std::move(key), std::move(value));
        }
    }

    template <size_t I, class T>
    static void WriteNth(ByteWriter& writer, const T& record) {
        constexpr PlexaMemberInfo kMember = Info<T>().Members[I];
        if constexpr (kMember.MemberType == EnPlexaMemberType::Property)
            WriteValue(writer, (record.*std::get<kMember.Slot>(ReflectionHelper::kProperties<T>).get)());
        else
            WriteValue(writer, std::get<kMember.Slot>(ReflectionHelper::FieldsOf(record)));
    }

    template <size_t I, class T>
    static bool ReadNth(ByteReader& reader, T& record) {
        if (reader.AtEnd())
            return false;
        constexpr PlexaMemberInfo kMember = Info<T>().Members[I];
        if constexpr (kMember.MemberType == EnPlexaMemberType::Property) {
            ReflectionHelper::PropertyType<T, kMember.Slot> value{};
            ReadMember(reader, value);
            (record.*std::get<kMember.Slot>(ReflectionHelper::kProperties<T>).set)(std::move(value));
        } else {
            ReadMember(reader, std::get<kMember.Slot>(ReflectionHelper::FieldsOf(record)));
        }
        return true;
    }
};

template <class Self, class Base>
void Encoded<Self, Base>::WriteMembers(ByteWriter& writer) const {
    static_assert(HasMembers<Self> || sizeof(Self) == sizeof(Base), "A record with fields needs QV_MEMBERS");
    PlexaSerializer::WriteMembers(writer, static_cast<const Self&>(*this));
}

template <class Self, class Base>
void Encoded<Self, Base>::ReadMembers(ByteReader& reader) {
    PlexaSerializer::ReadMembers(reader, static_cast<Self&>(*this));
}

} // namespace qv::Vask::Plexa
