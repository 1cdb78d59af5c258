/*
 * Reads lenient JSON into a tree and writes trees back as text. Reader goes through the text once,
 * gathering a scalar in m_token and the name before a colon in m_name, and keeps unfinished arrays
 * and objects on a stack. A comma or closing bracket hands the scalar to the innermost open node,
 * and a closed node goes to its parent or becomes the root. Writing is one recursive walk for both
 * layouts.
 */
#include "framework/json/JsonNode.h"

#include "platform/core/Text.h"

#include <charconv>
#include <utility>

namespace qv::Fenwix {
namespace {

// A character of the first text is written as a backslash and the character at the same place in the second.
constexpr std::string_view kEscaped = "\\\"\n\r\t\b\f";
constexpr std::string_view kEscapeLetters = "\\\"nrtbf";

void WriteQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char character : text) {
        const std::size_t escape = kEscaped.find(character);
        if (escape == std::string_view::npos)
            out += character;
        else
            out += {'\\', kEscapeLetters[escape]};
    }
    out += '"';
}

class Reader {
public:
    explicit Reader(std::string_view text) : m_rest(text) {}

    std::optional<JsonNode> Read() {
        while (!m_rest.empty()) {
            switch (const char character = Take()) {
            case '{': Open(JsonNode::Object()); break;
            case '[': Open(JsonNode::Array()); break;
            case '}':
            case ']': Close(); break;
            // What was gathered so far turns out to be a name. In {"a":"1"} the a moves to m_name
            // here, the 1 is gathered next, and the closing bracket stores it under a.
            case ':': m_name = std::exchange(m_token, {}); break;
            case ',': EndScalar(); break;
            case '"': ReadQuoted(); break;
            case '\\': ReadEscape(); break;
            // Blanks outside quotes are dropped, even inside a bare scalar, so a b reads as ab.
            case ' ':
            case '\t':
            case '\r':
            case '\n': break;
            default: m_token += character;
            }
        }
        if (!m_open.empty())
            throw JsonError("JSON Parse: Missing closing bracket");
        return std::move(m_root);
    }

private:
    struct OpenNode {
        std::string name;
        JsonNode node;
    };

    char Take() {
        const char character = m_rest.front();
        m_rest.remove_prefix(1);
        return character;
    }

    void Open(JsonNode node) {
        // Checked before the push, so 64 nodes may be open and the 65th throws.
        if (m_open.size() == JsonNode::kMaxDepth)
            throw JsonError("JSON Parse: Nested too deeply");
        // The name waits on the stack with its node, because the children use m_name for their own
        // names.
        m_open.push_back({std::exchange(m_name, {}), std::move(node)});
        m_token.clear();
    }

    void Close() {
        if (m_open.empty())
            throw JsonError("JSON Parse: Too many closing brackets");
        // The last scalar has no comma after it, so it must be added before its node leaves the
        // stack.
        EndScalar();
        OpenNode closed = std::move(m_open.back());
        m_open.pop_back();
        // Reading goes on after the outermost node, and a further one at the top would replace
        // this root.
        if (m_open.empty())
            m_root = std::move(closed.node);
        else
            AddToOpenNode(closed.name, std::move(closed.node));
    }

    void EndScalar() {
        // The token is empty after a nested node, so the comma in [[],1] adds nothing. A scalar
        // outside all brackets is dropped.
        if (!m_token.empty() && !m_open.empty())
            AddToOpenNode(m_name, JsonNode::Value(m_token));
        m_name.clear();
        m_token.clear();
    }

    void AddToOpenNode(std::string_view name, JsonNode child) {
        JsonNode& parent = m_open.back().node;
        if (parent.IsArray())
            parent.Append(std::move(child));
        else
            parent.Set(name, std::move(child));
    }

    void ReadQuoted() {
        while (!m_rest.empty()) {
            const char character = Take();
            if (character == '"')
                return;
            if (character == '\\')
                ReadEscape();
            else
                m_token += character;
        }
        throw JsonError("JSON Parse: Quotation marks seems to be messed up.");
    }

    void ReadEscape() {
        // A backslash at the very end adds nothing; inside quotes, ReadQuoted then throws for the
        // missing quote.
        if (m_rest.empty())
            return;
        const char letter = Take();
        // The table is used backwards: n is at index 2, where kEscaped has the line feed. A letter
        // that is not in it stands for itself, so an escaped slash gives a slash.
        const std::size_t escape = kEscapeLetters.find(letter);
        if (letter == 'u')
            text::Append(m_token, ReadCodePoint());
        else
            m_token += escape == std::string_view::npos ? letter : kEscaped[escape];
    }

    /// Joins a surrogate pair; half a pair becomes the replacement character.
    char32_t ReadCodePoint() {
        const char32_t first = ReadHexUnit();
        if (first < 0xD800 || first > 0xDFFF)
            return first;
        if (first < 0xDC00 && m_rest.starts_with("\\u")) {
            const std::string_view beforeSecond = m_rest;
            m_rest.remove_prefix(2);
            const char32_t second = ReadHexUnit();
            // For D83D and DE00 this gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            if (second >= 0xDC00 && second <= 0xDFFF)
                return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
            // Steps back so that the second escape is read again on its own: D83D followed by 0041
            // gives the replacement character and then A.
            m_rest = beforeSecond;
        }
        return text::kReplacement;
    }

    char32_t ReadHexUnit() {
        constexpr std::size_t kDigits = 4;
        unsigned unit = 0;
        const char* begin = m_rest.data();
        // The length is tested first, so the parse never runs past the text. Parsing stops at the
        // first character that is no hex digit, so reaching the end proves that all four were.
        if (m_rest.size() < kDigits || std::from_chars(begin, begin + kDigits, unit, 16).ptr != begin + kDigits)
            throw JsonError("JSON Parse: Bad character code");
        m_rest.remove_prefix(kDigits);
        return unit;
    }

    std::string_view m_rest;
    std::string m_name;
    std::string m_token;
    std::vector<OpenNode> m_open;
    std::optional<JsonNode> m_root;
};

} // namespace

JsonNode JsonNode::Value(std::string text) {
    JsonNode node(Kind::Value);
    node.m_text = std::move(text);
    return node;
}

std::optional<JsonNode> JsonNode::Parse(std::string_view text) {
    return Reader(text).Read();
}

const JsonNode* JsonNode::Find(std::string_view name) const {
    // The index holds positions, not pointers, because m_children moves its nodes as it grows. The
    // pointer returned is therefore good only until the node is changed.
    const auto found = m_indexByName.find(name);
    return found == m_indexByName.end() ? nullptr : &m_children[found->second];
}

void JsonNode::Append(JsonNode element) {
    m_children.push_back(std::move(element));
}

void JsonNode::Set(std::string_view name, JsonNode member) {
    member.m_name = name;
    // The map copies the name, so the member can still be moved afterwards. Setting a, b and then
    // a again leaves the order a, b with the new a in front.
    const auto [place, isNew] = m_indexByName.try_emplace(member.m_name, m_children.size());
    if (isNew)
        m_children.push_back(std::move(member));
    else
        m_children[place->second] = std::move(member);
}

std::string JsonNode::ToString() const {
    std::string text;
    Write(text, std::nullopt);
    return text;
}

std::string JsonNode::ToIndentedString() const {
    std::string text;
    Write(text, 0);
    return text;
}

void JsonNode::Write(std::string& out, std::optional<std::size_t> indent) const {
    if (IsValue())
        return WriteQuoted(out, m_text);

    // No indent means one line, and that choice passes down to every child.
    const auto childIndent = indent ? std::optional(*indent + 4) : std::nullopt;
    // On one line, arrays have a blank inside each bracket and objects do not: [ "1", "2" ] but
    // {"a":"1", "b":"2"}. An empty array gets both blanks.
    const auto space = [&out](std::optional<std::size_t> width, bool blankOnOneLine) {
        if (width)
            out.append(1, '\n').append(*width, ' ');
        else if (blankOnOneLine)
            out += ' ';
    };

    out += IsArray() ? '[' : '{';
    space(childIndent, IsArray());
    for (const JsonNode& child : m_children) {
        if (&child != &m_children.front()) {
            out += ',';
            space(childIndent, true);
        }
        if (IsObject()) {
            WriteQuoted(out, child.m_name);
            out += ':';
        }
        child.Write(out, childIndent);
    }
    // Uses this node's own indent, not the children's, so the closing bracket lines up with the
    // line that opened it.
    space(indent, IsArray());
    out += IsArray() ? ']' : '}';
}

} // namespace qv::Fenwix
