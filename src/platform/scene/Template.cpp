#include "platform/scene/Template.h"

#include "platform/core/RunLocal.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace platform {

struct AnyTemplate::Shared {
    Shared(std::string name, Builder build) : name(std::move(name)), build(std::move(build)) {}
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    // The shelf outlives every scene: a prototype left there would keep whatever its components hold for good.
    ~Shared() {
        if (SceneObject* object = prototype.Get(); object && World::IfAlive())
            object->Destroy();
    }

    std::string name;
    Builder build;
    Handle<SceneObject> prototype;
};

namespace {

/// Weak, so that a template goes with its last copy.
struct MadeTemplates {
    std::vector<std::weak_ptr<void>> list;
    std::size_t sweepAt = 64;
};

RunLocal<MadeTemplates> s_made;

} // namespace

AnyTemplate::AnyTemplate(std::string name, Builder build)
    : m_shared(std::make_shared<Shared>(std::move(name), std::move(build))) {
    MadeTemplates& made = *s_made;
    // Templates made on the fly come and go: forget the gone ones whenever the list has doubled.
    if (made.list.size() >= made.sweepAt) {
        std::erase_if(made.list, [](const auto& entry) { return entry.expired(); });
        made.sweepAt = std::max<std::size_t>(64, 2 * made.list.size());
    }
    made.list.push_back(m_shared);
}

std::vector<AnyTemplate> AnyTemplate::Held() {
    std::vector<AnyTemplate> held;
    for (const auto& entry : s_made->list) {
        AnyTemplate found;
        found.m_shared = std::static_pointer_cast<Shared>(entry.lock());
        if (found)
            held.push_back(std::move(found));
    }
    return held;
}

const std::string& AnyTemplate::Name() const {
    return Checked().name;
}

SceneObject& AnyTemplate::InstantiateObject(SceneObject* parent) const {
    const Shared& shared = Checked();
    const BuildScope scope;
    SceneObject& root = SceneObject::Create(shared.name, parent);
    try {
        shared.build(root);
    } catch (...) {
        // Half a copy must never come to life.
        root.SetActive(false);
        root.Destroy();
        throw;
    }
    return root;
}

SceneObject& AnyTemplate::InstantiateObject(vec3 position, quat rotation, SceneObject* parent) const {
    const BuildScope scope;
    SceneObject& root = InstantiateObject(parent);
    root.Place(position, rotation);
    return root;
}

SceneObject& AnyTemplate::PrototypeObject() const {
    Shared& shared = Checked();
    if (!shared.prototype)
        shared.prototype = InstantiateObject(&World::Instance().PrototypeShelf());
    return *shared.prototype;
}

void AnyTemplate::ThrowMissingComponent() const {
    throw Failure("The template \"" + Name() + "\" lacks the component asked for");
}

AnyTemplate::Shared& AnyTemplate::Checked() const {
    if (!m_shared)
        throw Failure("Used an empty template");
    return *m_shared;
}

} // namespace platform
