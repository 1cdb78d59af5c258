/*
 * Turns an id into a sprite in two steps: the design or table is checked first, then Icon stores a
 * deferred sprite whose closure builds the model and renders it through DrawModelPicture. Since
 * the check comes before the cache, an unknown id returns null and leaves no entry behind.
 */
#include "content/models/Icons.h"

#include "content/models/ModelMesh.h"
#include "content/models/Parachutes.h"
#include "content/models/character/Hats.h"
#include "content/models/character/Headgear.h"
#include "content/models/character/Outfits.h"
#include "content/models/weapons/WeaponKinds.h"
#include "platform/core/RunLocal.h"
#include "platform/graphics/ModelPicture.h"

#include <algorithm>
#include <map>

namespace qv::content {
namespace {

enum class Family { Weapon, Outfit, Hat, Parachute };

const PictureOptions kPortrait{.size = {160, 160}, .cameraRotation = FromEuler(8, 158, 0)};

// The family belongs to the key because ids overlap: hat 3 and parachute 3 are different pictures.
// Indexing the map creates a null entry on the first request, which is filled below; on later
// requests `draw` is dropped without being called.
SpritePtr Icon(Family family, int id, std::function<TexturePtr()> draw) {
    static RunLocal<std::map<std::pair<Family, int>, SpritePtr>> icons;
    SpritePtr& icon = (*icons)[{family, id}];
    if (!icon)
        icon = Sprite::Deferred(std::move(draw));
    return icon;
}

TexturePtr Draw(const Model& model, const PictureOptions& options) {
    return DrawModelPicture(ToMesh(model), ModelMaterial(), options);
}

Model Bust(const Outfit& outfit) {
    Model bust;
    bust.Add(outfit.head).Add(outfit.hat).Add(outfit.mask).Add(outfit.torso, {0, -.53, 0});
    // The arm has to come last. Mirror copies the latest shape alone, so the arm at x = .35 gains
    // a twin at -.35 while head and torso stay single.
    return bust.Add(outfit.upperArm, {.35, -.35, 0}, {0, 0, 8}).Mirror();
}

} // namespace

SpritePtr WeaponIcon(int weaponId) {
    const WeaponDesign* design = FindWeaponDesign(weaponId);
    if (!design)
        return nullptr;
    return Icon(Family::Weapon, weaponId, [design] {
        return Draw(design->Whole(),
                    {.size = {256, 128}, .cameraRotation = FromEuler(KindRow(design->kind).iconAngles)});
    });
}

SpritePtr OutfitIcon(int vehicleId) {
    if (vehicleId < 0 || vehicleId >= kOutfitCount)
        return nullptr;
    return Icon(Family::Outfit, vehicleId, [vehicleId] { return Draw(Bust(MakeOutfit(vehicleId)), kPortrait); });
}

SpritePtr HatIcon(int hatId) {
    const HatDesign* hat = FindHatDesign(hatId);
    if (!hat)
        return nullptr;
    return Icon(Family::Hat, hatId, [hat] {
        constexpr Tint kDummy = 0xE3C9AE;
        Model worn(hat->build);
        headgear::Skull(worn, kDummy);
        headgear::Features(worn, kDummy, headgear::Mood::Happy);
        return Draw(worn, kPortrait);
    });
}

SpritePtr ParachuteIcon(int parachuteId) {
    // The binary search relies on ParachuteIds being in ascending order.
    if (!std::ranges::binary_search(ParachuteIds(), parachuteId))
        return nullptr;
    return Icon(Family::Parachute, parachuteId, [parachuteId] {
        return DrawModelPicture(ParachuteMesh(), Material::Lit(kWhite, ParachuteTexture(parachuteId)),
                                {.size = kPortrait.size, .cameraRotation = FromEuler(36, 0, 0), .fill = .98f});
    });
}

} // namespace qv::content
