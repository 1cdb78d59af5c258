#pragma once

#include "content/models/character/Outfits.h"

/// The bare body and the garments that outfits are put together from.
namespace qv::content::clothing {

/// Just in front of the torso.
inline constexpr float kChest = 0.164f;

struct BodyColors {
    Tint head, top, forearms, hands, trousers, shins, boots;
};

void Body(Outfit& o, const BodyColors& colors);

void Belt(Outfit& o, Tint color, Tint buckle);
void Vest(Outfit& o, Tint color);
/// A vest with pouches, and knee pads.
void CombatGear(Outfit& o, Tint color);
void Backpack(Outfit& o, Tint color);
void AirTanks(Outfit& o, Tint color);
void Bandolier(Outfit& o, Tint color);
void Braces(Outfit& o, Tint color);
/// The shirt and tie that show under an open jacket.
void ShirtFront(Outfit& o, Tint shirt, Tint tie);
void Buttons(Outfit& o, Tint color, float offCentre = 0);
void Stripes(Outfit& o, Tint color, int count = 3);
void Cuffs(Outfit& o, Tint color);
void Camouflage(Outfit& o, Tint dark, Tint light);
void ShoulderPads(Outfit& o, Tint color);
void Skirt(Outfit& o, Tint color, float length = 0.24f);
void Cape(Outfit& o, Tint color);
void Collar(Outfit& o, Tint color);
void Belly(Outfit& o, Tint color);
void Bones(Outfit& o, Tint color);

} // namespace qv::content::clothing
