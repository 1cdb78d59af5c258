#pragma once

#include "content/models/Model.h"

#include <span>

namespace platform {
class SceneObject;
}

namespace qv::content {

/// A hat of the shop, modelled around the middle of the head.
struct HatDesign {
    enum Covers { Hair = 1, Face = 2, Both = Hair | Face };

    /// The custom item's id.
    int id;
    Covers covers;
    void (*build)(Model&);

    bool IsHat() const { return (covers & Hair) != 0; }
    bool IsMask() const { return (covers & Face) != 0; }
};

std::span<const HatDesign> HatDesigns();
/// Null for an id that is not a hat.
const HatDesign* FindHatDesign(int id);

/// Shows the hat on `root`, which belongs on a character's head mount.
void BuildHat(SceneObject& root, const HatDesign& hat);

} // namespace qv::content
