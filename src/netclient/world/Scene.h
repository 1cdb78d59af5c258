#pragma once

#include "netclient/world/SceneRules.h"

#include <unordered_map>

namespace qv::MMO::Client::World {

/// The registry of a level's scene objects, on the level's root object. At its start it registers the objects below
/// it, active or not, and then itself with the current NetGame. Objects made later are not registered.
class Scene final : public Component, public Common::World::IScene {
public:
    /// For this long after the start, what the server replicates is the level's initial state.
    static constexpr float kInitialWindow = 5.0f;

    std::string Name() const override;
    /// Always empty.
    std::vector<Common::World::ISceneObject*> Objects() const override { return {}; }
    Common::World::ISceneRules* Rules() const override { return RulesImpl(); }
    Rules::SceneRules* RulesImpl() const { return m_rules.Get(); }
    void Update() override {}

    /// Replaces an object with the same id, and ignores one without an id.
    void AddObject(Objects::SceneObjectWrapper& object);

    // What the server reports. An unknown id is ignored.
    void OnReplicationEvent(const Events::SceneObjectReplication& record);
    void ReplicateObject(int id, const Hashtable& table);
    void OnSceneObjectEvent(const Events::SceneObjectEvent& record);
    void OnCreateInteractor(const Events::CreateInteractor& record);
    void OnDestroyInteractor(const Events::DestroyInteractor& record);
    void OnSpawnLocalPlayer(Item& avatar);

    /// The description from which a server learns the level; none without rules. Gives every object a new id.
    std::optional<Common::World::SceneSerializeWrapper> ToSerialize() override;
    /// Writes that description as XML. False without rules; throws when the file cannot be written.
    bool Save(const std::string& fileName);
    // The client reads no descriptions: these throw NotImplementedError.
    bool Load(const std::string& fileName) override;
    void FromSerialize(const Common::World::SceneSerializeWrapper& wrapper) override;

    Handle<Rules::SceneRules> m_rules;
    QV_REQUIRED(m_rules)

private:
    void WhenStarted() override;
    void RegisterChildren(const SceneObject& parent);
    Objects::SceneObjectWrapper* FindObject(int id) const;

    Dictionary<int, Handle<Objects::SceneObjectWrapper>> m_arObjects;
    /// Never shrinks, so an instance id attaches once only.
    std::unordered_map<int, std::weak_ptr<Item>> m_arInteractor2Item;
    float m_fSceneStartTime = 0;
};

} // namespace qv::MMO::Client::World
