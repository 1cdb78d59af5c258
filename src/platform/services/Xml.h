#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// An XML document as a plain tree. Numbers and flags have the forms of XML Schema. Whatever is missing, malformed or
/// cannot be written throws Failure. Any thread.
struct XmlElement {
    static XmlElement Parse(std::string_view document);
    static XmlElement Load(const std::filesystem::path& file);
    std::string ToDocument() const;
    /// Creates or replaces the file.
    void Save(const std::filesystem::path& file) const;

    /// The new child; the reference is good until the next one is added.
    XmlElement& Add(std::string childName, std::string childText = {});
    XmlElement& Set(std::string attribute, std::string value);
    XmlElement& SetInt(std::string attribute, int value) { return Set(std::move(attribute), std::to_string(value)); }
    XmlElement& SetFloat(std::string attribute, float value) { return Set(std::move(attribute), FloatText(value)); }

    /// The first child of that name.
    const XmlElement& Child(std::string_view childName) const;
    /// Null when the attribute is not there.
    const std::string* Attribute(std::string_view attribute) const;
    /// 0 when the attribute is not there.
    int Int(std::string_view attribute) const;
    float Float(std::string_view attribute) const;

    /// The shortest text that reads back as the same number.
    static std::string FloatText(float value);

    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
};

} // namespace platform
