#include "gameplay/battle/Factory.h"
#include "gameplay/battle/Game.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Label.h"
#include "staticdb/StaticDb.h"
#include "support/GameTest.h"
#include "support/HeldTemplates.h"
#include "ui/lobby/common/LocalizedText.h"
#include "ui/lobby/common/TranslatedText.h"

#include <gmock/gmock.h>

#include <set>

namespace qv {
namespace {

using StaticData::Caption;
using StaticData::Captions;

bool HasCyrillic(std::string_view text) {
    // Cyrillic letters are U+0400..U+04FF, whose first byte in UTF-8 is 0xD0..0xD3.
    return std::ranges::any_of(text, [](char c) { return (unsigned char)c >= 0xD0 && (unsigned char)c <= 0xD3; });
}

std::string_view InLanguage(const Caption& caption, ELanguage language) {
    switch (language) {
    case ELanguage::RU: return caption.ru;
    case ELanguage::PL: return caption.pl;
    default: return caption.en;
    }
}

// A caption missing a language, one under two keys, one that the lobby's text table would shadow, or one whose
// languages were swapped.
class CaptionTable : public EngineTest {};

TEST_F(CaptionTable, EachKeyIsOursAloneAndHasAllThreeLanguages) {
    std::set<std::string_view> builtIn;
    for (const auto& [id, row] : StaticDb::Instance().text)
        builtIn.insert(row->key->Value());
    std::set<std::string_view> keys;
    for (const Caption& caption : Captions()) {
        SCOPED_TRACE(caption.key);
        EXPECT_TRUE(keys.insert(caption.key).second) << "a second row";
        EXPECT_FALSE(builtIn.contains(caption.key)) << "also a key of the text table";
        EXPECT_FALSE(caption.en.empty() || caption.ru.empty() || caption.pl.empty());
        EXPECT_TRUE(HasCyrillic(caption.ru));
        EXPECT_FALSE(HasCyrillic(caption.en) || HasCyrillic(caption.pl));
    }
    EXPECT_THROW(StaticData::CaptionOf("NO.SUCH_CAPTION"), std::exception);
}

class CaptionsTest : public GameTest {
protected:
    /// Every caption of the scene and of the templates built so far, in each language.
    void CheckCaptionsOnScreen() {
        std::vector<TranslatedText*> found;
        for (const SceneObject* root : SceneObject::Roots())
            for (TranslatedText* each : root->GetAllInChildren<TranslatedText>(SceneObject::Search::All))
                found.push_back(each);
        for (const ELanguage language : {ELanguage::RU, ELanguage::PL, ELanguage::EN}) {
            LocalizedText::SelectLanguage(language);
            for (const TranslatedText* each : found) {
                const Caption& caption = each->Caption();
                // Only a row of the table, never a caption made up where the widget is built.
                ASSERT_TRUE(std::ranges::any_of(Captions(), [&](const Caption& row) { return &row == &caption; }));
                used.insert(caption.key);
                if (each->Object().IsActiveInScene()) {
                    EXPECT_EQ(each->Object().Get<Label>()->Text(), InLanguage(caption, language)) << caption.key;
                }
            }
        }
    }

    std::set<std::string_view> used;
};

// The screens, the HUD and the dialogs that they hold show only captions of the table, and each row is shown somewhere.
TEST_F(CaptionsTest, TheScreensShowEveryCaptionOfTheTableAndNoOther) {
    StartOnline();
    Settle();
    Assets::Load<Factory>(Factory::kAssetName);
    Assets::Load<Game>(Game::kAssetName);
    test::HeldTemplates templates;
    for (const std::string& name : Scenes::Names()) {
        ASSERT_TRUE(Scenes::Load(name));
        Step(2);
        templates.BuildNew();
        CheckCaptionsOnScreen();
    }
    std::vector<std::string_view> unused;
    for (const Caption& caption : Captions())
        if (!used.contains(caption.key))
            unused.push_back(caption.key);
    EXPECT_THAT(unused, testing::IsEmpty());
}

} // namespace
} // namespace qv
