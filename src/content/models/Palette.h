/*
 * Named tints as inline constants, so that all files including them share one definition, and
 * changing a value recolours whatever names it.
 */
#pragma once

#include "content/models/Model.h"

/// The colours that the models share.
namespace qv::content::palette {

// The neutrals run from light to dark, ending with kInk.
inline constexpr Tint kSnow = 0xF7F4EC;
inline constexpr Tint kBone = 0xE9DFC4;
inline constexpr Tint kSilver = 0xC3CCD6;
inline constexpr Tint kSteel = 0x8792A1;
inline constexpr Tint kIron = 0x565F6E;
inline constexpr Tint kCoal = 0x333843;
inline constexpr Tint kInk = 0x1D1F27;
// Values read as red, green, blue: 0xE03E36 is 224, 62, 54. Several patterns stack these tints
// directly on one another, so neighbouring shades need to stay distinguishable.
inline constexpr Tint kRed = 0xE03E36;
inline constexpr Tint kWine = 0x93283A;
inline constexpr Tint kOrange = 0xF7862A;
inline constexpr Tint kYellow = 0xFFD23F;
inline constexpr Tint kGold = 0xF0B429;
inline constexpr Tint kLime = 0x9BDB3C;
inline constexpr Tint kGreen = 0x3FA34D;
inline constexpr Tint kOlive = 0x6F7F3D;
inline constexpr Tint kForest = 0x3B5738;
inline constexpr Tint kTeal = 0x22B3A6;
inline constexpr Tint kIce = 0x8FE0F7;
inline constexpr Tint kBlue = 0x2F7FE0;
inline constexpr Tint kDenim = 0x41639B;
inline constexpr Tint kNavy = 0x26365F;
inline constexpr Tint kPurple = 0x7C4DC4;
inline constexpr Tint kPink = 0xF77FB2;
inline constexpr Tint kSand = 0xD6B97F;
inline constexpr Tint kKhaki = 0xA08C5B;
inline constexpr Tint kWood = 0xB5733A;
inline constexpr Tint kLeather = 0x71482A;

} // namespace qv::content::palette
