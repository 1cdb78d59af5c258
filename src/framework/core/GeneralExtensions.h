#pragma once

#include "framework/core/Invokers.h"
#include "framework/core/TypeName.h"
#include "framework/json/JsonType.h"
#include "platform/core/DateTime.h"
#include "platform/core/EnumName.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <iosfwd>
#include <vector>

/// Small tools over dates, streams, collections, enumerations and objects.
namespace qv::Fenwix::GeneralExtensions {

/// The local time that many seconds from now.
DateTime MakeTime(int seconds);
/// Whole days since 2015-01-01 05:00, truncated toward zero.
int GetMultiplayerDayNumber(DateTime date);

/// The whole content of an in-memory stream, wherever it stands. Any other stream throws.
std::vector<std::uint8_t> ReadFully(const std::istream* stream);
/// Exactly `count` bytes; throws when the stream has fewer.
std::vector<std::uint8_t> ForcedReadBytes(std::istream* stream, int count);

/// Throws for an empty std::function or a null function pointer.
template <class Function>
void RequireFunction(const Function& function, const char* argument) {
    constexpr bool kTestsAsBool = std::is_constructible_v<bool, Function> && !std::is_convertible_v<Function, bool>;
    if constexpr (std::is_pointer_v<Function> || kTestsAsBool)
        if (!function)
            throw std::invalid_argument(std::string("Missing argument: ") + argument);
}

template <class Collection, class Provider>
auto Map(const Collection& collection, Provider provider) {
    RequireFunction(provider, "provider");
    std::vector<std::decay_t<decltype(provider(*std::begin(collection)))>> results;
    results.reserve(std::size(collection));
    std::ranges::transform(collection, std::back_inserter(results), provider);
    return results;
}

/// `func` takes the element first and the accumulated value second.
template <class Collection, class Result, class Function>
Result Reduce(const Collection& collection, Result initial, Function func) {
    RequireFunction(func, "func");
    for (const auto& element : collection)
        initial = func(element, std::move(initial));
    return initial;
}

template <class Collection, class Predicate>
bool HasAny(const Collection& collection, Predicate func) {
    RequireFunction(func, "func");
    return std::ranges::any_of(collection, func);
}

template <class T>
T Last(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

template <class T>
T PopLast(std::vector<T>& list) {
    if (list.empty())
        return T{};
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

/// The selector's answer for what a pointer, handle or optional holds; an empty value when it holds nothing.
template <class Subject, class Selector>
auto With(const Subject& subject, Selector selector) {
    using Result = std::decay_t<decltype(selector(*subject))>;
    return subject ? selector(*subject) : Result{};
}

/// The member with exactly this name, else `fallback`.
template <class T>
T TryParseEnum(std::string_view text, T fallback) {
    if constexpr (std::is_enum_v<T>) {
        return EnumFromName<T, kNamedEnumValues>(text).value_or(fallback);
    } else {
        Log::Error("Trying to parse enum to NOT a enum type " + TypeName(typeid(T)));
        return fallback;
    }
}

/// A new object of the same class with the listed members copied; all else is as its constructor leaves it.
/// Behind a pointer to its base, the class must be known to `JSON`.
template <HasMembers T>
std::shared_ptr<T> MemberwiseClone(const std::shared_ptr<T>& object) {
    if constexpr (std::is_polymorphic_v<T>)
        if (object && typeid(*object.get()) != typeid(T))
            return JsonType::Of(typeid(*object.get())).template Clone<T>(*object);
    return object ? CloneListedMembers(*object) : nullptr;
}

} // namespace qv::Fenwix::GeneralExtensions
