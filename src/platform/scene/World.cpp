#include "platform/scene/World.h"

#include "platform/core/Reusable.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace platform {

namespace {

RunLocal<World> s_world;
RunLocal<Reusable<std::vector<Component*>>> s_components;
RunLocal<Reusable<std::vector<Handle<Component>>>> s_doomedComponents;
RunLocal<Reusable<std::vector<Handle<SceneObject>>>> s_doomedObjects;
RunLocal<Reusable<std::vector<Handle<Component>>>> s_built;

} // namespace

void TickList::Add(Component& component) {
    int& slot = component.m_tickSlots[m_tick];
    if (slot != Component::kUnlisted)
        return;
    slot = int(m_components.size());
    m_components.push_back(&component);
    m_unsorted |= component.CallOrder() < m_highestOrder;
    m_highestOrder = std::max(m_highestOrder, component.CallOrder());
}

void TickList::Remove(Component& component) {
    int& slot = component.m_tickSlots[m_tick];
    if (slot < 0)
        return;
    const auto place = std::size_t(std::exchange(slot, Component::kUnlisted));
    m_components[place] = nullptr;
    m_firstGap = std::min(m_firstGap, place);
    m_hasGaps = true;
}

void TickList::Decline(Component& component) {
    Remove(component);
    component.m_tickSlots[m_tick] = Component::kUnwanted;
}

void TickList::Run(void (Component::*callback)()) {
    Tidy();
    for (std::size_t i = 0, count = m_components.size(); i < count; ++i)
        if (Component* component = m_components[i])
            Guarded([&] { (component->*callback)(); });
}

void TickList::Tidy() {
    if (!m_hasGaps && !m_unsorted)
        return;
    // What the last tidying left is in order; what was added since goes in after the last of its order, as a stable
    // sort would put it, without sorting the whole list again.
    const auto tidied = m_components.begin() + std::ptrdiff_t(m_tidiedCount);
    const std::size_t inOrder = m_tidiedCount - std::size_t(std::count(m_components.begin(), tidied, nullptr));
    std::erase(m_components, nullptr);
    // Only what lies after the first gap or the first insertion has moved. Telling a component its place touches it,
    // and the lists are long and their components far apart in memory.
    std::size_t firstMoved = std::min(m_firstGap, m_components.size());
    if (m_unsorted) {
        const auto before = [](int order, const Component* component) { return order < component->CallOrder(); };
        for (auto added = m_components.begin() + std::ptrdiff_t(inOrder); added != m_components.end(); ++added) {
            const auto place = std::upper_bound(m_components.begin(), added, (*added)->CallOrder(), before);
            firstMoved = std::min(firstMoved, std::size_t(place - m_components.begin()));
            std::rotate(place, added, added + 1);
        }
    }
    for (std::size_t i = firstMoved; i < m_components.size(); ++i)
        m_components[i]->m_tickSlots[m_tick] = int(i);
    m_firstGap = SIZE_MAX;
    m_highestOrder = m_components.empty() ? 0 : m_components.back()->CallOrder();
    m_tidiedCount = m_components.size();
    m_hasGaps = m_unsorted = false;
}

World& World::Instance() {
    MainThread::Expect("Touched the scene");
    return *s_world;
}

World* World::IfAlive() {
    return s_world.Peek();
}

void World::RunStarts() {
    // A start may make more components, which start in this same pass.
    for (std::size_t i = 0; i < m_awaitingStart.size(); ++i) {
        Component* component = m_awaitingStart[i].Get();
        if (!component || !component->m_running || component->m_started)
            continue;
        component->m_started = true;
        Enlist(*component);
        Guarded([component] { component->WhenStarted(); });
    }
    m_awaitingStart.clear();
}

void World::RunFixedStep() {
    RunStarts();
    m_ticks[Component::kStep].Run(&Component::EachStep);
}

void World::RunUpdates() {
    RunStarts();
    m_ticks[Component::kFrame].Run(&Component::EachFrame);
}

void World::RunLateUpdates() {
    RunStarts();
    m_ticks[Component::kLate].Run(&Component::LateFrame);
}

template <class Action>
void World::ForEachCreated(Action action) {
    for (Component* component : SceneObject::FindComponents<Component>())
        if (component->m_created)
            Guarded([&] { action(*component); });
}

void World::NotifyPaused(bool paused) {
    ForEachCreated([paused](Component& component) { component.WhenPaused(paused); });
}

void World::NotifyQuitting() {
    ForEachCreated([](Component& component) { component.WhenQuitting(); });
}

void World::DestroyDoomed() {
    std::erase_if(m_timedDestructions, [](const TimedDestruction& timed) {
        if (timed.object && Time::Precise() >= timed.due)
            timed.object->Destroy();
        return !timed.object || timed.object->m_doomed;
    });

    // Everything is told first and freed afterwards, so the callbacks can still reach whatever goes with them. They
    // may doom more, or add to what is doomed: go round until nobody is left to tell.
    bool anyTold = false;
    for (bool told = true; told;) {
        told = false;
        const auto tell = [&told](Component* component) {
            if (component && !component->m_retired) {
                told = true;
                component->Retire();
            }
        };
        for (std::size_t i = 0; i < m_doomedComponents.size(); ++i)
            tell(m_doomedComponents[i].Get());
        for (std::size_t i = 0; i < m_doomedObjects.size(); ++i) {
            if (SceneObject* object = m_doomedObjects[i].Get()) {
                Reusable<std::vector<Component*>>::Loan components = s_components->Borrow();
                object->GetAllInChildren(*components, SceneObject::Search::All);
                std::ranges::for_each(*components, tell);
            }
        }
        anyTold |= told;
    }
    m_scheduler.Sweep(anyTold);

    // The lists swap with borrowed ones, which keeps both lists' storage from frame to frame.
    Reusable<std::vector<Handle<Component>>>::Loan doomedComponents = s_doomedComponents->Borrow();
    std::swap(*doomedComponents, m_doomedComponents);
    for (const Handle<Component>& doomed : *doomedComponents) {
        if (Component* component = doomed.Get()) {
            component->Expire();
            auto& components = component->Object().m_components;
            const auto place = std::ranges::find(components, component, &std::unique_ptr<Component>::get);
            const std::unique_ptr<Component> removed = std::move(*place);
            components.erase(place);
        }
    }
    doomedComponents->clear();
    Reusable<std::vector<Handle<SceneObject>>>::Loan doomedObjects = s_doomedObjects->Borrow();
    std::swap(*doomedObjects, m_doomedObjects);
    for (const Handle<SceneObject>& doomed : *doomedObjects) {
        if (SceneObject* object = doomed.Get()) {
            std::erase(object->Siblings(), object);
            Free(*object);
        }
    }
    doomedObjects->clear();
}

void World::DestroyScene() {
    const auto belongsToScene = [](const SceneObject* root) { return !root->m_kept; };
    // What the destruction callbacks create belongs to the old scene too.
    while (std::ranges::any_of(m_roots, belongsToScene)) {
        for (SceneObject* root : m_roots)
            if (belongsToScene(root))
                root->Destroy();
        DestroyDoomed();
    }
}

void World::DestroyEverything() {
    DestroyScene();
    while (!m_roots.empty()) {
        for (SceneObject* root : m_roots)
            root->Destroy();
        DestroyDoomed();
    }
}

SceneObject& World::PrototypeShelf() {
    if (!m_prototypeShelf) {
        m_prototypeShelf = SceneObject::Create("Prototypes");
        m_prototypeShelf->SetActive(false);
        m_prototypeShelf->KeepAcrossScenes();
    }
    return *m_prototypeShelf;
}

void World::Refresh(Component& component) {
    if (m_buildDepth > 0 && !component.m_created)
        m_awaitingBuild.emplace_back(component);
    else
        component.Refresh();
}

void World::EndBuild() {
    if (--m_buildDepth > 0)
        return;
    // Swapped with a borrowed list, so that both keep their storage; a creation callback that builds again borrows
    // another.
    Reusable<std::vector<Handle<Component>>>::Loan built = s_built->Borrow();
    built->clear();
    std::swap(*built, m_awaitingBuild);
    // As the builder left them, before any creation callback has had a chance to fill something in.
    for (const Handle<Component>& component : *built)
        if (component && !component->Object().IsDoomed())
            component->CheckBindingsOnce();
    for (const Handle<Component>& component : *built)
        if (component)
            component->Refresh();
    built->clear();
}

void World::Enlist(Component& component) {
    if (!component.m_started) {
        m_awaitingStart.emplace_back(component);
        return;
    }
    for (TickList& list : m_ticks)
        list.Add(component);
}

void World::Delist(Component& component) {
    for (TickList& list : m_ticks)
        list.Remove(component);
}

void World::Free(SceneObject& object) {
    // Its parent, if any, is still alive: children go first.
    if (object.m_doomed)
        --m_doomedAlive;
    object.Unlist();
    object.Expire();
    for (const auto& component : object.m_components)
        component->Expire();
    for (SceneObject* child : std::exchange(object.m_children, {}))
        Free(*child);
    // One at a time, latest first: a destructor may still look at its object.
    while (!object.m_components.empty()) {
        const std::unique_ptr<Component> last = std::move(object.m_components.back());
        object.m_components.pop_back();
    }
    m_objects.back()->m_storeIndex = object.m_storeIndex;
    std::swap(m_objects[object.m_storeIndex], m_objects.back());
    m_objects.pop_back();
}

} // namespace platform
