/*
 * Ties a scene object to the network item it shows. The item's user-data slot leads from the item
 * to the object, and Item() leads from the view back to the item. AttachTo begins and ends the
 * tie; while it lasts, the item's interactor signals add and remove child objects under the view.
 */
#include "gameplay/battle/ItemView.h"

#include "gameplay/avatars/Movement.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/battle/InteractorView.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace qv {

void ItemUserData::Set(Net::Item& item, SceneObject* object) {
    item.SetUserData(object);
}

SceneObject* ItemUserData::ObjectOf(const Net::Item& item) {
    // Only Set writes the slot, so what it holds is a scene object.
    return static_cast<SceneObject*>(item.UserData().Get());
}

namespace LevelObjects {

ItemView* ItemView::Of(const Net::Item& item) {
    const SceneObject* object = ItemUserData::ObjectOf(item);
    return object ? object->Get<ItemView>() : nullptr;
}

ItemView* ItemView::OnBodyOf(const Collider& collider) {
    const RigidBody* body = collider.AttachedBody();
    return body ? body->Object().Get<ItemView>() : nullptr;
}

void ItemView::AttachTo(Net::ItemPtr item) {
    if (Item()) {
        // The listeners end first, so no interactor signal reaches a view that is letting go.
        // Item() still gives the old item to OnDetachItem and to whoever hears onDetachItem.
        m_attachment.reset();
        OnDetachItem();
        onDetachItem.Raise();
    }
    SetItem(std::move(item));
    if (!Item())
        return;
    m_attachment = MakePooled<ListenerOwner>();
    OnAttachItem();
    onAttachItem.Raise();
    Listen(Item()->AddInteractor, &ItemView::OnAddInteractor);
    Listen(Item()->RemoveInteractor, &ItemView::OnRemoveInteractor);
}

void ItemView::SetParachuteMode(bool enable) {
    if (IMovementController* movement = MovementCtrl())
        movement->SetParachuteMode(enable);
    if (m_parachute)
        m_parachute->SetActive(enable);
}

void ItemView::OnAddInteractor(Net::Item&, int interactorId, int instanceId) {
    Factory::Instance().InstanceInteractor(interactorId, instanceId, Object());
}

void ItemView::OnRemoveInteractor(Net::Item&, int instanceId) {
    for (SceneObject* child : Object().Children())
        if (const auto* interactor = child->Get<InteractorView>(); interactor && interactor->InstanceId() == instanceId)
            child->Destroy();
}

void ItemView::WhenDestroyed() {
    // OnEnd comes first, so that it still finds the item attached.
    OnEnd();
    AttachTo(nullptr);
}

} // namespace LevelObjects
} // namespace qv
