#pragma once

#include "netclient/game/WireValues.h"
#include "platform/core/Signal.h"
#include "protocol/events/GameEvents.h"

#include <memory>

namespace qv::MMO::Client {

class NetGame;
class Item;
using ItemPtr = std::shared_ptr<Item>;

/// The client's copy of one thing that the game server simulates. The event dispatch updates it, and views listen to
/// its signals. NetGame's cache shares it with those views. Main thread only.
class Item : public Tracked, public std::enable_shared_from_this<Item> {
public:
    virtual ~Item() = default;

    NetGame& Game() const;
    int Id() const { return m_id; }
    EItemType Type() const { return m_type; }
    /// The local avatar, or something that it fired or owns.
    virtual bool IsMine() const = 0;
    virtual void SetIsMine(bool mine) = 0;

    /// Only the server writes the table. A value of another type than the reader's counts as missing.
    const Hashtable& Property() const { return m_properties; }
    int IntProperty(const std::string& key, int missing = 0) const;
    /// -1 without one.
    virtual int Team() const;
    std::string Name() const;
    int Xp() const;
    /// The reload time in thousandths of the weapon's own.
    int AttackSpeed() const;
    /// A bot that the clients drive.
    bool IsAiUser() const;
    bool IsServerAiUser() const;
    bool IsStaticPos() const;
    /// Of the last whole table; -1 before the first.
    int PropertyRevision() const { return m_propertyRevision; }
    void SetPropertyRevision(int revision) { m_propertyRevision = revision; }

    vec3 Position() const { return m_position; }
    void SetPosition(vec3 position) { m_position = position; }
    /// The heading of the last teleport; moves leave it alone.
    float Rotation() const { return m_rotation; }
    void SetRotation(float rotation) { m_rotation = rotation; }
    vec3 PreviousPosition() const { return m_previousPosition; }
    void SetPreviousPosition(vec3 position) { m_previousPosition = position; }
    void ResetPreviousPosition() { m_previousPosition = {}; }
    float PreviousRotation() const { return m_previousRotation; }
    void SetPreviousRotation(float rotation) { m_previousRotation = rotation; }
    EItemStates State() const { return m_state; }
    void SetState(EItemStates state) { m_state = state; }
    bool IsDestroyed() const { return m_destroyed; }
    void SetIsDestroyed(bool destroyed) { m_destroyed = destroyed; }
    const std::string& Text() const { return m_text; }
    virtual void SetText(std::string text) { m_text = std::move(text); }
    /// The game layer's slot for the object that shows the item; it must not own the item.
    const Handle<Tracked>& UserData() const { return m_userData; }
    void SetUserData(Handle<Tracked> data) { m_userData = data; }

    // What the server reports.
    void Teleport(vec3 position, float rotation);
    /// The record must carry a position.
    void Move(const Events::ItemMoved& itemMoved);
    void LookTo(vec3 point) { LookingTo.Raise(*this, point); }
    virtual void OnChangeState(EItemStates newState, EItemStates oldState);
    void OnSetPropertiesFromSv(Hashtable table, int revision);
    void OnChangePropertiesFromSv(const Hashtable& table, int revision);
    void OnItemSynchPos(const Events::ItemSynchPos& record) const { onItemSynchPos.Raise(record); }
    virtual void ChangeWeaponInSlot(const Events::ItemChangeWeaponInSlot&) {}
    virtual void ChangeWeaponState(const Events::ItemWeaponChangeState&) {}
    void Destroy() { OnDestroy.Raise(*this); }

    // What the client asks for. Only the local avatar sends the last three.
    void GetProperties() const;
    void GetInitialProperties() const { GetProperties(); }
    virtual bool RequestMove(float /*movePower*/, float /*rotatePower*/, vec3 /*position*/) { return false; }
    virtual bool RequestLookToPoint(vec3 /*point*/) { return false; }
    virtual bool RequestJump() { return false; }

    // The server alone decides which items a client sees, so the client keeps no interest areas.
    bool IsVisible() const { return false; }
    bool AddSubscribedInterestArea(int /*cameraId*/) { return true; }
    bool AddVisibleInterestArea(int /*cameraId*/) { return true; }
    bool RemoveSubscribedInterestArea(int /*cameraId*/) { return true; }
    bool RemoveVisibleInterestArea(int /*cameraId*/) { return true; }
    void MakeVisibleToSubscribedInterestAreas() {}
    void OnMoved(const Events::ItemMoved&) {}
    bool InterestAreaAttached() const { return m_interestAreaAttached; }
    virtual void SetInterestAreaAttached(bool attached) { m_interestAreaAttached = attached; }
    const std::vector<float>& ViewDistanceEnter() const { return m_viewDistanceEnter; }
    const std::vector<float>& ViewDistanceExit() const { return m_viewDistanceExit; }
    virtual void SetInterestAreaViewDistance(std::vector<float> enter, std::vector<float> exit);

    Signal<Item&, const Events::ItemMoved&> Moved;
    Signal<Item&> Teleported;
    Signal<Item&, vec3> LookingTo;
    /// The new state, then the old one.
    Signal<EItemStates, EItemStates> StateChanged;
    /// The whole table was replaced.
    Signal<Item&> SetProperty;
    Signal<Item&, bool> VisibilityChanged;
    /// Once for each key of a change.
    Signal<Item&, const std::string&, const PropertyValue&> PropertyChanged;
    /// The interactor's row id, then its instance id.
    Signal<Item&, int, int> AddInteractor;
    /// The instance id.
    Signal<Item&, int> RemoveInteractor;
    /// It left the cache.
    Signal<Item&> OnDestroy;
    Signal<const std::string&> OnShowEmoji;
    Signal<const Events::ItemSynchPos&> onItemSynchPos;
    Signal<> onJump;

protected:
    Item(int id, EItemType type, NetGame& game);

private:
    bool IsOutdated(int revision) const { return IsMine() && m_propertyRevision >= revision; }

    Handle<NetGame> m_game;
    int m_id;
    EItemType m_type;
    vec3 m_position;
    vec3 m_previousPosition;
    float m_rotation = 0;
    float m_previousRotation = 0;
    EItemStates m_state = EItemStates::Idle;
    int m_propertyRevision = -1;
    Hashtable m_properties;
    Handle<Tracked> m_userData;
    std::string m_text;
    std::vector<float> m_viewDistanceEnter;
    std::vector<float> m_viewDistanceExit;
    bool m_interestAreaAttached = false;
    bool m_destroyed = false;
};

} // namespace qv::MMO::Client
