/*
 * Gives access by name to the public fields of a scene object and exports them. A name is looked
 * up in the lists that the concrete kind supplies, which yields a typed pointer into the object,
 * and a visit of that pointer converts to or from PropertyValue. A successful write ends in the
 * kind's change hooks. The id lives in a separate UniqueId component, so wrappers on the same
 * engine object share it.
 */
#include "netclient/world/SceneObjectWrapper.h"

#include "netclient/game/NetGame.h"
#include "platform/core/RunLocal.h"
#include "protocol/values/NotImplemented.h"

#include <fmt/core.h>

namespace qv::MMO::Client::World::Objects {

using Common::World::SceneObjectId;
using Common::World::SceneObjectSerializeWrapper;

namespace {

RunLocal<int> s_oldId;

// An enumeration becomes its int and a reference becomes the id of its target, so a null handle
// reads as the empty value.
template <class T>
PropertyValue Read(const T* field) {
    if constexpr (std::is_enum_v<T>)
        return int(*field);
    else if constexpr (std::is_same_v<T, Handle<SceneObjectWrapper>>)
        return *field ? PropertyValue(SceneObjectId{(*field)->Id()}) : PropertyValue();
    else
        return *field;
}

/// False when the value is not of the field's type. An enumeration travels as an int, and a reference not at all.
template <class T>
bool Write(T* field, const PropertyValue& value) {
    if constexpr (std::is_same_v<T, Handle<SceneObjectWrapper>>) {
        // SetProperty turns this into an exception, so a reference can be read by name but not
        // written.
        return false;
    } else {
        // The held type must match exactly. An int given for a float field yields null here, and
        // the field keeps its old value.
        const auto* given = std::get_if<std::conditional_t<std::is_enum_v<T>, int, T>>(&value);
        if (given)
            *field = T(*given);
        return given != nullptr;
    }
}

PropertyValue ValueOf(const SceneObjectWrapper::Field& field) {
    return std::visit([](const auto* target) { return Read(target); }, field.target);
}

[[noreturn]] void ThrowWrongType(const std::string& name, const PropertyValue& value) {
    throw Failure(fmt::format("The property {} takes no value of type '{}'", name, Common::TypeName(value)));
}

} // namespace

void UniqueId::RebuildId() {
    // Increments before assigning, so a counter at 0 gives 1. Ids passed to the constructor do not
    // advance it.
    id = ++*s_oldId;
}

int SceneObjectWrapper::Id() const {
    const auto* uniqueId = Object().Get<UniqueId>();
    return uniqueId ? uniqueId->id : kNoId;
}

// Looks one level up only: a parent without a wrapper gives null, whatever lies above it.
SceneObjectWrapper* SceneObjectWrapper::Parent() const {
    return Object().Parent() ? Object().Parent()->Get<SceneObjectWrapper>() : nullptr;
}

void SceneObjectWrapper::SetEnabled(bool enabled) {
    // Setting the present state again is no change, so OnEnabledChanged stays silent.
    if (enabled == Enabled())
        return;
    Object().SetActive(enabled);
    OnEnabledChanged();
}

bool SceneObjectWrapper::IsHaveProperty(const std::string& name) const {
    return FindField(name).has_value();
}

bool SceneObjectWrapper::SetProperty(const std::string& name, const PropertyValue& value) {
    // Handled ahead of the lookup because no field backs it. The property hooks below are not
    // called for it; SetEnabled raises its own.
    if (name == Prop_Enabled) {
        if (!std::holds_alternative<bool>(value))
            ThrowWrongType(name, value);
        SetEnabled(std::get<bool>(value));
        return true;
    }

    const auto field = FindField(name);
    if (!field)
        return false;
    if (!std::visit([&](auto* target) { return Write(target, value); }, field->target))
        ThrowWrongType(name, value);
    // The hooks run after the value is stored, so an override may read it back with GetProperty,
    // as SceneRules does. After a wrong type they are not reached.
    OnPropertyChangedWhithValue(name, value);
    OnPropertyChanged(name);
    return true;
}

PropertyValue SceneObjectWrapper::GetProperty(const std::string& name) const {
    const auto field = FindField(name);
    return field ? ValueOf(*field) : PropertyValue();
}

std::optional<SceneObjectWrapper::Field> SceneObjectWrapper::FindField(std::string_view name) const {
    // One list serves reading and writing; listing changes nothing.
    auto& self = const_cast<SceneObjectWrapper&>(*this);
    // Synchronised fields come first and win if both lists hold the name. The returned Field is a
    // copy, but its target still points into this object and must not outlive it.
    for (const auto list : {&SceneObjectWrapper::SynchronisedFields, &SceneObjectWrapper::LevelFields})
        for (const Field& field : (self.*list)())
            if (field.name == name)
                return field;
    return std::nullopt;
}

void SceneObjectWrapper::WhenStarted() {
    // Cleared before OnStart, so that the hook already sees InReplication() as false. The listener
    // hears of the object only once OnStart has returned.
    m_inReplication = false;
    OnStart();
    if (NetGame* game = NetGame::Instance())
        game->GameListener().OnSceneObjectAdded(*this);
}

void SceneObjectWrapper::RebuildId() {
    // An object without a UniqueId gets one here, so afterwards Id() no longer returns kNoId.
    auto* uniqueId = Object().Get<UniqueId>();
    (uniqueId ? *uniqueId : Object().Add<UniqueId>()).RebuildId();
}

SceneObjectSerializeWrapper SceneObjectWrapper::ToSerialize() const {
    SceneObjectSerializeWrapper described;
    described.id = Id();
    described.type = Type();
    described.pos = Pos();
    described.rot = RotEuler();
    described.parentId = Parent() ? Parent()->Id() : kNoId;
    described.updatable = Updatable();
    described.enabled = Enabled();

    for (const auto& component : Object().Components())
        if (const auto* brother = dynamic_cast<const SceneObjectWrapper*>(component.get()); brother && brother != this)
            described.brothers.push_back(brother->Id());
    for (const Field& field : const_cast<SceneObjectWrapper&>(*this).SynchronisedFields()) {
        PropertyValue value = ValueOf(field);
        // Only a null reference reads as empty. It is exported as a SceneObjectId holding kNoId,
        // so the property still carries the type of a reference.
        if (std::holds_alternative<std::monostate>(value))
            value = SceneObjectId{kNoId};
        described.properties.push_back({std::string(field.name), std::move(value)});
    }
    return described;
}

void SceneObjectWrapper::FromSerialize(const SceneObjectSerializeWrapper&) {
    throw Common::NotImplementedError();
}

} // namespace qv::MMO::Client::World::Objects
