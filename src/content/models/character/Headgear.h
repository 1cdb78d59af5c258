#pragma once

#include "content/models/Model.h"

/// Faces, hair and headwear, shared by the outfits and the hats. The origin is the middle of the head.
namespace qv::content::headgear {

/// Just in front of the face.
inline constexpr float kFace = 0.244f;

enum class Mood { Happy, Stern, Sweet };

/// The bare head, 0.52 wide. It narrows above the brow so that round hats fit.
void Skull(Model& m, Tint skin);
void Eyes(Model& m, Mood mood, float depth = kFace);
/// Eyes, nose, mouth and ears.
void Features(Model& m, Tint skin, Mood mood);
void Beard(Model& m, Tint color, float length);
void Moustache(Model& m, Tint color);
void SkullFace(Model& m, Tint eyes);
void LanternFace(Model& m, float depth, Tint glow);
/// The opening of a balaclava, with the eyes in it.
void EyeSlit(Model& m, Tint skin);

/// The back and sides, which stay under any hat.
void HairBack(Model& m, Tint color, float length = 0.2f);
void HairTop(Model& m, Tint color);
void Ponytail(Model& m, Tint color, Tint band);
void Mohawk(Model& m, Tint color);

/// A close-fitting cover for the top of the head.
void Crown(Model& m, Tint color);
void Band(Model& m, Tint color, float height = 0.13f);
void Headband(Model& m, Tint color);
void Cap(Model& m, Tint color, Tint peak);
void Beanie(Model& m, Tint color, Tint cuff);
void Beret(Model& m, Tint color);
void Brimmed(Model& m, Tint color, Tint band, float brim, float height);
void Cowboy(Model& m, Tint color, Tint band);
void PeakedCap(Model& m, Tint color, Tint band);
void FurHat(Model& m, Tint color);
void Helmet(Model& m, Tint color);
void RiotHelmet(Model& m, Tint color, Tint visor);
void FlightHelmet(Model& m, Tint color, Tint stripe);
void SportsHelmet(Model& m, Tint color, Tint stripe);
void GreatHelm(Model& m, Tint cross);
void SpaceHelmet(Model& m, Tint visor);
void Hood(Model& m, Tint color);
void FestiveHat(Model& m, Tint color);
void Toque(Model& m);
void Tricorn(Model& m, Tint color);
void TopHat(Model& m, Tint color, Tint band);
void PointedHat(Model& m, Tint color, Tint band);
void HuntingHat(Model& m);
void PrisonCap(Model& m);
void Pumpkin(Model& m);
void RobotHead(Model& m, Tint color, Tint eyes);

void Glasses(Model& m, Tint frame, Tint lens);
void Goggles(Model& m, Tint lens, float height = 0.01f);
void NightVision(Model& m);
void GasMask(Model& m, Tint color, Tint lens);
void Scarf(Model& m, Tint color);
void DominoMask(Model& m, Tint color);

/// A five-pointed badge facing +z.
void Star(Model& m, vec3 centre, float radius, Tint color);
/// A cross with equal arms facing +z.
void Cross(Model& m, vec3 centre, float size, Tint color);

} // namespace qv::content::headgear
