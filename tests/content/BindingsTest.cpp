#include "gameplay/battle/Factory.h"
#include "gameplay/battle/Game.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"
#include "support/HeldTemplates.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

class BindingsTest : public GameTest {
protected:
    test::HeldTemplates templates;
};

// Every scene, the game's assets and every template that any of them holds, built as the game builds them.
TEST_F(BindingsTest, EverySceneAndTemplateHasAllItsRequiredBindings) {
    StartOnline();
    Settle();
    Assets::Load<Factory>(Factory::kAssetName);
    Assets::Load<Game>(Game::kAssetName);
    templates.BuildNew();
    for (const std::string& name : Scenes::Names()) {
        ASSERT_TRUE(Scenes::Load(name));
        Step(2);
        ASSERT_EQ(Scenes::CurrentName(), name);
        templates.BuildNew();
    }

    std::string missing;
    for (const std::string& line : BindingCheck::Reported())
        missing += line + "\n";
    EXPECT_EQ(missing, "");
    // One from each place that holds templates: the factory, the main screen, its dialogs, the HUD and a level.
    for (const char* name : {"Aircraft", "Vehicle 0", "OptionsDlg", "MemberRow", "Result dialog", "ChatPopUp", "Wreck"})
        EXPECT_THAT(templates.Names(), testing::Contains(name));
}

} // namespace
} // namespace qv
