/*
 * Builds the XML tree of a level description, then returns it as text or saves it. ToXml and Save
 * both start from ToElement, so they put out the same tree. ToElement hands each object to
 * AddObject, which hands each property to AddProperty. ValueWriter fills an element according to
 * the type of the value, for positions, rotations and brothers as well as for properties.
 */
#include "protocol/world/IScene.h"

#include "platform/services/Xml.h"

namespace qv::MMO::Common::World {
namespace {

std::string FlagText(bool flag) {
    return flag ? "true" : "false";
}

/// Writes a value into the element that stands for it.
struct ValueWriter {
    // Shares the reference's form, with -1 as the id of no object.
    void operator()(std::monostate) const { (*this)(SceneObjectId{-1}); }
    void operator()(SceneObjectId reference) const { element.SetInt("id", reference.id); }
    void operator()(int32_t number) const { element.text = std::to_string(number); }
    void operator()(float number) const { element.text = XmlElement::FloatText(number); }
    void operator()(bool flag) const { element.text = FlagText(flag); }
    void operator()(const std::string& text) const { element.text = text; }
    // One child element for each id; an empty list leaves the element without children.
    void operator()(const std::vector<int32_t>& ids) const {
        for (const int32_t id : ids)
            element.Add("int", std::to_string(id));
    }
    // Takes the types that have named members and writes each member as an attribute.
    void operator()(const HasMembers auto& vector) const {
        ForEachMember(vector, [&](std::string_view axis, float value) { element.SetFloat(std::string(axis), value); });
    }

    // Held by reference, so a writer must not outlive its element; the ones here last for a single
    // expression.
    XmlElement& element;
};

void AddProperty(XmlElement& list, const SOPropertyWrapper& property) {
    XmlElement& entry = list.Add("SOPropertyWrapper");
    entry.Add("name", property.name);
    XmlElement& value = entry.Add("value");
    const bool isAbsent = std::holds_alternative<std::monostate>(property.value);
    // An absent value borrows the type name of a reference, to agree with the id of -1 that
    // ValueWriter gives it. The name must not be empty, as its first character decides the prefix:
    // "int" would become "xsd:int", while a name with a capital stays as it is.
    const std::string type(TypeName(isAbsent ? SceneObjectId() : property.value));
    // The types of XML Schema are the ones in lower case.
    value.Set("xsi:type", type.front() >= 'a' ? "xsd:" + type : type);
    std::visit(ValueWriter{value}, property.value);
}

void AddObject(XmlElement& list, const SceneObjectSerializeWrapper& object) {
    XmlElement& entry = list.Add("SceneObjectSerializeWrapper");
    entry.SetInt("id", object.id).Set("type", object.type).SetInt("parentId", object.parentId);
    entry.Set("updatable", FlagText(object.updatable)).Set("enabled", FlagText(object.enabled));
    ValueWriter{entry.Add("pos")}(object.pos);
    ValueWriter{entry.Add("rot")}(object.rot);
    XmlElement& properties = entry.Add("properties");
    for (const SOPropertyWrapper& property : object.properties)
        AddProperty(properties, property);
    ValueWriter{entry.Add("brothers")}(object.brothers);
}

XmlElement ToElement(const SceneSerializeWrapper& scene) {
    XmlElement root{"SceneSerializeWrapper"};
    // Declares the prefixes that AddProperty uses in "xsi:type" and "xsd:"; a namespace-aware
    // parser rejects the document without them.
    root.Set("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    root.Set("xmlns:xsd", "http://www.w3.org/2001/XMLSchema");
    root.Add("name", scene.name);
    root.Add("rulesObjectId", std::to_string(scene.rulesObjectId));
    XmlElement& objects = root.Add("objects");
    for (const SceneObjectSerializeWrapper& object : scene.objects)
        AddObject(objects, object);
    return root;
}

} // namespace

std::string SceneSerializeWrapper::ToXml() const {
    return ToElement(*this).ToDocument();
}

void SceneSerializeWrapper::Save(const std::string& strFileName) const {
    ToElement(*this).Save(strFileName);
}

} // namespace qv::MMO::Common::World
