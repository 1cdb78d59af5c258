#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv::Fenwix {

/// A JSON text that cannot be read, or a tree that does not fit the type asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON tree in which every scalar is a text. Objects keep their members in the order of insertion.
class JsonNode {
public:
    /// Deeper nesting is an error: everything that walks a tree is recursive.
    static constexpr std::size_t kMaxDepth = 64;

    static JsonNode Value(std::string text);
    static JsonNode Array() { return JsonNode(Kind::Array); }
    static JsonNode Object() { return JsonNode(Kind::Object); }

    /// A lenient reader: quotes around scalars are optional and empty scalars are dropped. A text without an object
    /// or array at its top gives no tree. Throws `JsonError`.
    static std::optional<JsonNode> Parse(std::string_view text);

    bool IsValue() const { return m_kind == Kind::Value; }
    bool IsArray() const { return m_kind == Kind::Array; }
    bool IsObject() const { return m_kind == Kind::Object; }

    /// Empty for arrays and objects.
    const std::string& Text() const { return m_text; }
    /// The node's name in its parent object.
    const std::string& Name() const { return m_name; }
    const std::vector<JsonNode>& Children() const { return m_children; }
    const JsonNode* Find(std::string_view name) const;

    /// Adds an element to an array.
    void Append(JsonNode element);
    /// Adds a member to an object, or replaces the one of that name in its place.
    void Set(std::string_view name, JsonNode member);

    /// The stored form, on one line with every scalar quoted. Saved profiles depend on it.
    std::string ToString() const;
    /// The same with a line per member and element.
    std::string ToIndentedString() const;

private:
    enum class Kind { Value, Array, Object };

    explicit JsonNode(Kind kind) : m_kind(kind) {}
    void Write(std::string& out, std::optional<std::size_t> indent) const;

    Kind m_kind;
    std::string m_name;
    std::string m_text;
    std::vector<JsonNode> m_children;
    std::map<std::string, std::size_t, std::less<>> m_indexByName;
};

} // namespace qv::Fenwix
