#pragma once

#include "netclient/world/SceneObjectWrapper.h"
#include "protocol/events/GameEvents.h"

namespace qv::MMO::Client::World::Rules {

/// A level's rules object. It turns what the server says of the match into calls on the current game's listener.
class SceneRules : public Objects::SceneObjectWrapper, public Common::World::ISceneRules {
public:
    QV_SCENE_OBJECT(SceneRules)

    void OnRulesPropertyChanged(const std::string& name, const PropertyValue& value) override;
    virtual float GetSpawnDelay() const { return 0; }
    virtual void OnGameEnd(const Events::GameEnd&) {}

protected:
    void OnPropertyChanged(const std::string& name) override;
};

/// Reports every rule event, and a kill as a kill notice too.
class CTF final : public SceneRules {
public:
    float spawnDelay = 0;
    QV_SCENE_OBJECT(CTF, spawnDelay)

    void HandleEvent(int eventId, const Hashtable& parameters) override;
    float GetSpawnDelay() const override { return spawnDelay; }
    void OnGameEnd(const Events::GameEnd& record) override;
};

/// Reports kills as kill notices only, and the timer; nothing else.
class Domination final : public SceneRules {
public:
    float spawnDelay = 0;
    int scoreTeam1 = 0;
    int scoreTeam2 = 0;
    int maxScore = 0;
    QV_SCENE_OBJECT(Domination, spawnDelay, scoreTeam1, scoreTeam2, maxScore)

    void HandleEvent(int eventId, const Hashtable& parameters) override;
    float GetSpawnDelay() const override { return spawnDelay; }
    void OnGameEnd(const Events::GameEnd& record) override;
};

} // namespace qv::MMO::Client::World::Rules
