#pragma once

#include "gameplay/avatars/ForeignPlayer.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/rules/GameRules.h"
#include "gameplay/weapons/WeaponSlot.h"
#include "support/GraphicsTest.h"
#include "support/ScriptedGameServer.h"

namespace qv {

/// A battle against the scripted game server. Set the server up, then Enter; the automatic attack starts switched off.
///
///     const int enemy = server.AddAvatar("Enemy", {0, 0, 20});
///     Enter();
///     Wield(14);
///     AimAt({0, 1, 20});
///     HoldTrigger(true);
///     Play(1);
class BattleTest : public EngineTest {
public:
    /// Flat ground at height 0, daylight, and deathmatch rules with the aircraft but no interface.
    static constexpr const char* kBareLevel = "Proving ground";
    static constexpr int kPlayer = test::ScriptedGameServer::kPlayer;

    BattleTest();

    /// Connects, loads a registered level, and waits until the player has its model and its camera. Throws when that
    /// does not happen.
    void Enter(std::string_view level = kBareLevel);
    /// Lets everything that either side has sent, and the answers to it, arrive. No game time passes.
    void Sync();
    /// Advances game time with the network keeping step, so that a run does not depend on the machine's speed.
    void Play(double seconds, double frameTime = kFrameTime);
    /// The same in a few long frames, for a wait in which nothing is measured.
    void Skip(double seconds) { Play(seconds, 0.25); }
    /// Plays until `done`, for at most that much game time.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& done, double seconds = 20);

    GameRules& Rules() const;
    LevelObjects::Player& Me() const;
    /// The view of another avatar. Throws when there is none.
    ForeignPlayer& Other(int itemId) const;
    SceneObject& CameraObject() const;

    /// Has the server put the weapon into the player's slot for its kind, and takes it in hand.
    WeaponController& Wield(int weaponId, int spareBullets = 90);
    static ESlotType SlotFor(int weaponId);
    /// Turns the camera until `point` is under the reticle.
    void AimAt(vec3 point);
    static void HoldTrigger(bool held);

    /// For pictures; call it before Enter.
    void OpenWindow(ivec2 size = {1280, 720}) { window.emplace(WindowOptions{"Test", size, true}); }
    /// Draws one frame and saves it as build/<preset>/shots/<name>.png.
    Bitmap Shot(std::string_view name);

    std::optional<Window> window;
    test::ScriptedGameServer server;
    /// Adds a test's own scenery or interface to the bare level while that is built.
    std::function<void(GameRules&)> furnish;
};

} // namespace qv
