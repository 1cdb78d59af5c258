#pragma once

#include "platform/core/Color.h"
#include "platform/widgets/Sprite.h"

/// The colours, measures and shapes that all screens share.
namespace qv::content::theme {

inline constexpr Color kBackdropTop = Color::Hex(0x2F62B0);
inline constexpr Color kBackdropBottom = Color::Hex(0x172A57);
/// Dims what lies behind a dialog.
inline constexpr Color kScrim = Color::Hex(0x040814, 0.7f);
inline constexpr Color kPanel = Color::Hex(0x0C1428, 0.82f);
inline constexpr Color kDialog = Color::Hex(0x1A2849);
/// Rows and tiles on a panel.
inline constexpr Color kCard = Color::Hex(0x2C416E);
/// Sunken things: fields and tracks.
inline constexpr Color kWell = Color::Hex(0x060B19, 0.75f);
/// Plates and buttons over the battle.
inline constexpr Color kGlass = Color::Hex(0x0A1020, 0.5f);
inline constexpr Color kLine = Color::Hex(0xBFD4FF, 0.16f);

/// The main action of a screen, and what is selected.
inline constexpr Color kAccent = Color::Hex(0xFF9A14);
inline constexpr Color kBlue = Color::Hex(0x3F8FFF);
inline constexpr Color kSlate = Color::Hex(0x4A6299);
inline constexpr Color kGood = Color::Hex(0x45CC5C);
inline constexpr Color kDanger = Color::Hex(0xFF5252);
inline constexpr Color kGold = Color::Hex(0xFFD447);
inline constexpr Color kMoney = Color::Hex(0x7DF2A0);
inline constexpr Color kFriend = Color::Hex(0x4DB5FF);
inline constexpr Color kEnemy = kDanger;

inline constexpr Color kText = kWhite;
inline constexpr Color kMutedText = Color::Hex(0xA7B8DC);
inline constexpr Color kTextShadow = Color::Hex(0x000000, 0.55f);

/// The least width and height of anything that is pressed.
inline constexpr float kTouchSize = 48;
inline constexpr float kControlHeight = 56;
inline constexpr float kMargin = 24;
inline constexpr float kGap = 12;
inline constexpr float kHeaderHeight = 80;
/// How far a button's face stands above its base.
inline constexpr float kButtonLip = 6;

// White shapes, to be tinted. The same arguments give the same sprite.

/// Stretches to any size; a radius of half the height makes a pill.
SpritePtr Rounded(float radius = 12);
SpritePtr RoundedOutline(float radius = 12, float width = 2);
SpritePtr Disc();
/// `width` is a share of the radius.
SpritePtr Ring(float width = 0.08f);
/// A soft spot that fades to nothing at its rim.
SpritePtr Glow();
SpritePtr ButtonFace(bool pressed);

} // namespace qv::content::theme
