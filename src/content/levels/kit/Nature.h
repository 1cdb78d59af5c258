#pragma once

#include "content/levels/kit/Prop.h"

namespace qv::content::props {

Prop LeafyTree(Tint leaves);
Prop Poplar(Tint leaves);
Prop Pine(Tint needles);
Prop Palm();
Prop Cactus();
/// Hides an avatar but stops nothing.
Prop Bush(Tint leaves);
/// About 3 across; each `shape` is another.
Prop Rock(Tint stone, int shape);
Prop Flowers(Tint petals);
Prop Tuft(Tint grass);
/// Rows of a crop that stands as high as an avatar's shoulders.
Prop Field(vec2 size, Tint crop);

} // namespace qv::content::props
