#pragma once

#include "platform/widgets/Sprite.h"

namespace qv::content {

/// The pictograms of the interface. `Gold` and `Money` have their own colours; the rest are white, to be tinted.
// clang-format off
enum class Glyph {
    Gold, Money,
    Gear, Close, Back, Next, Up, Down, Arrow, Check, Star, Plus, Minus, Lock, Menu, Info, Warning, Question, Search,
    Edit, Trash, Exit, Spinner, Upgrade, Swap,
    Chat, Send, Mail, Share, Smile, Person, AddFriend, Friends, Clan, Trophy, Crown, Globe,
    Gift, Cart, Play, Ad, Clock, Dice, Wrench, Hat, Helmet, Vest, Sound, Signal, Gamepad,
    Crosshair, Scope, Bullet, Gun, Grenade, Reload, Jump, Sprint, Parachute, Plane, Map, Pin, Pointer, Eye,
    Skull, Heart, Medkit, Shield, Bolt, Flag, List,
    Count
};
// clang-format on

/// Square, and sharp at any size. The same glyph gives the same sprite.
SpritePtr GlyphSprite(Glyph glyph);

} // namespace qv::content
