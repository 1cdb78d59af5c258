#pragma once

#include "framework/json/JsonMapping.h"

namespace qv::Fenwix {

/// Maps objects to JSON text and back. A mapped class lists its members and gives the name it is stored under:
///
///     struct Profile {
///         std::string m_name;
///         std::optional<std::vector<int>> m_slots; // left out of the text while empty
///         QV_MEMBERS(m_name, m_slots)
///         static constexpr std::string_view kJsonName = "Core.Profile";
///     };
///
/// Members may be scalars, enumerations, vectors, arrays, dictionaries, mapped classes, and optionals or shared
/// pointers of those. Failures are thrown as `JsonError`. Any thread.
class JSON {
public:
    static constexpr std::string_view CLASS_NAME_FIELD = json::kClassMember;
    static constexpr std::string_view DATETIME_FORMAT_STRING = "yyyy-MM-dd HH:mm:ss.ffff";

    /// Every class that the program maps is known by its name. One that only ever occurs behind a pointer to its base
    /// has to be mentioned here once.
    template <HasMembers T>
    static void Register() {
        static_cast<void>(json::kKnown<T>);
    }
    static std::vector<const JsonType*> GetAllTypesByName(std::string_view name) { return JsonType::AllNamed(name); }

    template <class T>
    static std::string Serialize(const T& object) {
        return GetNodeFromValue(object).ToString();
    }

    static std::optional<JsonNode> Parse(std::string_view text) { return JsonNode::Parse(text); }

    /// Null when the text holds no object or array.
    template <class T>
    static std::shared_ptr<T> Parse(std::string_view text) {
        return GetValueFromNode<T>(Parse(text), false);
    }

    /// Leaves out the members and elements that cannot be read; null when nothing can.
    template <class T>
    static std::shared_ptr<T> ParseAndSkipErrors(std::string_view text) {
        try {
            return GetValueFromNode<T>(Parse(text), true);
        } catch (const JsonError&) {
            return nullptr;
        }
    }

    /// `value` is a default T unless the text gave one.
    template <class T>
    static bool TryParse(std::string_view text, T& value, bool log = false) {
        value = GetDefaultValue<T>();
        try {
            if (const std::optional<JsonNode> tree = Parse(text))
                value = json::Read<T>(*tree, false);
            return !text.empty();
        } catch (const JsonError& error) {
            if (log)
                LogParseFailure(error);
            return false;
        }
    }

    template <class T>
    static JsonNode GetNodeFromValue(const T& value) {
        return json::Write(value);
    }

    template <class T>
    static std::shared_ptr<T> GetValueFromNode(const std::optional<JsonNode>& node, bool skipErrors) {
        return node ? json::Read<std::shared_ptr<T>>(*node, skipErrors) : nullptr;
    }

    /// Empty when the node cannot be read and errors are skipped.
    template <class T>
    static std::optional<T> TryGetValueFromNode(const JsonNode& node, bool skipErrors) {
        return json::TryRead<T>(node, skipErrors);
    }

    template <class T>
    static T GetDefaultValue() {
        return T{};
    }

    /// Reads the stored form, or else one of the usual forms of a date with or without a time.
    static DateTime ParseDateTime(std::string_view text);

    /// The same JSON laid out over several lines.
    static std::string Format(std::string_view text);

private:
    static void LogParseFailure(const JsonError& error);
};

} // namespace qv::Fenwix
