#pragma once

#include "framework/utils/EngineNetLogger.h"
#include "netclient/items/ForeignItem.h"
#include "netclient/world/Scene.h"
#include "protocol/transport/NetCore.h"
#include "support/DirectGame.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace qv::MMO::Client {

inline constexpr int kRifle = 14;
inline constexpr int kSniperRifle = 35;

/// An engine whose log also takes what the transport reports, with a level to put scene objects in.
class BattleTest : public EngineTest {
public:
    BattleTest() { Network::NetCore::InitLibriry({.m_logger = std::make_shared<qv::Utils::EngineNetLogger>()}); }

    template <class Kind>
    Kind& Place(int id, vec3 position = {}, SceneObject* parent = nullptr) {
        SceneObject& object = (parent ? *parent : level).AddChild("Object", position);
        object.Add<World::Objects::UniqueId>(id);
        return object.Add<Kind>();
    }

    /// Registers what has been placed, with rules of that kind as object 1.
    template <class Rules = World::Rules::CTF>
    World::Scene& StartLevel() {
        auto& scene = level.Add<World::Scene>();
        scene.m_rules = Place<Rules>(1);
        Step();
        return scene;
    }

    SceneObject& level = SceneObject::Create("Level");
};

/// The player is in the world and has no properties yet; nothing has been heard or sent.
class InWorldTest : public BattleTest, public test::DirectGame {
public:
    InWorldTest() {
        Enter();
        heard.Take();
        sent.clear();
    }

    Items::AvatarItem& AvatarOf(int id) {
        return dynamic_cast<Items::AvatarItem&>(*game->TryGetItem(EItemType::Avatar, id));
    }

    template <class Op>
    typename Op::Request LastSent() {
        EXPECT_EQ(sent.back().request.OperationCode(), Op::kCode);
        return *Common::OperationData::From<typename Op::Request>(sent.back().request.Parameters());
    }
};

} // namespace qv::MMO::Client
