#pragma once

#include "gameplay/NetNames.h"
#include "netclient/items/ItemView.h"
#include "platform/scene/Template.h"

#include <span>

namespace qv {

class IMovementController;
class TankView;
namespace Core::Weapon {
class WeaponController;
}
using Core::Weapon::WeaponController;

/// Game keeps the object that shows an item in the item's user-data slot, which holds nothing else.
struct ItemUserData {
    static void Set(Net::Item& item, SceneObject* object);
    /// The object that shows `item`, or null.
    static SceneObject* ObjectOf(const Net::Item& item);
};

namespace LevelObjects {

/// Shows one replicated item, from Game's OnItemAdded to its OnItemRemoved.
class ItemView : public Net::Items::ItemView {
public:
    /// The view that shows `item`, or null.
    static ItemView* Of(const Net::Item& item);
    /// The view on the rigid body that `collider` belongs to, or null.
    static ItemView* OnBodyOf(const Collider& collider);

    /// Lets go of the present item first. Null only does that.
    void AttachTo(Net::ItemPtr item);

    /// An avatar's model, once its vehicle is known.
    TankView* View() const { return m_view.Get(); }
    float FlyHeigth() const { return m_flyHeigth; }
    void SetFlyHeigth(float height) { m_flyHeigth = height; }
    float DamageMult() const { return m_damageMult; }
    void SetDamageMult(float factor) { m_damageMult = factor; }
    float MoveSpeed() const { return m_moveSpeed; }
    void SetMoveSpeed(float speed) { m_moveSpeed = speed; }

    /// Seconds that the object lives on after its item has gone.
    virtual float DestroyDelay() const { return 0; }
    virtual IMovementController* MovementCtrl() { return nullptr; }
    /// By slot; an entry may be empty.
    virtual std::span<const Handle<WeaponController>> WeaponControllers() const { return {}; }
    virtual void SetParachuteMode(bool enable);
    virtual void HideFromRadar(bool /*hide*/) {}
    /// The view of a bullet that this avatar fired has appeared.
    virtual void OnCastBullet(const Net::Items::Bullet&) {}

    /// Optional; shown in parachute mode.
    Handle<SceneObject> m_parachute;
    Signal<> onAttachItem;
    Signal<> onDetachItem;

protected:
    virtual void OnAddInteractor(Net::Item& item, int interactorId, int instanceId);
    virtual void OnRemoveInteractor(Net::Item& item, int instanceId);
    virtual void OnAttachItem() {}
    virtual void OnDetachItem() {}
    virtual void OnCollision(const Collision&) {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnEnd() {}

    /// Owns the view's listeners on its item, and ends when the item is detached.
    Tracked* Attachment() const { return m_attachment.get(); }
    /// Has a method of this view hear one of the item's signals until the item is detached.
    template <class Self, class... Args, class... Taken>
    void Listen(Signal<Args...>& signal, void (Self::*method)(Taken...)) {
        signal.Add(Attachment(), [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(args...); });
    }

    Handle<TankView> m_view;

private:
    struct ListenerOwner : Tracked {};

    void WhenStarted() final { OnStart(); }
    void WhenDestroyed() final;
    void WhenCollided(const Collision& collision) final { OnCollision(collision); }

    Pooled<ListenerOwner> m_attachment;
    float m_flyHeigth = 0;
    float m_damageMult = 0;
    float m_moveSpeed = 0;
};

} // namespace LevelObjects
} // namespace qv
