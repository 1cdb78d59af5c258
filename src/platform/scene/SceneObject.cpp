/*
 * Keeps the scene's tree of objects, with their shared names, activity and transforms. Lists,
 * queues and change counters that concern the whole scene live in the World, which these methods
 * update directly. World transforms are worked out lazily: a setter marks the object and its
 * current descendants as moved, and the next read recomputes it from its parent down. Activity is
 * pushed instead: a switch or a new parent spreads the new state through the subtree, and then the
 * World refreshes the affected components.
 */
#include "platform/scene/SceneObject.h"

#include "platform/core/Reusable.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <unordered_set>

namespace platform {

namespace {

RunLocal<Reusable<std::vector<Component*>>> s_affected;
void (*s_rearranged)(SceneObject&) = nullptr;

// Depth first, and an object that is switched off hides its whole subtree. Checking each object's
// own switch is enough because the search starts at the roots, so every ancestor has passed the
// same test.
template <class Predicate>
SceneObject* FindActive(const SceneObject::List& objects, const Predicate& matches) {
    for (SceneObject* object : objects)
        if (object->IsActive())
            if (SceneObject* found = matches(*object) ? object : FindActive(object->Children(), matches))
                return found;
    return nullptr;
}

// Being transparent, it lets the table be searched with a string_view without building a string.
// Both overloads have to hash the same text, or a lookup would miss names that are there.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    std::size_t operator()(const SceneObject::SharedName& name) const { return (*this)(std::string_view(name.text)); }
};

struct NameEqual {
    using is_transparent = void;
    static std::string_view View(std::string_view text) { return text; }
    static std::string_view View(const SceneObject::SharedName& name) { return name.text; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return View(a) == View(b);
    }
};

/// Names no object uses any more stay for the next object of that name, until the table has doubled since it was
/// last swept: then they go, so that names made on the fly do not pile up.
struct NameTable {
    // Objects keep pointers to these elements. An unordered_set does not move its elements when it
    // rehashes, so a pointer stays good until its name is swept, which needs a user count of 0.
    std::unordered_set<SceneObject::SharedName, NameHash, NameEqual> names;
    std::size_t sweepAt = 1024;
};

// Never destroyed, like the objects' handles: an object may outlive every other static.
NameTable& Names() {
    static auto* const s_table = new NameTable;
    return *s_table;
}

/// Division in which a flattened axis gives 0 instead of infinity.
vec3 Divided(vec3 v, vec3 by) {
    return {by.x != 0 ? v.x / by.x : 0, by.y != 0 ? v.y / by.y : 0, by.z != 0 ? v.z / by.z : 0};
}

} // namespace

// A depth rather than a flag, so that scopes can nest: a second one raises it from 1 to 2.
BuildScope::BuildScope() {
    ++World::Instance().m_buildDepth;
}

BuildScope::~BuildScope() {
    World::Instance().EndBuild();
}

const SceneObject::SharedName* SceneObject::Share(std::string_view text) {
    NameTable& table = Names();
    auto found = table.names.find(text);
    if (found == table.names.end()) {
        // The sweep comes before the insertion, as the new name still has no users and would be
        // swept too. If 900 names survive, the next sweep waits for 1800; if 300 do, for the
        // minimum of 1024.
        if (table.names.size() >= table.sweepAt) {
            std::erase_if(table.names, [](const SharedName& name) { return name.users == 0; });
            table.sweepAt = std::max<std::size_t>(1024, 2 * table.names.size());
        }
        found = table.names.insert(SharedName{std::string(text)}).first;
    }
    // The count may change inside the set, whose elements are const, because it is mutable and
    // takes no part in the hash or the comparison.
    ++found->users;
    return &*found;
}

void SceneObject::Unshare(const SharedName* name) {
    --name->users;
}

SceneObject::SceneObject(std::string_view name) : m_name(Share(name)), m_tag(Share({})) {}

SceneObject::~SceneObject() {
    Unshare(m_name);
    Unshare(m_tag);
}

// A new object has no components yet, so its parent's activity can be copied without refreshing
// anything. m_storeIndex records its place in the World's store.
SceneObject& SceneObject::Create(std::string_view name, SceneObject* parent) {
    ++World::Instance().m_hierarchyChanges;
    auto& store = World::Instance().m_objects;
    SceneObject& object = *store.emplace_back(new SceneObject(name));
    object.m_storeIndex = store.size() - 1;
    if (parent) {
        object.m_parent = parent;
        object.m_layer = parent->m_layer;
        object.m_activeInScene = parent->m_activeInScene;
    }
    object.Siblings().push_back(&object);
    return object;
}

SceneObject& SceneObject::AddChild(std::string_view name, vec3 localPosition) {
    SceneObject& child = Create(name, this);
    child.m_localPosition = localPosition;
    return child;
}

void SceneObject::Destroy(float delay) {
    World& world = World::Instance();
    if (delay > 0)
        world.m_timedDestructions.push_back({this, Time::Precise() + delay});
    else if (!std::exchange(m_doomed, true)) {
        ++world.m_doomedAlive;
        world.m_doomedObjects.emplace_back(this);
        TellRearranged();
    }
}

void SceneObject::SetName(std::string_view name) {
    // The new name is shared before the old one is released. `name` may be a view of the old text,
    // which thus still has a user if Share sweeps the table.
    Unshare(std::exchange(m_name, Share(name)));
    ++World::Instance().m_hierarchyChanges;
}

void SceneObject::SetTag(std::string_view tag) {
    Unshare(std::exchange(m_tag, Share(tag)));
}

// An object also goes with a doomed ancestor, though its own flag stays false. The climb to the
// parents is skipped while the World counts no doomed object, which keeps the usual case cheap.
bool SceneObject::IsDoomed() const {
    if (m_doomed || !m_parent)
        return m_doomed;
    const World* world = World::IfAlive();
    return (!world || world->m_doomedAlive != 0) && m_parent->IsDoomed();
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : m_children)
        child->Destroy();
}

void SceneObject::SetLayer(int layer) {
    // Masking keeps the layer within 0 to 31, as in LayerBit: 33 becomes 1. The counter moves only
    // if the masked value differs from the old one.
    if (std::exchange(m_layer, layer & 31) != (layer & 31))
        ++World::Instance().m_layerChanges;
}

std::uint32_t SceneObject::LayerChanges() {
    return World::Instance().m_layerChanges;
}

void SceneObject::SetLayerWithChildren(int layer) {
    SetLayer(layer);
    for (SceneObject* child : m_children)
        child->SetLayerWithChildren(layer);
}

void SceneObject::SetActive(bool active) {
    MainThread::Expect("Switched a scene object");
    m_active = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // The whole subtree changes before any callback runs, since a callback may switch or move objects again (and
    // borrow a list of its own).
    Reusable<std::vector<Component*>>::Loan affected = s_affected->Borrow();
    affected->clear();
    SpreadActivity(*affected);
    for (Component* component : *affected)
        World::Instance().Refresh(*component);
}

// Stops where the result stays the same, since everything below depends on it: switching an object
// under an inactive parent affects no component. The object's own state is stored before its
// children are visited, because they read it.
void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool activeInScene = m_active && (!m_parent || m_parent->m_activeInScene);
    if (std::exchange(m_activeInScene, activeInScene) == activeInScene)
        return;
    for (const auto& component : m_components)
        affected.push_back(component.get());
    for (SceneObject* child : m_children)
        child->SpreadActivity(affected);
}

// The component knows its object and is owned by the list before Refresh, which may run callbacks
// that look for either.
void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->m_object = this;
    World::Instance().Refresh(*m_components.emplace_back(std::move(component)));
}

SceneObject::List& SceneObject::Siblings() const {
    return m_parent ? m_parent->m_children : World::Instance().m_roots;
}

SceneObject& SceneObject::Root() {
    return m_parent ? m_parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == m_parent)
        return;
    // IsInside counts the object itself, so this also rejects making an object its own parent.
    if (parent && parent->IsInside(*this))
        throw Failure("\"" + Name() + "\" cannot become a child of its own descendant");

    // Read under the old parent, as the same calls would give other values once m_parent changes.
    // Reading also makes the object current, so that MarkMoved below does not stop early.
    const vec3 position = Position();
    const quat rotation = Rotation();
    const vec3 scale = WorldScale();
    TellRearranged();
    // Siblings goes by m_parent, so the object has to leave the old list before m_parent changes
    // and join the new one after.
    std::erase(Siblings(), this);
    ++World::Instance().m_parentChanges;
    ++World::Instance().m_hierarchyChanges;
    m_parent = parent;
    Siblings().push_back(this);
    MarkMoved();
    TellRearranged();
    if (keep == Keep::World) {
        Place(position, rotation);
        // The local scale is what the new parent's scale has to be multiplied by: a world scale of
        // 2 under a parent of 4 becomes 0.5.
        SetLocalScale(parent ? Divided(scale, parent->WorldScale()) : scale);
    }
    // The new parent may differ in activity, which can switch this whole subtree on or off.
    RefreshActivity();
}

std::uint32_t SceneObject::ParentChanges() {
    return World::Instance().m_parentChanges;
}

std::uint32_t SceneObject::HierarchyChanges() {
    return World::Instance().m_hierarchyChanges;
}

int SceneObject::SiblingIndex() const {
    return int(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The object has left the list by now, so the index counts the others: among three siblings, 5
    // is clamped to 2, which is the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
    ++World::Instance().m_hierarchyChanges;
    TellRearranged();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (SceneObject* child : m_children)
        if (SceneObject* found = child->Name() == name ? child : child->FindChild(name))
            return found;
    return nullptr;
}

const SceneObject::List& SceneObject::Roots() {
    return World::Instance().m_roots;
}

SceneObject* SceneObject::Find(std::string_view name) {
    return FindActive(Roots(), [name](const SceneObject& object) { return object.Name() == name; });
}

SceneObject* SceneObject::FindTagged(std::string_view tag) {
    return FindActive(Roots(), [tag](const SceneObject& object) { return object.Tag() == tag; });
}

void SceneObject::SetLocalPosition(vec3 position) {
    if (std::exchange(m_localPosition, position) != position) {
        MarkMoved();
        TellRearranged();
    }
}

void SceneObject::SetLocalRotation(quat rotation) {
    if (std::exchange(m_localRotation, rotation) != rotation)
        MarkMoved();
}

void SceneObject::SetLocalScale(vec3 scale) {
    if (std::exchange(m_localScale, scale) != scale) {
        MarkMoved();
        TellRearranged();
    }
}

// The call to WorldMatrix is there for its effect: it brings m_worldRotation up to date if the
// object has moved.
quat SceneObject::Rotation() const {
    WorldMatrix();
    return m_worldRotation;
}

vec3 SceneObject::WorldScale() const {
    WorldMatrix();
    return m_worldScale;
}

void SceneObject::SetPosition(vec3 position) {
    SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(quat rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation out.
    // Normalizing keeps rounding errors from building up over repeated calls.
    SetLocalRotation(glm::normalize(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation));
}

void SceneObject::Place(vec3 position, quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(vec3 point, vec3 up) {
    if (const vec3 direction = Normalized(point - Position()); direction != vec3(0))
        SetRotation(Facing(direction, up));
}

// Undoes the transforms from the root down, at each level the position, then the rotation, then
// the scale. With position 1, scale 2 and no rotation, 5 on an axis becomes (5 - 1) / 2 = 2. No
// matrix is inverted, so a flattened axis gives 0.
vec3 SceneObject::ToLocal(vec3 worldPoint) const {
    const vec3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
    return Divided(glm::conjugate(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

// Below a moved object everything is marked already, so the walk goes only where something was read since. The
// list moves to a local head first: each child it marks leaves it, and one that a listener reads (against the rules)
// joins the fresh list instead of coming round again.
void SceneObject::MarkMoved() {
    MainThread::Expect("Moved a scene object");
    if (std::exchange(m_moved, true))
        return;
    Unlist();
    m_movedSignal.Raise();
    SceneObject* current = std::exchange(m_firstCurrent, nullptr);
    // The first child's back link still points at m_firstCurrent. Aimed at the local head instead,
    // it lets that child's Unlist move `current` on to the next one, which is what ends the loop.
    if (current)
        current->m_listedAt = &current;
    while (current)
        current->MarkMoved();
}

void SceneObject::SetRearrangementListener(void (*listener)(SceneObject&)) {
    s_rearranged = listener;
}

void SceneObject::TellRearranged() {
    if (m_reportsRearrangement && s_rearranged)
        s_rearranged(*this);
}

void SceneObject::UpdateWorld() const {
    m_world = Compose(m_localPosition, m_localRotation, m_localScale);
    m_worldRotation = m_localRotation;
    m_worldScale = m_localScale;
    if (m_parent) {
        // WorldMatrix brings the parent up to date first, so its rotation and scale can be read
        // directly below. It also means that a current object has only current ancestors, which
        // MarkMoved relies on when it stops at a marked one.
        m_world = m_parent->WorldMatrix() * m_world;
        m_worldRotation = m_parent->m_worldRotation * m_worldRotation;
        m_worldScale = m_parent->m_worldScale * m_worldScale;
        m_nextCurrent = std::exchange(m_parent->m_firstCurrent, const_cast<SceneObject*>(this));
        if (m_nextCurrent)
            m_nextCurrent->m_listedAt = &m_nextCurrent;
        m_listedAt = &m_parent->m_firstCurrent;
    }
    m_moved = false;
    ++m_version;
}

// m_listedAt points at whichever link leads here, the parent's head or a sibling's m_nextCurrent,
// so both cases are handled alike and without a search. In A, B, C, removing B makes A lead to C
// and C's back link point into A. Roots are never listed and return at once.
void SceneObject::Unlist() const {
    if (!m_listedAt)
        return;
    *m_listedAt = m_nextCurrent;
    if (m_nextCurrent)
        m_nextCurrent->m_listedAt = m_listedAt;
    m_listedAt = nullptr;
    m_nextCurrent = nullptr;
}

} // namespace platform
