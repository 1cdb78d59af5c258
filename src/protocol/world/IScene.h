#pragma once

#include "protocol/values/PropertyValue.h"

#include <optional>

// A level as client and servers both see it, and its description file.
namespace qv::MMO::Common::World {

struct SOPropertyWrapper {
    std::string name;
    PropertyValue value;
};

struct SceneObjectSerializeWrapper {
    int32_t id = 0;
    std::string type;
    Vec3 pos;
    Vec3 rot;             ///< Euler angles.
    int32_t parentId = 0; ///< -1 for none.
    bool updatable = false;
    bool enabled = false;
    std::vector<SOPropertyWrapper> properties;
    std::vector<int32_t> brothers; ///< The other scene objects on the same engine object.
};

struct SceneSerializeWrapper {
    /// The description as an XML document. A property without a value is written as a reference to no object.
    std::string ToXml() const;
    /// Creates or replaces the file. Throws std::runtime_error when it cannot be written.
    void Save(const std::string& strFileName) const;

    std::string name;
    int32_t rulesObjectId = 0;
    std::vector<SceneObjectSerializeWrapper> objects;
};

class ISceneObject {
public:
    virtual ~ISceneObject() = default;
    virtual std::string Type() const = 0;
    virtual int Id() const = 0;
    virtual Vec3 Pos() const = 0;
    virtual Vec3 RotEuler() const = 0;
    virtual ISceneObject* Parent() const = 0;
    virtual bool Updatable() const = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void Init(const Hashtable& properties) = 0;
    virtual void OnUpdate() = 0;
    virtual bool IsHaveProperty(const std::string& strName) const = 0;
    virtual bool SetProperty(const std::string& strName, const PropertyValue& val) = 0;
    virtual PropertyValue GetProperty(const std::string& strName) const = 0;
    virtual SceneObjectSerializeWrapper ToSerialize() const = 0;
    virtual void FromSerialize(const SceneObjectSerializeWrapper& wrapper) = 0;
};

class ISceneRules {
public:
    virtual ~ISceneRules() = default;
    virtual void OnRulesPropertyChanged(const std::string& strName, const PropertyValue& property) = 0;
};

class IScene {
public:
    virtual ~IScene() = default;
    virtual std::string Name() const = 0;
    virtual std::vector<ISceneObject*> Objects() const = 0;
    virtual ISceneRules* Rules() const = 0;
    virtual bool Load(const std::string& strFileName) = 0;
    virtual void Update() = 0;
    /// None for a level without rules.
    virtual std::optional<SceneSerializeWrapper> ToSerialize() = 0;
    virtual void FromSerialize(const SceneSerializeWrapper& wrapper) = 0;
};

} // namespace qv::MMO::Common::World
