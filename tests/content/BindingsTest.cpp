#include "gameplay/battle/Factory.h"
#include "gameplay/battle/Game.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace qv {
namespace {

class BindingsTest : public GameTest {
protected:
    /// Builds the prototype of every template that something holds, once, and of those that these hold in turn.
    void BuildHeldTemplates() {
        for (bool more = true; more;) {
            more = false;
            for (const AnyTemplate& held : AnyTemplate::Held()) {
                if (std::ranges::find(built, held) != built.end())
                    continue;
                built.push_back(held);
                more = true;
                held.PrototypeObject();
            }
        }
    }

    std::vector<std::string> BuiltNames() const {
        std::vector<std::string> names;
        for (const AnyTemplate& each : built)
            names.push_back(each.Name());
        return names;
    }

    std::vector<AnyTemplate> built;
};

// Every scene, the game's assets and every template that any of them holds, built as the game builds them.
TEST_F(BindingsTest, EverySceneAndTemplateHasAllItsRequiredBindings) {
    StartOnline();
    Settle();
    Assets::Load<Factory>(Factory::kAssetName);
    Assets::Load<Game>(Game::kAssetName);
    BuildHeldTemplates();
    for (const std::string& name : Scenes::Names()) {
        ASSERT_TRUE(Scenes::Load(name));
        Step(2);
        ASSERT_EQ(Scenes::CurrentName(), name);
        BuildHeldTemplates();
    }

    std::string missing;
    for (const std::string& line : BindingCheck::Reported())
        missing += line + "\n";
    EXPECT_EQ(missing, "");
    // One from each place that holds templates: the factory, the main screen, its dialogs, the HUD and a level.
    for (const char* name : {"Aircraft", "Vehicle 0", "OptionsDlg", "MemberRow", "Result dialog", "ChatPopUp", "Wreck"})
        EXPECT_THAT(BuiltNames(), testing::Contains(name));
}

} // namespace
} // namespace qv
