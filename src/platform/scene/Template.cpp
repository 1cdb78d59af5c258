#include "platform/scene/Template.h"

#include "platform/scene/World.h"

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

AnyTemplate::AnyTemplate(std::string name, Builder build)
    : m_shared(std::make_shared<Shared>(std::move(name), std::move(build))) {}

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
