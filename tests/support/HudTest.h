#pragma once

#include "support/BattleTest.h"
#include "support/FakeServices.h"
#include "support/ScriptedLobby.h"
#include "support/UiDriver.h"
#include "ui/battle/hud/BattleUi.h"

namespace qv {

/// A BattleTest whose bare level has the heads-up display, played through `ui`. The sign-in and main scenes are empty.
class HudTest : public BattleTest {
public:
    HudTest();

    /// Connects the lobby client to `lobby`, as the account "Tester".
    void ConnectLobby();
    /// The same, in a group with a friend.
    void JoinGroup();

    UI::Battle::BattleUi& Hud() const;
    /// A component on or below a visible widget. Throws when there is none.
    template <class T>
    T& Part(std::string_view query) const {
        const Handle<SceneObject> widget = ui.Find(query);
        return *Handle<T>(widget->GetInChildren<T>(SceneObject::Search::All));
    }

    test::ScriptedLobby lobby;
    UiDriver ui{[this] { Play(kFrameTime); }};
    test::RecordedAnalytics& analytics = Analytics::Replace<test::RecordedAnalytics>();
    test::FakeVideoAds& ads = VideoAds::Replace<test::FakeVideoAds>();
};

} // namespace qv
