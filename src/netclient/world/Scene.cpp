/*
 * Routes the server's reports to the level's objects by id. WhenStarted walks the tree below the
 * root and fills the registry that FindObject reads, then offers the scene to the NetGame.
 * Interactors go to avatars instead, and a map from instance id to avatar remembers where each one
 * was attached. ToSerialize works the other way, describing the level for a server.
 */
#include "netclient/world/Scene.h"

#include "netclient/game/NetGame.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "protocol/values/NotImplemented.h"

namespace qv::MMO::Client::World {

using Common::World::SceneSerializeWrapper;
using Objects::SceneObjectWrapper;

std::string Scene::Name() const {
    return Scenes::CurrentName();
}

void Scene::WhenStarted() {
    // The clock and the registry are ready before the game gets the scene, since the initial
    // window and the lookups depend on them.
    m_fSceneStartTime = Time::Now();
    RegisterChildren(Object());
    if (NetGame* game = NetGame::Instance())
        game->SetActiveScene(*this);
}

void Scene::RegisterChildren(const SceneObject& parent) {
    for (const SceneObject* child : parent.Children()) {
        // A parent is added before its children, so when both carry the same id the child stays
        // registered.
        if (auto* object = child->Get<SceneObjectWrapper>())
            AddObject(*object);
        RegisterChildren(*child);
    }
}

void Scene::AddObject(SceneObjectWrapper& object) {
    if (const int id = object.Id(); id != SceneObjectWrapper::kNoId)
        m_arObjects[id] = object;
}

SceneObjectWrapper* Scene::FindObject(int id) const {
    const auto* object = m_arObjects.Find(id);
    return object ? object->Get() : nullptr;
}

void Scene::OnReplicationEvent(const Events::SceneObjectReplication& record) {
    // A compound record has no id, and its property set cannot hold a table for each object.
    if (record.m_id != SceneObjectWrapper::kNoId)
        ReplicateObject(record.m_id, FiniteTable(record.m_properties));
}

void Scene::ReplicateObject(int id, const Hashtable& table) {
    SceneObjectWrapper* object = FindObject(id);
    if (!object)
        return;
    // Set around all the assignments so that property handlers can tell initial state from a later
    // change. With a start at 100, a record at 104.9 is flagged and one at 106 is not.
    object->SetInReplication(Time::Now() - m_fSceneStartTime < kInitialWindow);
    for (const auto& [name, value] : table)
        object->SetProperty(name, value);
    object->SetInReplication(false);
}

// Events are not flagged as replication, so a Destroyable's death effect can play even in the
// first seconds.
void Scene::OnSceneObjectEvent(const Events::SceneObjectEvent& record) {
    if (SceneObjectWrapper* object = FindObject(record.m_id))
        object->HandleEvent(record.m_eventId, FiniteTable(record.m_params));
}

void Scene::OnCreateInteractor(const Events::CreateInteractor& record) {
    for (const int avatarId : Present(record.m_objects, "avatars")) {
        const ItemPtr avatar = NetGame::Instance()->TryGetItem(EItemType::Avatar, avatarId);
        // The avatar is tested first, so an unknown one does not use up the instance id. Of
        // several known avatars the first takes it, and emplace fails for the rest.
        if (avatar && m_arInteractor2Item.emplace(record.m_instanceId, avatar).second)
            avatar->AddInteractor.Raise(*avatar, record.m_interactorId, record.m_instanceId);
    }
}

void Scene::OnDestroyInteractor(const Events::DestroyInteractor& record) {
    const auto* attached = ValueAt(m_arInteractor2Item, record.m_instanceId);
    if (const ItemPtr avatar = attached ? attached->lock() : nullptr)
        avatar->RemoveInteractor.Raise(*avatar, record.m_instanceId);
}

void Scene::OnSpawnLocalPlayer(Item& avatar) {
    for (const auto& [id, object] : m_arObjects)
        if (object)
            object->OnSpawnLocalPlayer(avatar);
}

std::optional<SceneSerializeWrapper> Scene::ToSerialize() {
    if (!m_rules) {
        Log::Error("Cant find rules object!");
        return std::nullopt;
    }

    const auto objects = Object().GetAllInChildren<SceneObjectWrapper>(SceneObject::Search::All);
    // Every id is rebuilt before any is read, so that rulesObjectId and the descriptions agree.
    for (SceneObjectWrapper* object : objects)
        object->RebuildId();

    SceneSerializeWrapper described;
    described.name = Name();
    described.rulesObjectId = m_rules->Id();
    for (const SceneObjectWrapper* object : objects)
        described.objects.push_back(object->ToSerialize());
    return described;
}

bool Scene::Save(const std::string& fileName) {
    const auto described = ToSerialize();
    if (described)
        described->Save(fileName);
    return described.has_value();
}

bool Scene::Load(const std::string&) {
    throw Common::NotImplementedError();
}

void Scene::FromSerialize(const SceneSerializeWrapper&) {
    throw Common::NotImplementedError();
}

} // namespace qv::MMO::Client::World
