/*
 * Turns XML text into a tree of XmlElement values and back, with pugixml doing the parsing and
 * escaping. Reading goes through RootOf, which checks the parse result, and FromNode, which copies
 * names and values, so the tree outlives the pugixml document. Writing takes the opposite way
 * through AppendTo into a fresh document. The typed getters convert attribute text on demand
 * through NumberOf, which also accepts the forms that FloatText writes.
 */
#include "platform/services/Xml.h"

#include "platform/core/Failure.h"
#include "platform/core/Text.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

constexpr int kMaxDepth = 64;

XmlElement FromNode(pugi::xml_node node, int depth) {
    // The root has depth 0, so 65 levels pass and the next one throws. This bounds the recursion,
    // whatever the input.
    if (depth > kMaxDepth)
        throw Failure("The XML document is nested too deeply");
    // child_value() gives the first run of text. Where child elements split the text, the later
    // runs are dropped.
    XmlElement element{node.name(), node.child_value()};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.Set(attribute.name(), attribute.value());
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(FromNode(child, depth + 1));
    }
    return element;
}

// `document` is already filled here, although callers name it before the load call: arguments are
// evaluated before the body runs.
XmlElement RootOf(const pugi::xml_document& document, const pugi::xml_parse_result& result, std::string_view source) {
    if (!result)
        throw Failure(fmt::format("Cannot read {}: {}", source, result.description()));
    return FromNode(document.document_element(), 0);
}

void AppendTo(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes)
        node.append_attribute(name.c_str()).set_value(value.c_str());
    if (!element.text.empty())
        node.text().set(element.text.c_str());
    for (const XmlElement& child : element.children)
        AppendTo(node, child);
}

template <class T>
T NumberOf(const XmlElement& element, std::string_view attribute) {
    const std::string* value = element.Attribute(attribute);
    if (!value)
        return 0;
    // from_chars takes neither leading blanks nor a plus sign, so both go first: " +5 " gives 5.
    std::string_view digits = text::Trimmed(*value);
    digits.remove_prefix(digits.starts_with('+') ? 1 : 0);
    T number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be used up: "12px" stops early, an empty value has no digits and
    // 3000000000 does not fit an int. All three throw, while an absent attribute gave 0 above.
    if (error != std::errc() || end != digits.data() + digits.size())
        throw Failure(fmt::format("The attribute {} of <{}> is not a number", attribute, element.name));
    return number;
}

} // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    return RootOf(parsed, parsed.load_buffer(document.data(), document.size()), "the XML document");
}

XmlElement XmlElement::Load(const std::filesystem::path& file) {
    pugi::xml_document parsed;
    return RootOf(parsed, parsed.load_file(file.c_str()), file.string());
}

std::string XmlElement::ToDocument() const {
    pugi::xml_document document;
    AppendTo(document, *this);
    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

void XmlElement::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    out << ToDocument();
    // Closing flushes what is still buffered, so a full disk shows in the check below, as does a
    // file that could not be opened.
    out.close();
    if (!out)
        throw Failure("Cannot write " + file.string());
}

XmlElement& XmlElement::Add(std::string childName, std::string childText) {
    children.push_back({std::move(childName), std::move(childText)});
    return children.back();
}

XmlElement& XmlElement::Set(std::string attribute, std::string value) {
    attributes.emplace_back(std::move(attribute), std::move(value));
    return *this;
}

const XmlElement& XmlElement::Child(std::string_view childName) const {
    for (const XmlElement& child : children) {
        if (child.name == childName)
            return child;
    }
    throw Failure(fmt::format("<{}> has no <{}>", name, childName));
}

// The pointer leads into `attributes` and is good until that list changes.
const std::string* XmlElement::Attribute(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute)
            return &value;
    }
    return nullptr;
}

int XmlElement::Int(std::string_view attribute) const {
    return NumberOf<int>(*this, attribute);
}

float XmlElement::Float(std::string_view attribute) const {
    return NumberOf<float>(*this, attribute);
}

std::string XmlElement::FloatText(float value) {
    // fmt would write "nan" and "inf", which are not the spellings of XML Schema.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    return fmt::format("{}", value);
}

} // namespace platform
