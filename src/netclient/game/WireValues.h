#pragma once

#include "platform/core/Failure.h"
#include "platform/core/Math.h"
#include "protocol/values/Enums.h"
#include "protocol/values/ItemCustomProperties.h"

namespace qv::MMO::Common::Events {}

// Between the values of the wire and the engine's. A check that fails throws a Failure, which the transport logs as
// it drops the datagram.
namespace qv::MMO::Client {

namespace Events = Common::Events;
using Common::EItemStates;
using Common::EItemType;
using Common::EWeaponState;
using Common::FindProperty;
using Common::Hashtable;
using Common::PropertyValue;

inline vec3 ToVector(const Common::Vec3& v) {
    return {v.x, v.y, v.z};
}

inline Common::Vec3 ToVec3(vec3 v) {
    return {v.x, v.y, v.z};
}

/// A part that a record may leave out but its reader needs.
template <class T>
const T& Present(const std::optional<T>& part, const char* what) {
    if (!part)
        throw Failure(std::string("The record has no ") + what);
    return *part;
}

float Finite(float value);
vec3 Finite(vec3 value);
/// The set as one table, in which every number is finite.
Hashtable FiniteTable(const std::optional<Common::ItemCustomProperties>& properties);

/// Empty unless the table holds a text under that name.
std::string TextProperty(const Hashtable& table, const std::string& name);
/// For the log.
std::string PropertyText(const PropertyValue& value);

} // namespace qv::MMO::Client
