#pragma once

#include "netclient/game/WireValues.h"
#include "platform/core/Members.h"
#include "platform/scene/Component.h"
#include "protocol/world/IScene.h"
#include "protocol/world/SceneVocabulary.h"

/// Names a kind of scene object and lists its synchronised fields, which the server writes by name and the scene
/// description exports. Write it in the kind's public section.
#define QV_SCENE_OBJECT(Kind, ...)                                                                                     \
    QV_MEMBERS(__VA_ARGS__)                                                                                            \
    std::string Type() const override {                                                                                \
        return #Kind;                                                                                                  \
    }                                                                                                                  \
    std::vector<Field> SynchronisedFields() override {                                                                 \
        return ListFields(*this);                                                                                      \
    }

namespace qv::MMO::Client {
class Item;
}

namespace qv::MMO::Client::World::Objects {

/// The id by which the server knows the scene objects on the same engine object.
class UniqueId : public Component {
public:
    explicit UniqueId(int initialId = 0) : id(initialId) {}

    /// Takes the next of 1, 2, 3...
    void RebuildId();

    int id;
};

/// Base of everything in a level that the game server also simulates. Put it, with a UniqueId, on an object below
/// the level's Scene:
///
///     object.Add<UniqueId>(7);
///     object.Add<PlayerSpawnPoint>().teamId = 1;
class SceneObjectWrapper : public Component, public Common::World::ISceneObject {
public:
    /// The pseudo-property that switches the object on and off.
    static constexpr const char* Prop_Enabled = "$enabled";
    static constexpr int kNoId = -1;

    /// A public field that can be reached by name.
    struct Field {
        std::string_view name;
        std::variant<int*, float*, bool*, std::string*, Common::Vec3*, std::vector<int>*,
                     Common::World::SceneObjectTypes::EActivationRule*, Handle<SceneObjectWrapper>*>
            target;
    };

    /// kNoId without a UniqueId.
    int Id() const override;
    Common::Vec3 Pos() const override { return ToVec3(Object().Position()); }
    Common::Vec3 RotEuler() const override { return ToVec3(Object().Euler()); }
    SceneObjectWrapper* Parent() const override;
    bool Updatable() const override { return !Object().IsStatic(); }
    // These two mean the whole engine object, not this component alone.
    bool Enabled() const override { return Object().IsActiveInScene(); }
    void SetEnabled(bool enabled) override;

    bool IsHaveProperty(const std::string& name) const override;
    /// False for an unknown name. Throws for a value of another type than the field's.
    bool SetProperty(const std::string& name, const PropertyValue& value) override;
    /// Holds nothing for an unknown name.
    PropertyValue GetProperty(const std::string& name) const override;
    /// Set while the level's initial state is applied, which is shown without its effects.
    bool InReplication() const { return m_inReplication; }
    void SetInReplication(bool inReplication) { m_inReplication = inReplication; }

    void Init(const Hashtable& /*properties*/) override {}
    void OnUpdate() override {}
    virtual void OnSpawnLocalPlayer(Item& /*avatar*/) {}
    virtual void HandleEvent(int /*eventId*/, const Hashtable& /*parameters*/) {}

    // For writing a level's description.
    void RebuildId();
    Common::World::SceneObjectSerializeWrapper ToSerialize() const override;
    /// Throws NotImplementedError.
    void FromSerialize(const Common::World::SceneObjectSerializeWrapper& wrapper) override;

protected:
    virtual std::vector<Field> SynchronisedFields() = 0;
    /// The level's own settings that can be written by name too, but are not exported.
    virtual std::vector<Field> LevelFields() { return {}; }
    template <class Kind>
    static std::vector<Field> ListFields(Kind& kind) {
        std::vector<Field> fields;
        ForEachMember(kind, [&](std::string_view name, auto& field) { fields.push_back({name, &field}); });
        return fields;
    }

    virtual void OnObjEnable() {}
    virtual void OnObjDisable() {}
    virtual void OnStart() {}
    virtual void OnPropertyChangedWhithValue(const std::string& /*name*/, const PropertyValue& /*value*/) {}
    virtual void OnPropertyChanged(const std::string& /*name*/) {}
    /// After SetEnabled changed something.
    virtual void OnEnabledChanged() {}

private:
    void WhenStarted() final;
    void WhenEnabled() final { OnObjEnable(); }
    void WhenDisabled() final { OnObjDisable(); }

    std::optional<Field> FindField(std::string_view name) const;

    bool m_inReplication = false;
};

} // namespace qv::MMO::Client::World::Objects
