/*
 * Reads the player's options from the preferences on every call and turns the stored numbers into
 * values that the game can use. Nothing is cached here, so a written preference counts from the
 * next read. Code that keeps its own copy of a value listens to the matching signal and reads the
 * value again when it is raised.
 */
#include "gameplay/app/GameSettings.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Screen.h"
#include "platform/graphics/Graphics.h"
#include "platform/services/Preferences.h"
#include "platform/services/RemoteSettings.h"

namespace qv {

namespace {

RunLocal<Signal<>> s_maxDistChanged;
RunLocal<Signal<>> s_autoAttackChanged;
RunLocal<Signal<>> s_cameraSensChanged;

// A key that was never written gives the fallback, so with 0 a new player starts with sound,
// automatic attack and the far view distance.
int Stored(std::string_view key, int fallback = 0) {
    return Preferences::Instance().GetInt(key, fallback);
}

} // namespace

GameSettings::GameSettings() : NetSettings("localhost") {
    SetApplicationName("MMO");
    SetWorldName("Start");
}

bool GameSettings::AutoAttackEnable() {
    return Stored(PlayerPrefs_AutoAttack) == 0;
}

float GameSettings::GetMaxFar() {
    switch (Stored(PlayerPrefs_MaxDist)) {
    case 1: return 130;
    case 2: return 100;
    default: return 150;
    }
}

// Maps the slider's 0 to 100 onto 16 to 60. A stored 30 gives 16 + 0.3 * 44 = 29.2.
float GameSettings::GetCameraSens() {
    return 16 + float(StoredCameraSens()) / 100 * 44;
}

int GameSettings::StoredCameraSens() {
    return Stored(PlayerPrefs_Sens, RemoteSettings::Instance().GetInt("DefaultCameraSens", 30));
}

// Screens wider than 1080 pixels and the others have separate remote defaults, which count only
// until the player has stored a choice.
int GameSettings::GetDefaultRenderQuality() {
    RemoteSettings& remote = RemoteSettings::Instance();
    return Screen::Width() > 1080 ? remote.GetInt("DefaultQuality", 1) : remote.GetInt("DefaultQuality_LowDevices", 2);
}

int GameSettings::StoredRenderQuality() {
    return Stored(PlayerPrefs_RenderQuality, GetDefaultRenderQuality());
}

void GameSettings::ApplyRenderQuality() {
    Graphics::SetQualityLevel(StoredRenderQuality());
}

void GameSettings::ApplySound() {
    const bool muted = Stored(PlayerPrefs_Sound) != 0;
    SoundListener::SetVolume(muted ? 0 : 1);
    SoundListener::SetPaused(muted);
}

Signal<>& GameSettings::onChangeMaxDist() {
    return *s_maxDistChanged;
}

Signal<>& GameSettings::onChangeAutoAttack() {
    return *s_autoAttackChanged;
}

Signal<>& GameSettings::onChangeCameraSens() {
    return *s_cameraSensChanged;
}

} // namespace qv
