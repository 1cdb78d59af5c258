#pragma once

#include "content/levels/LevelBuilder.h"
#include "content/levels/Levels.h"
#include "content/levels/kit/Cover.h"
#include "content/levels/kit/Landmarks.h"
#include "content/levels/kit/LiveProps.h"
#include "content/levels/kit/Nature.h"
#include "content/models/Palette.h"

// The four levels' scene builders, and the paints and plants that they share.
namespace qv::content::places {

namespace offline {
void Build();
}
namespace island {
void Build();
}
namespace bases {
void Build();
}
namespace points {
void Build();
}

inline constexpr props::Paint kCream{0xFBEBC8, 0xD9583B, 0x2FA39A};
inline constexpr props::Paint kButter{0xFFD66B, 0xB9482F, 0x3D74C9};
inline constexpr props::Paint kCoral{0xF79C7E, 0x56688F, 0xFFF3DC};
inline constexpr props::Paint kSky{0x9AD4EE, 0xE0713F, 0xFFF3DC};
inline constexpr props::Paint kMint{0xAEE3BC, 0x9C4A52, 0xF2994A};
inline constexpr props::Paint kWhitewash{0xFAF6EC, 0x3C7FD0, 0x3C7FD0};
inline constexpr props::Paint kBarnRed{0xCF4A3C, 0x5D6678, 0xFFF3DC};

inline constexpr Terrain::Look kMeadow{.lush = 0x5DB545, .dry = 0x9CCB4F, .shore = 0xF3DFA2, .cliff = 0x9A9488};
inline constexpr Tint kEarth = 0xD8B679;
inline constexpr Tint kPaving = 0xE2D3B4;
inline constexpr Tint kGranite = 0xA7A6A8;
inline constexpr Tint kWheat = 0xEFCB55;
inline constexpr Tint kLavender = 0xA982E0;

/// `land`, sloping over a beach into the sea; `inland` is the way to the waterline, negative at sea.
float WithCoast(float land, float inland);

std::vector<Prop> SummerTrees();
std::vector<Prop> Pines();
std::vector<Prop> Bushes();
std::vector<Prop> Rocks(Tint stone);
std::vector<Prop> MeadowPlants();

} // namespace qv::content::places
