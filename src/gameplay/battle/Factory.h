#pragma once

#include "framework/pool/ObjectsPool.h"
#include "netclient/world/IPoolObjectsFactory.h"
#include "platform/audio/SoundClip.h"
#include "platform/widgets/Sprite.h"

#include <optional>
#include <set>

namespace platform {
class ParticleEmitter;
}

namespace qv {

class HatView;
class InteractorView;
class TankView;
namespace Core::Weapon {
class WeaponController;
class WeaponView;
} // namespace Core::Weapon
namespace LevelObjects {
class Weapon;
}

/// The one place where templates become a battle's objects. Content registers it as the asset kAssetName and fills in
/// the tables, in which any entry may be empty. An id that has no template is logged once and shows nothing.
class Factory final : public MMO::Client::World::IPoolObjectsFactory {
public:
    static constexpr const char* kAssetName = "ObjectsFactory";
    static constexpr const char* kLocalAvatar = "Player_Module";
    static constexpr const char* kForeignAvatar = "ForeignPlayer";

    struct ObjectInfo {
        std::string m_strName;
        Template<> m_prefab;
    };
    struct EmojiInfo {
        std::string m_tag;
        SpritePtr m_sprite;
        bool m_useCloud = false;
    };

    /// An empty one when content has registered none.
    static Factory& Instance();

    /// Under the level's rules, when there are any. Throws for an unknown name.
    SceneObject& InstanceObject(std::string_view name, vec3 position, quat rotation = kNoRotation) const;
    /// From the pool.
    SceneObject* InstanceBullet(int bulletId, vec3 position, quat rotation = kNoRotation);
    InteractorView* InstanceInteractor(int interactorId, int instanceId, SceneObject& parent) const;
    /// The vehicle's own template, or else the first, in the skin of that id if it has one. Null only when there is no
    /// template at all.
    TankView* InstanceTankView(int vehicleId, SceneObject& parent) const;
    /// A weapon's bare model, for showing it off an avatar.
    Core::Weapon::WeaponView* InstanceWeaponView(int weaponId, SceneObject& parent);
    SceneObject* SpawnEffect(const AnyTemplate& effect, vec3 position, quat rotation, float fNotUseTime) override;

    /// Empty when there is none.
    Template<Core::Weapon::WeaponController> FindWeapon(int weaponId);
    std::optional<EmojiInfo> FindEmoji(std::string_view tag) const;
    void ReportMissing(std::string_view what, int id);

    /// Destroys every pooled instance.
    void Cleanup();
    void DumpPoolInfo() const;

    /// Bullet rows above this id get no template.
    static constexpr int kMostBulletId = 4095;

    std::vector<ObjectInfo> m_arObjects;
    // By row id.
    std::vector<Template<>> m_bullets;
    std::vector<Template<InteractorView>> m_interactors;
    std::vector<Template<TankView>> m_tanks;
    std::vector<Template<Core::Weapon::WeaponController>> m_weapons;
    std::vector<Template<HatView>> m_hats;
    /// Sprites, since those make their texture only when it is first asked for.
    std::vector<SpritePtr> m_parachuteTextures;

    SoundClipPtr m_audioButton;
    Template<> m_respShieldEffect;
    std::vector<EmojiInfo> m_emoji;
    Template<LevelObjects::Weapon> m_weaponInLevelView;
    Template<> m_hitEffectBody;
    Template<> m_hitEffectHead;

private:
    void Init();

    std::map<std::string, Template<>, std::less<>> m_arName2Obj;
    std::optional<ObjectsPool> m_effectsPool;
    /// Kept from one spawned effect to the next.
    std::vector<platform::ParticleEmitter*> m_effectEmitters;
    std::optional<ObjectsPool> m_bulletsPool;
    std::set<std::string> m_reported;
};

} // namespace qv
