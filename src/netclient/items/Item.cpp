/*
 * Applies what the server reports to an item and tells its listeners. Each update stores the new
 * value before raising its signal, so a listener can read the item itself. Properties arrive
 * either as a whole table or as single changes, and both pass the same revision check.
 */
#include "netclient/items/Item.h"

#include "netclient/game/GameOperations.h"
#include "netclient/game/NetGame.h"
#include "platform/core/Log.h"
#include "protocol/world/SceneVocabulary.h"

namespace qv::MMO::Client {

namespace ItemPropertiesName = Common::ItemPropertiesName;

Item::Item(int id, EItemType type, NetGame& game) : m_game(game), m_id(id), m_type(type) {}

NetGame& Item::Game() const {
    return *m_game;
}

int Item::IntProperty(const std::string& key, int missing) const {
    const int* value = FindProperty<int>(m_properties, key);
    return value ? *value : missing;
}

int Item::Team() const {
    return IntProperty(Common::World::Rules::CTF::Property_ItemTeam, -1);
}

std::string Item::Name() const {
    return TextProperty(m_properties, ItemPropertiesName::Name);
}

int Item::Xp() const {
    return IntProperty(ItemPropertiesName::Xp);
}

int Item::AttackSpeed() const {
    return IntProperty("attack_cd", 1000);
}

// Presence of an int is what counts in these three flags, so a value of 0 still means yes.
bool Item::IsAiUser() const {
    return FindProperty<int>(m_properties, ItemPropertiesName::Ai) != nullptr;
}

bool Item::IsServerAiUser() const {
    return FindProperty<int>(m_properties, ItemPropertiesName::ServerAi) != nullptr;
}

bool Item::IsStaticPos() const {
    return FindProperty<int>(m_properties, ItemPropertiesName::StaticPos) != nullptr;
}

// The previous position stays as it was, unlike in Move.
void Item::Teleport(vec3 position, float rotation) {
    m_rotation = rotation;
    m_position = position;
    Teleported.Raise(*this);
}

void Item::Move(const Events::ItemMoved& itemMoved) {
    m_previousPosition = std::exchange(m_position, ToVector(itemMoved.m_position.value()));
    Moved.Raise(*this, itemMoved);
}

// The old state is the caller's word; it is not compared with m_state.
void Item::OnChangeState(EItemStates newState, EItemStates oldState) {
    m_state = newState;
    StateChanged.Raise(newState, oldState);
}

// Revisions are checked only for items that are ours: holding 5, such an item drops a table
// numbered 5 or lower, while others take whatever comes.
void Item::OnSetPropertiesFromSv(Hashtable table, int revision) {
    if (IsOutdated(revision))
        return;
    m_properties = std::move(table);
    m_propertyRevision = revision;
    SetProperty.Raise(*this);
}

// Merges into the table and leaves the held revision alone, so after table 5 two changes numbered
// 6 both apply.
void Item::OnChangePropertiesFromSv(const Hashtable& table, int revision) {
    if (IsOutdated(revision))
        return;
    for (const auto& [key, value] : table) {
        if (IsMine())
            Log::Info("Prop: {} = {}", key, PropertyText(value));
        m_properties[key] = value;
        // Raised key by key: a listener may still see old values for keys later in the same
        // change.
        PropertyChanged.Raise(*this, key, value);
    }
}

void Item::GetProperties() const {
    Client::GetProperties::SendRequest(Game(), *this);
}

void Item::SetInterestAreaViewDistance(std::vector<float> enter, std::vector<float> exit) {
    m_viewDistanceEnter = std::move(enter);
    m_viewDistanceExit = std::move(exit);
}

} // namespace qv::MMO::Client
